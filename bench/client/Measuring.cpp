/*
 * Holds the measuring tools that the figures share. Failures and notes go to standard error,
 * because standard output carries the figures themselves.
 */
#include "bench/client/Measuring.h"

#include "platform/core/Literals.h"

#include <QElapsedTimer>

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <fstream>

namespace holdem::bench {

void require(bool condition, const QString& reason)
{
    if (condition)
        return;
    std::fprintf(stderr, "holdem-bench: %s\n", qUtf8Printable(reason));
    // Ends at once, without running destructors or exit handlers.
    std::_Exit(EXIT_FAILURE);
}

double timeOf(const std::function<void()>& work)
{
    QElapsedTimer timer;
    timer.start();
    work();
    return double(timer.nsecsElapsed()) / 1e6;
}

double cpuSeconds()
{
    return double(std::clock()) / CLOCKS_PER_SEC;
}

double residentMib()
{
    double mapped = 0;
    double resident = 0;
    // The file counts in pages. The total size comes first and is read only to reach the resident
    // size behind it.
    require(bool(std::ifstream("/proc/self/statm") >> mapped >> resident), u"cannot read the memory in use"_s);
    return resident * double(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

double percentile(Samples samples, double percent)
{
    require(!samples.empty(), u"nothing was measured"_s);
    std::ranges::sort(samples);
    // The rank counts from one, so `percent` must be above 0. Of 20 samples, 50 percent takes the
    // tenth and 99 percent, rounded up from 19.8, the twentieth.
    return samples[size_t(std::ceil(double(samples.size()) * percent / 100)) - 1];
}

void note(const QString& text)
{
    std::fprintf(stderr, "  # %s\n", qUtf8Printable(text));
}

void noteSpread(const Samples& milliseconds)
{
    note(QString::asprintf("%zu samples: the first %.2f ms, the median %.2f, the worst %.2f", milliseconds.size(),
                           milliseconds.at(0), median(milliseconds), percentile(milliseconds, 100)));
}

} // namespace holdem::bench
