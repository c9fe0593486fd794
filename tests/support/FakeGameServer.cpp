/*
 * Plays the server's end of the protocol, driven by the event loop of the test. `accept` wraps
 * each connection in a `TextSocket`, whose frames reach `receive`; that records them and runs a
 * registered handler for an extension request or `handle` for a system message. Whatever is sent
 * passes through `pushFrame`, which picks the client. `traffic_` counts frames in both directions,
 * and `settle` turns the loop until it stands still, so a test should wait with `take` or `settle`
 * before it reads the records.
 */
#include "support/FakeGameServer.h"

#include "support/Environment.h"

#include <QCoreApplication>
#include <QScopedValueRollback>
#include <QTcpSocket>

#include <gtest/gtest.h>

#include <algorithm>

namespace holdem {

using namespace smartfox;

int FakeGameServer::closedPort()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost);
    // The system chose a free port for the probe, and the probe's destructor closes it again on
    // return.
    return probe.serverPort();
}

FakeGameServer::FakeGameServer()
{
    rooms = {{kLobbyRoom, u"Texas room"_s, {{u"server"_s, 1}}}, {kMenuRoom, u"Lobby"_s}};
    for (int table = 1; table <= 9; ++table)
        rooms.append({table, u"TXH%1"_s.arg(table)});
    connect(&listener_, &QTcpServer::newConnection, this, &FakeGameServer::accept);
    EXPECT_TRUE(listener_.listen(QHostAddress::LocalHost));
}

int FakeGameServer::connectionCount() const
{
    // A closed socket may still be a child of the server, so being a child is not enough to count.
    return static_cast<int>(std::ranges::count_if(findChildren<TextSocket*>(), &TextSocket::isOpen));
}

void FakeGameServer::answer(const QString& command, const Value& response)
{
    onRequest(command, [this, response](const Request&) { push(response); });
}

void FakeGameServer::onRequest(const QString& command, std::function<void(const Request&)> handler)
{
    // A later handler for the same command replaces the earlier one, including one set by
    // `answer`.
    handlers_.insert(command, std::move(handler));
}

FakeGameServer::Request FakeGameServer::take(const QString& command)
{
    // `commands()` has one name for each request in the same order, so an index in it fits
    // `requests`. After a failure the test goes on with an empty request.
    if (waitUntil([&] { return commands().contains(command); }))
        return requests.takeAt(commands().indexOf(command));
    ADD_FAILURE() << "No request \"" << qPrintable(command) << "\" among: " << qPrintable(commands().join(u' '));
    return {};
}

QStringList FakeGameServer::commands() const
{
    QStringList names;
    for (const Request& request : requests)
        names.append(request.command);
    return names;
}

void FakeGameServer::push(const Value& response)
{
    pushFrame(writeExtensionResponse(response));
}

void FakeGameServer::pushFrame(const QString& frame)
{
    // Counted even when no client is there to get the frame.
    ++traffic_;
    if (TextSocket* client = asking_ ? asking_ : newest_)
        client->send(frame);
}

void FakeGameServer::moveUser(const QString& roomName)
{
    if (const auto room = std::ranges::find(rooms, roomName, &Room::name); room != rooms.end()) {
        join(room->id);
        return;
    }
    // The id is taken from the size before the append: with the constructor's eleven rooms the
    // first new one is 1001 + 11 = 1012, the next 1013. The room is announced before the join,
    // which names it by id alone.
    rooms.append({kMenuRoom + static_cast<int>(rooms.size()), roomName});
    sendSystem(u"roomAdd",
               u"<rm id='%1'><name>%2</name></rm>"_s.arg(QString::number(rooms.last().id), cdata(roomName)));
    join(rooms.last().id);
}

void FakeGameServer::say(const QString& name, const QString& fullName, const QString& text)
{
    // Each call makes a new user, even under a name used before: the first gets id 8, the next 9.
    // The entry goes out first because the chat line carries just the id.
    const int user = nextUserId_++;
    sendSystem(u"uER", writeUser({user, name, {{u"fullname"_s, fullName}}}));
    sendChat(user, text);
}

void FakeGameServer::dropConnection()
{
    if (newest_)
        newest_->close();
}

void FakeGameServer::settle()
{
    // Loopback delivers at once, so a few turns of the event loop without traffic mean that nothing is on its way.
    constexpr int kQuietTurns = 20;
    for (int quiet = 0; quiet < kQuietTurns; ++quiet) {
        const int before = traffic_;
        QCoreApplication::processEvents();
        if (traffic_ != before)
            quiet = 0;
    }
}

void FakeGameServer::accept()
{
    // Several connections may wait behind one signal.
    while (QTcpSocket* socket = listener_.nextPendingConnection()) {
        auto* client = new TextSocket(*socket, this);
        newest_ = client;
        connect(client, &TextSocket::received, this, [this, client](const QByteArray& frame) {
            // Put back on leaving the handler, so what a test pushes later goes to the newest
            // client again.
            const QScopedValueRollback asking(asking_, QPointer(client));
            receive(QString::fromUtf8(frame));
        });
    }
}

void FakeGameServer::receive(const QString& text)
{
    ++traffic_;
    frames.append(text);
    const Frame frame = readFrame(text);
    if (const auto* request = std::get_if<Request>(&frame)) {
        // Stored before the handler runs, so a handler finds its own request in `requests`.
        // `silent` does not hold back these handlers, just the answers to system messages.
        requests.append(*request);
        if (const auto handler = handlers_.value(request->command))
            handler(*request);
    } else if (const auto* message = std::get_if<SystemMessage>(&frame); message && !silent) {
        handle(*message);
    }
}

void FakeGameServer::handle(const SystemMessage& message)
{
    if (message.action == u"verChk") {
        sendSystem(u"apiOK");
    } else if (message.action == u"rndK") {
        sendSystem(u"rndK", u"<k>%1</k>"_s.arg(escapeXml(key)));
    } else if (message.action == u"login") {
        logIn(message.body.child("login"));
    } else if (message.action == u"getRmList") {
        sendRoomList();
    } else if (message.action == u"autoJoin") {
        join(kLobbyRoom);
    } else if (message.action == u"joinRoom") {
        join(message.body.child("room").intAttribute("id"));
    } else if (message.action == u"pubMsg") {
        chat.append(readChatText(message.body));
        sendChat(kUserId, chat.last());
    }
}

void FakeGameServer::logIn(const XmlElement& login)
{
    // Refused logins are recorded too.
    logins.append({login.attribute("z"), login.child("nick").text, login.child("pword").text});
    if (!loginError.isEmpty()) {
        sendSystem(u"logKO", u"<login e='%1'/>"_s.arg(escapeXml(loginError)));
        return;
    }
    sendSystem(u"logOK",
               u"<login n='%1' id='%2' mod='0'/>"_s.arg(escapeXml(logins.last().name), QString::number(kUserId)));
    sendRoomList();
}

void FakeGameServer::sendRoomList()
{
    QString list;
    for (const Room& room : std::as_const(rooms))
        list += writeRoom(room);
    sendSystem(u"rmList", u"<rmList>%1</rmList>"_s.arg(list));
}

void FakeGameServer::join(int room)
{
    if (!joinError.isEmpty()) {
        sendSystem(u"joinKO", u"<error msg='%1'/>"_s.arg(escapeXml(joinError)));
        return;
    }
    // The name comes from the last login of whichever client, and is empty before the first.
    const RoomUser user{kUserId, logins.isEmpty() ? QString() : logins.last().name, {{u"fullname"_s, fullName}}};
    sendSystem(u"joinOK", u"<pid id='0'/><uLs r='%1'>%2</uLs>"_s.arg(QString::number(room), writeUser(user)), room);
}

void FakeGameServer::sendChat(int user, const QString& text)
{
    sendSystem(u"pubMsg", u"<user id='%1'/>"_s.arg(user) + writeChatText(text));
}

void FakeGameServer::sendSystem(QStringView action, const QString& content, int room)
{
    pushFrame(writeSystemMessage(action, room, content));
}

} // namespace holdem
