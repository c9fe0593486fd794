// holdem-bench-house TABLES FRIENDS: the benchmark's house, in a process of its own so that neither its work nor its
// memory counts as the client's. Its clock is frozen. It prints its address, then answers each line of standard input
// with one line, once all that the command made it say is in the sockets.

#include "house/House.h"
#include "house/table/HousePlayers.h"
#include "house/table/Messages.h"
#include "platform/smartfox/FrameSplitter.h"
#include "platform/smartfox/MessageReader.h"
#include "support/Environment.h"
#include "support/HostileFrames.h"

#include <QCoreApplication>
#include <QSocketNotifier>
#include <QTcpSocket>

#include <iostream>

namespace holdem::house {
namespace {

constexpr int kTable = 5; // "Opal"
constexpr int kOwnSeat = 7;

/// Keeps the bytes that a player at the table would be sent.
struct Recorder final : Watcher {
    explicit Recorder(Account& player) : player(player) {}

    Account& account() const override { return player; }
    void hear(const Account&, const QString&) override {}
    void send(const Value& message) override
    {
        bytes += smartfox::writeExtensionResponse(message).toUtf8() + '\0';
        ++count;
    }

    Account& player;
    QByteArray bytes;
    int count = 0;
};

class Script {
public:
    explicit Script(House& house) : house_(house), table_(house.table(kTable)), dealer_(table_.dealer())
    {
        house_.account(u"demo"_s).balance = 1'000'000'000;
        dealer_.setDealing(false);
    }

    QString execute(const QString& command, const QString& argument)
    {
        if (command == u"seat")
            seatOthers(argument);
        else if (command == u"deal")
            dealer_.setDealing(true);
        else if (command == u"advance")
            advance(Milliseconds(argument.toInt()));
        else if (command == u"stir")
            stir();
        else if (command == u"chatter")
            chatter(argument.toInt());
        else if (command == u"record")
            return record(argument.toInt());
        else if (command == u"say")
            say(argument.toInt());
        else if (command == u"fat")
            sendToViewer(u"fat"_s, argument.toInt(), fatFrame(argument.toInt()));
        else if (command == u"list")
            sendToViewer(u"list"_s, argument.toInt(), listFrame(argument.toInt()));
        else if (command == u"lobbylist")
            sendToLobby(argument.toInt());
        else if (command == u"hostile")
            sendToViewer(u"hostile"_s, argument.toInt(), hostile::frames()[argument.toUInt()].text());
        else if (command != u"look" && command != u"hold")
            qFatal("unknown command");
        return state();
    }

private:
    /// The hands played, whether the viewer is seated and is to act, the pots, and the time until the next event.
    QString state() const
    {
        return u"%1 %2 %3 %4 %5"_s.arg(dealer_.handCount())
            .arg(table_.seats().contains(kOwnSeat))
            .arg(dealer_.turn() == kOwnSeat)
            .arg(dealer_.pots().size())
            .arg(Clock::current().untilNextTimer().value_or(1s).count());
    }

    void seatOthers(const QString& manner)
    {
        const Control control = manner == u"all-in"    ? Control::Script
                                : manner == u"calling" ? Control::CheckCall
                                                       : Control::House;
        for (int seat = 0; seat < kSeatCount; ++seat) {
            Account& player = housePlayer(house_.backend(), seat);
            player.balance = 1'000'000'000;
            if (seat != kOwnSeat)
                table_.sit(player, seat, control == Control::Script ? 2'000 + 1'000 * seat : 80'000, control);
        }
        if (control != Control::Script)
            return;
        // The shorter the stack, the better the pair, so each of the eight pots goes to another seat.
        std::map<int, QString> holes;
        for (int seat = 0; seat < kSeatCount; ++seat)
            holes[seat] = u"%1h %1d"_s.arg(u"AKQJT9876"_s[seat]);
        dealer_.stackDeck(holes, u"2c 2s 3c 3s 4h"_s);
    }

    void advance(Milliseconds span)
    {
        const auto seat = dealer_.turn();
        if (seat && table_.seats().at(*seat).control == Control::Script) {
            const Choice choice = dealer_.hand()->choice();
            dealer_.act(*seat, choice.canRaise ? Action::raiseTo(choice.maxRaise) : Action::call());
        }
        Clock::current().advance(span);
    }

    /// Changes the list of tables, and where the friends are, by seating some of them somewhere else.
    void stir()
    {
        const std::vector<Account*>& friends = house_.account(u"demo"_s).friends;
        for (size_t index = 0; index < friends.size(); index += 2) {
            Account& buddy = *friends[index];
            if (buddy.seat)
                house_.table(buddy.seat->table).standUp(buddy);
            Table& table = house_.table(16 + int(dice_() % (house_.backend().options.tables - 15)));
            table.dealer().setDealing(false);
            table.sit(buddy, kNoSeat, 10'000, Control::Script);
        }
    }

    /// The player at seat 0 says one word of that many letters, all alike and the next letter of the alphabet each
    /// time.
    void say(qsizetype letters)
    {
        table_.say(housePlayer(house_.backend(), 0), QString(letters, QChar(u'B' + saidWords_++ % 25)));
    }

    /// Many watchers say the lines, ten each in turn: few enough that the log's flood mute lets them all through.
    void chatter(int lines) const
    {
        constexpr int kLinesEach = 10;
        const Account* speaker = nullptr;
        for (int line = 1; line <= lines; ++line) {
            if ((line - 1) % kLinesEach == 0)
                speaker = &house_.addAccount(u"chatter%1"_s.arg((line - 1) / kLinesEach));
            table_.say(*speaker, u"line %1"_s.arg(line));
        }
    }

    /// Sends the viewer the frame, then a chat line "NAME KIND" from seat 0, which the client shows once it has read
    /// the frame.
    void sendToViewer(const QString& name, int kind, const QString& frame) const
    {
        const std::vector<Session*> sessions = house_.sessions(u"demo"_s);
        const auto viewer =
            std::ranges::find_if(sessions, [this](Session* session) { return session->table() == &table_; });
        if (viewer == sessions.end())
            qFatal("the viewer is not at the table");
        std::cerr << qPrintable(name) << " frame " << kind << ": " << frame.toUtf8().size() << " bytes" << std::endl;
        (*viewer)->socket().send(frame);
        table_.say(housePlayer(house_.backend(), 0), u"%1 %2"_s.arg(name).arg(kind));
    }

    /// One of the large frames that a server may send at a table, of one to four megabytes, under the frame limit.
    QString fatFrame(int kind) const
    {
        const QString room = QString::number(table_.info().roomId());
        const Chips stack = table_.seats().at(0).account->stack;
        switch (kind) {
        case 0: { // the stacks, in the string form, again and again
            QString stacks;
            for (const auto& [seat, taken] : table_.seats())
                stacks += u"%1%%2%%3%"_s.arg(seat).arg(taken.account->stack).arg(taken.account->total());
            return u"%xt%updateChips%"_s + room + u'%' + stacks.repeated(150'000 / int(table_.seats().size()));
        }
        case 1: { // a showdown of 12,000 winners
            Value showdown = Value::list({"", "", 3, "3"});
            for (int winner = 0; winner < 12'000; ++winner)
                showdown.append(winner % kSeatCount)
                    .append(stack)
                    .append("14")
                    .append(1)
                    .append("13")
                    .append(2)
                    .append("3:14.1 14.2 13.1 13.2 12.1")
                    .append(0);
            return smartfox::writeExtensionResponse(Value::list({"winners", room, showdown, 0, Value::list({"0"})}));
        }
        case 2: // 100,000 hands shown in an all-in, in the JSON form
            return uR"({"t":"xt","b":{"r":-1,"o":{"0":"allinwar","1":%1,"2":["","",%2]}}})"_s.arg(
                room, u"0,\"14\",1,\"13\",2,"_s.repeated(100'000).chopped(1));
        case 3: // 500,000 seats of a replay
            return u"%xt%replayPlayers%"_s + room + u'%' + u"0%"_s.repeated(500'000);
        case 4: { // the state of the table, its players given 440 times over
            Value state = messages::sitStructure(table_);
            Value players = Value::list({"", ""});
            for (int copy = 0; copy < 440; ++copy) {
                for (qsizetype value = 2; value < state[1].size(); ++value)
                    players.append(state[1][value]);
            }
            return smartfox::writeExtensionResponse(state.setElement(1, players));
        }
        default: { // a data object of 100,000 values with a comment, which only the XML reader reads
            Value values = Value::list({"noSuchCommand", room});
            for (int value = 0; value < 100'000; ++value)
                values.append(value);
            return smartfox::writeExtensionResponse(values).replace(u"<dataObj>"_s, u"<dataObj><!-- -->"_s);
        }
        }
    }

    /// Sends the viewer's connection in the lobby one of the frames of `listFrame`.
    void sendToLobby(int kind) const
    {
        const std::vector<Session*> sessions = house_.sessions(u"demo"_s);
        const auto viewer =
            std::ranges::find_if(sessions, [](Session* session) { return session->room() == kLobbyRoom; });
        if (viewer == sessions.end())
            qFatal("the viewer is not in the lobby");
        (*viewer)->socket().send(listFrame(kind, kLobbyRoom, u"Texas room"_s));
    }

    /// One of the largest lists that a system message may hold: the users of the room, each with a variable; a room
    /// list of rooms without variables, or with two each, as many as the limits of a message let in; a zone of 2,000
    /// tables with ten variables each; and the users of a room as many as the frame holds, read up to the limits. The
    /// room comes first in a room list.
    QString listFrame(int kind) const
    {
        return listFrame(kind, table_.info().roomId(), u"TXH%1"_s.arg(table_.info().number));
    }

    static QString listFrame(int kind, int room, const QString& roomName)
    {
        // Of a message, its own elements (msg, body and the list, and a join's pid and vars) and attributes.
        constexpr qsizetype kOwnElements = 5;
        constexpr qsizetype kOwnAttributes = 5;
        // Room for the last entry and the message around them, within the frame's limit. Every byte is ASCII.
        constexpr qsizetype kMostBytes = smartfox::FrameSplitter::kMaxFrameSize - 1'024;
        if (kind == 0 || kind == 4) {
            constexpr qsizetype kUsers = (smartfox::kMaxMessageElements - kOwnElements) / 4;
            static_assert(6 * kUsers + kOwnAttributes <= smartfox::kMaxMessageAttributes);
            QString users;
            for (int user = 0; (kind == 4 || user < kUsers) && users.size() < kMostBytes; ++user)
                users += smartfox::writeUser(
                    {100'000 + user, u"player%1"_s.arg(user), {{u"fullname"_s, u"Player Number %1"_s.arg(user)}}});
            return smartfox::writeSystemMessage(
                u"joinOK", room, u"<pid id='0'/><vars></vars><uLs r='%1'>%2</uLs>"_s.arg(room).arg(users));
        }
        const int variables = kind == 1 ? 0 : kind == 2 ? 2 : 10;
        const qsizetype elementsEach = 3 + variables;
        const qsizetype attributesEach = 8 + 2 * variables;
        const qsizetype count = kind == 3
                                    ? 2'000
                                    : std::min((smartfox::kMaxMessageElements - kOwnElements) / elementsEach,
                                               (smartfox::kMaxMessageAttributes - kOwnAttributes) / attributesEach);
        QString rooms;
        for (int entry = 0; entry < count && rooms.size() < kMostBytes; ++entry) {
            smartfox::Variables values;
            for (int variable = 0; variable < variables; ++variable)
                values.insert(u"v%1"_s.arg(variable), entry);
            rooms += smartfox::writeRoom(
                {entry == 0 ? room : 100'000 + entry, entry == 0 ? roomName : u"TXH%1"_s.arg(100'000 + entry), values});
        }
        return smartfox::writeSystemMessage(u"rmList", 0, u"<rmList>%1</rmList>"_s.arg(rooms));
    }

    /// Plays that many hands, and sends what one player heard to whoever connects. Returns the port and the count.
    QString record(int hands)
    {
        seatOthers(u"playing"_s);
        Recorder recorder(house_.seat(u"demo"_s, kTable, kOwnSeat, 80'000, Control::House));
        table_.watch(recorder);
        dealer_.setDealing(true);
        if (!house_.advanceUntil([&] { return dealer_.handCount() >= hands; }, hands * 10min))
            qFatal("the table stalled");
        table_.unwatch(recorder);

        const QByteArray tape = smartfox::writeSystemMessage(u"apiOK", 0).toUtf8() + '\0' + recorder.bytes;
        QObject::connect(&player_, &QTcpServer::newConnection,
                         [this, tape] { player_.nextPendingConnection()->write(tape); });
        player_.listen(QHostAddress::LocalHost);
        return u"%1 %2"_s.arg(player_.serverPort()).arg(recorder.count);
    }

    House& house_;
    Table& table_;
    Dealer& dealer_;
    Dice dice_{1};
    int saidWords_ = 0;
    QTcpServer player_;
};

/// Serves one line of standard input. After "hold" it waits for the next one without attending to its sockets.
void serve(Script& script)
{
    for (QString line = u"hold"_s; line == u"hold";) {
        std::string bytes;
        if (!std::getline(std::cin, bytes))
            return QCoreApplication::quit();
        line = QString::fromStdString(bytes);
        drainEvents();
        const QString answer = script.execute(line.section(u' ', 0, 0), line.section(u' ', 1));
        drainEvents();
        std::cout << answer.toStdString() << std::endl;
    }
}

} // namespace
} // namespace holdem::house

int main(int argc, char** argv)
{
    using namespace holdem;

    const QCoreApplication qt(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    Settings settings;
    Clock clock(Clock::Mode::Frozen);
    house::House house({.housePlayers = false,
                        .tables = arguments.value(1).toInt(),
                        .friends = arguments.value(2).toInt(),
                        .keepLog = false});
    if (const auto problem = house.start())
        qFatal("%s", qUtf8Printable(*problem));
    house::Script script(house);
    std::cout << house.webAddress().toStdString() << std::endl;

    QSocketNotifier input(fileno(stdin), QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, [&] {
        input.setEnabled(false);
        house::serve(script);
        input.setEnabled(true);
    });
    return QCoreApplication::exec();
}
