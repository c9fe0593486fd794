// libFuzzer's way into the one target that HOLDEM_FUZZ_TARGET names.

#include "fuzz/targets/Targets.h"
#include "platform/core/Clock.h"
#include "platform/core/LocalStore.h"

#include <QTemporaryDir>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size)
{
    using namespace holdem;
    static const QTemporaryDir records;
    const LocalStore store(records.path());
    const Clock clock(Clock::Mode::Frozen);
    fuzz::HOLDEM_FUZZ_TARGET(QByteArray(reinterpret_cast<const char*>(bytes), qsizetype(size)));
    return 0;
}
