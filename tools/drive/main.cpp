// holdem-drive: the client without a display, steered from standard input.
// Each line is one command and is answered by one line of JSON; docs/architecture.md lists the commands.

#include "app/Application.h"
#include "app/CommandLine.h"
#include "support/Driver.h"
#include "support/Environment.h"

#include <QApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSocketNotifier>

#include <unistd.h>

#include <array>
#include <cstdio>
#include <map>

namespace holdem {
namespace {

// Runs one command and returns its answer. The first word picks the command and the rest of the
// line, spaces included, is its argument, so "type a b" types "a b". A failure replaces the whole
// answer, dropping fields already inserted.
QJsonObject execute(Driver& driver, FakeDesktop& desktop, const QString& line)
{
    QJsonObject answer{{"ok", true}};
    const auto fail = [&answer](const QString& reason) { answer = {{"ok", false}, {"error", reason}}; };
    // Set again on each call because it writes into this call's own answer.
    driver.onFailure = fail;

    const QString argument = line.section(u' ', 1);
    const auto withNumbers = [&](qsizetype count, const std::function<void(const QList<double>&)>& action) {
        QList<double> numbers;
        for (const QString& word : argument.split(u' ', Qt::SkipEmptyParts))
            numbers.append(toNumber(word));
        // The bound also turns away NaN, which fails every comparison, and keeps values small
        // enough for the conversion to whole milliseconds.
        if (numbers.size() == count &&
            std::ranges::all_of(numbers, [](double number) { return std::abs(number) < 1e9; }))
            action(numbers);
        else
            fail(u"expected %1 number(s)"_s.arg(count));
    };
    const std::map<QString, std::function<void()>> commands{
        {"click", [&] { driver.click(argument); }},
        {"click-text", [&] { driver.clickText(argument); }},
        {"click-at", [&] { withNumbers(2, [&](const auto& at) {
                               driver.clickAt({at[0], at[1]});
                           }); }},
        {"type", [&] { driver.type(argument); }},
        {"key", [&] { driver.key(argument); }},
        {"wait",
         [&] {
             if (!driver.waitForText(argument))
                 fail(u"no text contains \"%1\""_s.arg(argument));
         }},
        {"texts", [&] { answer.insert("texts", QJsonArray::fromStringList(driver.texts())); }},
        {"tree", [&] { answer.insert("tree", driver.tree()); }},
        {"advance", [&] { withNumbers(1, [&](const auto& span) { driver.advance(Milliseconds(toWhole(span[0]))); }); }},
        {"shot", [&] { driver.shot(argument); }},
        {"opened",
         [&] {
             QJsonArray addresses;
             for (const QUrl& address : std::as_const(desktop.opened))
                 addresses.append(address.toString());
             answer.insert("opened", addresses);
         }},
        {"choose", [&] { desktop.fileToChoose = argument; }},
    };
    // A line that starts with a space has an empty first word and so is an unknown command.
    if (const auto command = commands.find(line.section(u' ', 0, 0)); command != commands.end())
        command->second();
    else
        fail(u"unknown command"_s);
    return answer;
}

/// The next line of standard input; the program goes on running while there is none. Nothing at the end of input.
std::optional<QString> nextLine(QByteArray& pending)
{
    // One read may bring several lines: "texts" and "tree" together give "texts" now, and "tree"
    // stays in pending for the next call without another read.
    while (!pending.contains('\n')) {
        QEventLoop waiting;
        QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
        QObject::connect(&input, &QSocketNotifier::activated, &waiting, &QEventLoop::quit);
        // Waiting in an event loop keeps timers and network replies going, and read() is called
        // only once there is input or its end.
        waiting.exec();

        std::array<char, 4096> chunk{};
        const ssize_t count = read(STDIN_FILENO, chunk.data(), chunk.size());
        if (count <= 0 && pending.isEmpty())
            return std::nullopt;
        // At the end of input an unfinished last line gets the newline it lacks, so it still runs;
        // the next call then finds pending empty and returns nothing.
        pending += count > 0 ? QByteArray(chunk.data(), count) : "\n"_ba;
    }
    const QByteArray line = pending.left(pending.indexOf('\n'));
    pending.remove(0, line.size() + 1);
    return QString::fromUtf8(line);
}

} // namespace
} // namespace holdem

int main(int argc, char** argv)
{
    using namespace holdem;

    Settings settings;
    if (const auto exitCode = readCommandLine(argc, argv, settings))
        return *exitCode;

    // Qt picks its platform plugin while QApplication is constructed, so this has to come first.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QApplication qt(argc, argv);
    Clock clock;
    Random random;
    LocalStore store;
    Assets assets;
    FakeDesktop desktop;
    Http http;
    LibraryManager libraries;
    FakeAudio audio;

    // Locals are destroyed in reverse order, so the driver goes first, then the application, and
    // the services above outlive both.
    Application application;
    Driver driver(application.stage());
    QByteArray pending;
    while (const auto line = nextLine(pending)) {
        if (line->trimmed().isEmpty())
            continue;
        std::puts(QJsonDocument(execute(driver, desktop, *line)).toJson(QJsonDocument::Compact).constData());
        // Output to a pipe is buffered in blocks; without the flush a caller waiting for its
        // answer before sending the next command would wait forever.
        std::fflush(stdout);
        // Tested after printing, so the command that makes the client exit is answered too.
        if (desktop.exited)
            break;
    }
}
