#pragma once

// Stopwatches, gauges and the little statistics that the figures need.

#include <QString>

#include <functional>
#include <vector>

namespace holdem::bench {

using Samples = std::vector<double>;

/// Ends the benchmark with that reason unless the condition holds: a scene that went wrong gives no figure.
void require(bool condition, const QString& reason);

/// The real time that `work` takes, in milliseconds.
double timeOf(const std::function<void()>& work);
/// The processor time of all this process's threads so far.
double cpuSeconds();
double residentMib();

/// The smallest sample that at least `percent` of them do not exceed.
double percentile(Samples samples, double percent);
inline double median(const Samples& samples)
{
    return percentile(samples, 50);
}

/// Writes what lies behind a figure to standard error.
void note(const QString& text);
void noteSpread(const Samples& milliseconds);

} // namespace holdem::bench
