/*
 * Runs the house as a console program. The command line is read into `Options` and the client's
 * settings are loaded, if there are any; then the house opens its ports, prints where it can be
 * reached and serves from the event loop. A number out of range, settings that do not load or a
 * failed start end in `fail`, with a message on stderr and a failing exit code.
 */
#include "house/House.h"
#include "platform/core/Settings.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QRandomGenerator>
#include <QTextStream>

using namespace holdem;
using namespace holdem::house;

namespace {

[[noreturn]] void fail(const QString& problem)
{
    QTextStream(stderr) << "holdem-house: " << problem << Qt::endl;
    std::exit(EXIT_FAILURE);
}

double numberOption(const QCommandLineParser& parser, const QString& name, double lowest, double highest)
{
    const double number = toNumber(parser.value(name));
    // Put as a negation so that NaN, for which both comparisons are false, is refused as well.
    if (!(number >= lowest && number <= highest))
        fail(u"--%1 takes a number from %2 to %3"_s.arg(name, numberText(lowest), numberText(highest)));
    return number;
}

Options readOptions(const QCoreApplication& application, Settings& settings)
{
    Options options;
    QCommandLineParser parser;
    parser.setApplicationDescription(u"A local stand-in for the operator's servers, with play money."_s);
    parser.addHelpOption();
    // Without --seed a random one is drawn here, so the cards differ from start to start.
    parser.addOptions({
        {"web-port", "The port of the web pages; 0 picks a free one.", "port", "8080"},
        {"game-port", "The port of the first casino; the second takes the next. 0 picks free ones.", "port", "0"},
        {"seed", "Deals the same cards at every start.", "number",
         QString::number(QRandomGenerator::global()->generate())},
        {"pace", "How fast the game runs; 2 halves every pause.", "factor", "1"},
        {"password", "The password of the accounts demo and guest, and of the rented tables.", "text",
         options.password},
        {"tables", "Adds empty tables to the first casino up to this number.", "count", "0"},
        {"no-house-players", "Leaves every table empty."},
        {"settings", "The client's settings file, for the multiplier of the login key.", "file"},
    });
    // Ends the program by itself on --help or an unknown option.
    parser.process(application);

    const QString file = parser.isSet(u"settings"_s) ? parser.value(u"settings"_s) : Settings::defaultFile();
    // A file named on the command line is loaded in any case, and a problem with it is fatal. The
    // default file is passed over when it does not exist.
    if (parser.isSet(u"settings"_s) || QFile::exists(file)) {
        if (const auto problem = settings.load(file))
            fail(*problem);
    }

    options.webPort = quint16(numberOption(parser, u"web-port"_s, 0, 65'535));
    // One below the highest port, since the second casino takes the next one: 65,534 leaves it
    // 65,535.
    options.gamePort = quint16(numberOption(parser, u"game-port"_s, 0, 65'534));
    options.seed = quint32(numberOption(parser, u"seed"_s, 0, std::numeric_limits<quint32>::max()));
    // `Options::paced` divides by this, so 0 is kept out. At 0.1 a pause of 10 seconds lasts 100.
    options.pace = numberOption(parser, u"pace"_s, 0.1, 100);
    options.tables = int(numberOption(parser, u"tables"_s, 0, 2'000));
    options.password = parser.value(u"password"_s);
    options.housePlayers = !parser.isSet(u"no-house-players"_s);
    // Nothing in this program asks for the log, which would grow for as long as the house runs.
    options.keepLog = false;
    return options;
}

} // namespace

int main(int argc, char** argv)
{
    const QCoreApplication application(argc, argv);
    Settings settings;
    const Options options = readOptions(application, settings);

    // The house needs the clock and the settings, so both are made before it and, as locals,
    // outlive it.
    Clock clock;
    House house(options);
    if (const auto problem = house.start())
        fail(*problem);

    QTextStream(stdout) << "The house is ready at " << house.webAddress()
                        << " - log in as demo, or as guest (a VIP), with the password " << options.password << Qt::endl;
    return QCoreApplication::exec();
}
