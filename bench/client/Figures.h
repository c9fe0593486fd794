#pragma once

// The figures; docs/performance.md says what each one takes in. Each needs a process of its own, and a QApplication.

namespace holdem::bench {

double playToLobbyMs();
double roomListMs();
double idleCpuPercent();

double turnToPaintMs();
double frameP99Ms(double scale);
double friendsRefreshMs();
double longLineMs();
double tableRssMib();
double burstStallMs();
double fatFrameMs();
double hostileFrameMs();
double largestListMs();
double webFillerStallMs();
double soakGrowthMib();

double messagesPerSecond();
double handsPerSecond();

} // namespace holdem::bench
