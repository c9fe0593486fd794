/*
 * Reads the command line, creates the services on the stack and runs the Qt event loop until the
 * program quits.
 */
#include "app/Application.h"
#include "app/CommandLine.h"
#include "app/SystemDesktop.h"
#include "assetlib/LibraryManager.h"
#include "platform/audio/Speaker.h"
#include "platform/core/Assets.h"
#include "platform/core/Clock.h"
#include "platform/core/LocalStore.h"
#include "platform/core/Random.h"
#include "platform/net/Http.h"

#include <QApplication>

int main(int argc, char** argv)
{
    using namespace holdem;

    Settings settings;
    // Help or bad arguments can end the program here, before any service exists.
    if (const auto exitCode = readCommandLine(argc, argv, settings))
        return *exitCode;

    const QApplication qt(argc, argv);
    QApplication::setDesktopFileName(u"holdem"_s);
    Clock clock;
    Random random;
    LocalStore store;
    Assets assets;
    SystemDesktop desktop;
    Http http;
    LibraryManager libraries;
    Speaker speaker;

    // Declared last, so it is destroyed first, while the services still stand.
    const Application application;
    return QApplication::exec();
}
