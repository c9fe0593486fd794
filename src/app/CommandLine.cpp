/*
 * Turns the command line and the settings file into Settings, or into an exit code when the
 * program should not start. Faults in the arguments end it first, then help and version, so
 * neither of those reads a settings file.
 */
#include "app/CommandLine.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>

#include <cstdio>

namespace holdem {
namespace {

constexpr int kUsageError = 2;

int refuse(const QString& reason)
{
    std::fprintf(stderr, "holdem: %s\n", qUtf8Printable(reason));
    return kUsageError;
}

int print(const QString& text)
{
    std::puts(qUtf8Printable(text.trimmed()));
    return 0;
}

} // namespace

std::optional<int> readCommandLine(int argc, char** argv, Settings& settings)
{
    // This lives only as long as the function, which leaves room for the program's real
    // application object: Qt allows one at a time.
    const QCoreApplication application(argc, argv);
    const QCommandLineOption file(
        u"settings"_s, u"Read the settings from FILE instead of %1."_s.arg(Settings::defaultFile()), u"FILE"_s);
    const QCommandLineOption service(u"service"_s, u"Use the web back end and the pictures at URL."_s, u"URL"_s);
    const QCommandLineOption help({u"h"_s, u"help"_s}, u"Show this help."_s);
    const QCommandLineOption version(u"version"_s, u"Show the version."_s);

    QCommandLineParser parser;
    parser.setApplicationDescription(u"A desktop client for multiplayer Texas Hold'em."_s);
    parser.addOptions({file, service, help, version});
    // parse() reports an error back, where process() would end the program itself.
    if (!parser.parse(QCoreApplication::arguments()))
        return refuse(parser.errorText());
    if (!parser.positionalArguments().isEmpty())
        return refuse(u"Unexpected argument '%1'."_s.arg(parser.positionalArguments().first()));
    if (parser.isSet(help))
        return print(parser.helpText());
    if (parser.isSet(version))
        return print(u"holdem " HOLDEM_VERSION ""_s);

    std::optional<QString> fault;
    // A file that was named has to load, while the default one may be absent.
    if (parser.isSet(file))
        fault = settings.load(parser.value(file));
    else if (QFileInfo::exists(Settings::defaultFile()))
        fault = settings.load(Settings::defaultFile());
    // Applied after the file, so the option wins over the file's service.
    if (!fault && parser.isSet(service))
        fault = settings.useService(parser.value(service));
    return fault ? std::optional(refuse(*fault)) : std::nullopt;
}

} // namespace holdem
