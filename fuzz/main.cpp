// libFuzzer's way into the one target that HOLDEM_FUZZ_TARGET names.

#include "fuzz/targets/Targets.h"
#include "platform/core/Clock.h"
#include "platform/core/LocalStore.h"

#include <QGuiApplication>
#include <QTemporaryDir>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    // Texts are laid out, which takes fonts and so an application, one without a screen. The fuzzer's own options
    // are kept from it.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int count = 1;
    static char name[] = "fuzz";
    static char* arguments[] = {name, nullptr};
    static const auto* application = new QGuiApplication(count, arguments); // lives as long as the fuzzer
    Q_UNUSED(application);
    return 0;
}

/// The font library keeps what it matched for the life of the process, where the leak check cannot see it.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig.so\n";
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size)
{
    using namespace holdem;
    static const QTemporaryDir records;
    const LocalStore store(records.path());
    const Clock clock(Clock::Mode::Frozen);
    fuzz::HOLDEM_FUZZ_TARGET(QByteArray(reinterpret_cast<const char*>(bytes), qsizetype(size)));
    return 0;
}
