#pragma once

// The resident memory of this process, for tests that bound what an input may cost.

#include <QFile>

#include <unistd.h>

namespace holdem {

#ifdef __SANITIZE_ADDRESS__
/// AddressSanitizer keeps what was freed for a while, so a flood of frames fills its quarantine.
inline constexpr bool kMemoryTells = false;
#else
inline constexpr bool kMemoryTells = true;
#endif

inline double residentMib()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    return statm.readAll().split(' ').value(1).toDouble() * double(sysconf(_SC_PAGESIZE)) / (1024 * 1024);
}

/// The most resident memory since the last `forgetPeakMemory`, or since the start.
inline double peakResidentMib()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray text = status.readAll();
    const qsizetype start = text.indexOf("VmHWM:");
    return start < 0
               ? 0
               : text.mid(start + 6, text.indexOf('\n', start) - start - 6).trimmed().split(' ').value(0).toDouble() /
                     1024;
}

inline void forgetPeakMemory()
{
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    if (clear.open(QIODevice::WriteOnly))
        clear.write("5");
}

} // namespace holdem
