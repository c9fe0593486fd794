// holdem-bench [FIGURE...]: prints "name value" for the figures named, or for all; docs/performance.md explains them.
// Each measurement runs in a fresh process, `holdem-bench --once FIGURE`, which is also the one to profile.

#include "bench/client/Figures.h"
#include "bench/client/Measuring.h"
#include "platform/core/Literals.h"

#include <QApplication>
#include <QProcess>

#include <algorithm>
#include <cstdio>

namespace holdem::bench {
namespace {

struct Figure {
    const char* name;
    int runs; ///< The median of that many is printed.
    // A plain function pointer; a lambda without captures converts to it, which is how one
    // function serves two scales below.
    double (*measure)();
};

// The order here is the order of printing when no figure is named.
constexpr Figure kFigures[] = {
    {"play_to_lobby_ms", 5, playToLobbyMs},
    {"room_list_2000_ms", 1, roomListMs},
    {"turn_to_paint_ms", 3, turnToPaintMs},
    {"frame_p99_1x_ms", 3, [] { return frameP99Ms(1); }},
    {"frame_p99_2x_ms", 3, [] { return frameP99Ms(2); }},
    {"messages_per_s", 3, messagesPerSecond},
    {"hands_per_s", 3, handsPerSecond},
    {"friends_500_ms", 5, friendsRefreshMs},
    {"long_line_ms", 3, longLineMs},
    {"idle_cpu_percent", 1, idleCpuPercent},
    {"table_rss_mib", 1, tableRssMib},
    {"burst_stall_ms", 3, burstStallMs},
    {"fat_frame_ms", 3, fatFrameMs},
    {"hostile_frame_ms", 3, hostileFrameMs},
    {"largest_list_ms", 3, largestListMs},
    {"web_filler_stall_ms", 3, webFillerStallMs},
    {"soak_growth_mib", 1, soakGrowthMib},
};

QStringList allNames()
{
    QStringList names;
    for (const Figure& figure : kFigures)
        names.append(QLatin1String(figure.name));
    return names;
}

const Figure& figureNamed(const QString& name)
{
    // The index fits kFigures because allNames() lists the figures in the table's own order,
    // without leaving any out.
    const qsizetype index = allNames().indexOf(name);
    require(index >= 0, u"no figure is named \"%1\"; there are: %2"_s.arg(name, allNames().join(u' ')));
    return kFigures[index];
}

// A process of its own keeps the memory, caches and settings of one measurement out of the next.
// Notes pass through to standard error, so standard output holds only the line with the figure.
double measureInFreshProcess(const QString& name)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start(QCoreApplication::applicationFilePath(), {u"--once"_s, name});
    // There is no time limit, as some figures play thousands of hands. The wait also fails when
    // the process could not start; a crash shows in the exit status, and a failed require() in the
    // exit code.
    const bool ended = process.waitForFinished(-1) && process.exitStatus() == QProcess::NormalExit;
    require(ended && process.exitCode() == 0, name + u" could not be measured"_s);
    // From "long_line_ms 41.50" this takes 41.50. The value has been through print(), so the
    // median is taken of rounded numbers.
    return process.readAll().trimmed().split(' ').last().toDouble();
}

void print(const Figure& figure, double value)
{
    // Two decimals below 1000 and none from there on: 4.5 becomes "4.50", and 250000.4 becomes
    // "250000".
    std::printf("%s %.*f\n", figure.name, value < 1000 ? 2 : 0, value);
    // Shows each figure as soon as it is known, even when the output goes to a pipe or a file.
    std::fflush(stdout);
}

} // namespace
} // namespace holdem::bench

int main(int argc, char** argv)
{
    using namespace holdem;
    using namespace holdem::bench;

    // Must come before QApplication, which picks its platform as it is built. A platform set by
    // the caller stays, and the child processes inherit either.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    const QApplication qt(argc, argv);
    const QStringList arguments = QCoreApplication::arguments().mid(1);

    // This is the branch that the child processes take; it measures once, whatever `runs` says.
    if (arguments.size() == 2 && arguments[0] == u"--once") {
        const Figure& figure = figureNamed(arguments[1]);
        print(figure, figure.measure());
        return 0;
    }
    for (const QString& name : arguments.isEmpty() ? allNames() : arguments) {
        const Figure& figure = figureNamed(name);
        // The parentheses make `runs` elements, each of which the next line overwrites with a
        // measurement. Of five values median() takes the third smallest, of three the second.
        Samples values(figure.runs);
        std::ranges::generate(values, [&name] { return measureInFreshProcess(name); });
        print(figure, median(values));
    }
}
