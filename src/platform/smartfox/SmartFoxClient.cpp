/*
 * Turns a caller's requests into frames for a text socket and the frames that come back into
 * signals, keeping a record of the session's rooms and users in between. Requests pass through one
 * gate that drops them until the server has accepted the version check, so a connection runs from
 * socket opening through that check to the login and the joins. Incoming system messages are
 * matched by action to a handler, which updates the record before it emits. However a connection
 * ends, the state is cleared first and reported afterwards.
 */
#include "platform/smartfox/SmartFoxClient.h"

#include "platform/core/Literals.h"
#include "platform/core/Log.h"

#include <QPointer>

#include <algorithm>
#include <utility>

namespace holdem::smartfox {
namespace {

/// How long a zone gets to send its room list unasked after the login.
constexpr Milliseconds kRoomListDelay = 1s;

// Serves both a join by a name that the list lacks and an accepted join whose room is still absent
// from the next list.
QString unknownRoomError()
{
    return u"The room does not exist"_s;
}

int userId(const SystemMessage& message)
{
    return message.body.child("user").intAttribute("id");
}

} // namespace

SmartFoxClient::SmartFoxClient(QObject* parent) : QObject(parent)
{
    // Goes straight to the socket, because `send` drops everything until `apiOK` has set
    // `connected_`.
    QObject::connect(&socket_, &TextSocket::opened, this,
                     [this] { socket_.send(writeSystemMessage(u"verChk", 0, u"<ver v='158' />"_s)); });
    QObject::connect(&socket_, &TextSocket::received, this, &SmartFoxClient::receive);
    // Both ends share one handler, which looks at `connected_` and not at the socket: a socket
    // lost after opening but before `apiOK` still counts as a failed attempt.
    QObject::connect(&socket_, &TextSocket::failed, this, &SmartFoxClient::breakOff);
    QObject::connect(&socket_, &TextSocket::lost, this, &SmartFoxClient::breakOff);
}

void SmartFoxClient::connect(const QString& host, int port)
{
    qCDebug(logSocket) << "connecting to" << host << port;
    reset();
    socket_.open(host, port);
    // Covers the version check as well as the TCP connection: a server that accepts and then stays
    // silent gives `connectionResult(false)` after ten seconds.
    connectTimeout_.startOnce(kConnectTimeout, [this] { breakOff(); });
}

void SmartFoxClient::disconnect()
{
    // `breakOff` would report an attempt under way as failed, so that case is only reset.
    if (connected_)
        breakOff();
    else
        reset();
}

void SmartFoxClient::getRandomKey()
{
    sendSystem(u"rndK", kNoRoom);
}

void SmartFoxClient::login(const QString& zone, const QString& name, const QString& password)
{
    // Cleared before the request, so that `onLoginOk` counts only a list that came after this
    // login.
    session_.roomListReceived = false;
    // One `arg` call fills all three places in a single pass, so a zone or name that contains "%3"
    // is not itself filled in.
    sendSystem(
        u"login", 0,
        u"<login z='%1'><nick>%2</nick><pword>%3</pword></login>"_s.arg(escapeXml(zone), cdata(name), cdata(password)));
}

void SmartFoxClient::getRoomList()
{
    sendSystem(u"getRmList", session_.activeRoom);
}

void SmartFoxClient::autoJoin()
{
    sendSystem(u"autoJoin", session_.activeRoom);
}

void SmartFoxClient::joinRoom(int id, const QString& password)
{
    sendSystem(u"joinRoom", session_.activeRoom,
               u"<room id='%1' pwd='%2' spec='0' leave='1' old='%3' />"_s.arg(QString::number(id), escapeXml(password),
                                                                              QString::number(session_.activeRoom)));
}

void SmartFoxClient::joinRoom(const QString& name, const QString& password)
{
    if (const Room* room = roomByName(name))
        joinRoom(room->id, password);
    else if (connected_)
        emit joinFailed(unknownRoomError());
}

void SmartFoxClient::sendPublicMessage(const QString& text)
{
    sendSystem(u"pubMsg", session_.activeRoom, writeChatText(text));
}

void SmartFoxClient::sendXtMessage(const QString& extension, const QString& command, const Value& params)
{
    qCDebug(logSocket) << "request" << extension << command;
    send(writeExtensionRequest({extension, command, params, session_.activeRoom}));
}

// The map is keyed by id, so this is a linear search; of two rooms with the same name, the one
// with the lower id is found. The pointer leads into the map, which the next room list clears.
const Room* SmartFoxClient::roomByName(const QString& name) const
{
    const auto room = std::find_if(session_.rooms.begin(), session_.rooms.end(),
                                   [&name](const Room& each) { return each.name == name; });
    return room != session_.rooms.end() ? &*room : nullptr;
}

void SmartFoxClient::forgetOtherRooms()
{
    // Before the first join `activeRoom` is -1, so a list with ids from 0 up is emptied whole.
    session_.rooms.removeIf([this](QMap<int, Room>::iterator room) { return room.key() != session_.activeRoom; });
}

// Closing the socket emits nothing, so this is silent. Stopping both timers keeps those of one
// connection from firing into the next. The response bound is no part of the session and stays.
void SmartFoxClient::reset()
{
    socket_.close();
    connectTimeout_.stop();
    roomListDelay_.stop();
    connected_ = false;
    session_ = {};
}

void SmartFoxClient::breakOff()
{
    // Read before `reset` clears it. The signal comes last, so a receiver may call `connect` at
    // once without its new attempt being reset here.
    const bool wasConnected = connected_;
    reset();
    if (wasConnected)
        emit connectionLost();
    else
        emit connectionResult(false);
}

void SmartFoxClient::send(const QString& frame)
{
    if (connected_)
        socket_.send(frame);
}

void SmartFoxClient::sendSystem(QStringView action, int room, const QString& content)
{
    qCDebug(logSocket) << "sending" << action;
    send(writeSystemMessage(action, room, content));
}

void SmartFoxClient::receive(const QByteArray& bytes)
{
    // The frame is a local, so the data passed with the signal outlives whatever a receiver does
    // to the session.
    const Frame frame = readFrame(bytes, responseBound_);
    if (const auto* message = std::get_if<SystemMessage>(&frame))
        handle(*message);
    else if (const auto* response = std::get_if<ExtensionResponse>(&frame); response && connected_)
        emit extensionResponse(response->data, response->form);
    else
        qCDebug(logSocket) << "dropped a frame of" << bytes.size() << "bytes";
}

void SmartFoxClient::handle(const SystemMessage& message)
{
    struct Route {
        QStringView action;
        void (SmartFoxClient::*handler)(const SystemMessage&);
        bool handshake = false;
    };
    static constexpr Route routes[] = {
        {u"apiOK", &SmartFoxClient::onApiOk, true},
        {u"apiKO", &SmartFoxClient::onApiKo, true},
        {u"rndK", &SmartFoxClient::onRandomKey},
        {u"logOK", &SmartFoxClient::onLoginOk},
        {u"logKO", &SmartFoxClient::onLoginKo},
        {u"rmList", &SmartFoxClient::onRoomList},
        {u"joinOK", &SmartFoxClient::onJoinOk},
        {u"joinKO", &SmartFoxClient::onJoinKo},
        {u"uER", &SmartFoxClient::onUserEntered},
        {u"userGone", &SmartFoxClient::onUserGone},
        {u"uVarsUpdate", &SmartFoxClient::onUserVariables},
        {u"rVarsUpdate", &SmartFoxClient::onRoomVariables},
        {u"roomAdd", &SmartFoxClient::onRoomAdded},
        {u"roomDel", &SmartFoxClient::onRoomDeleted},
        {u"pubMsg", &SmartFoxClient::onPublicMessage},
        {u"dmnMsg", &SmartFoxClient::onAdminMessage},
    };
    qCDebug(logSocket) << "received" << message.action;
    const auto* route = std::ranges::find(routes, QStringView(message.action), &Route::action);
    // Handshake answers count only before the connection is accepted, all others only after it: a
    // second `apiOK` gives true != true and is ignored, as is a `logOK` that comes early, false !=
    // false.
    if (route != std::end(routes) && route->handshake != connected_)
        (this->*route->handler)(message);
}

void SmartFoxClient::onApiOk(const SystemMessage&)
{
    // The state is complete before the signal, so a receiver can log in from inside it.
    connectTimeout_.stop();
    connected_ = true;
    emit connectionResult(true);
}

void SmartFoxClient::onApiKo(const SystemMessage&)
{
    breakOff();
}

void SmartFoxClient::onRandomKey(const SystemMessage& message)
{
    emit randomKey(message.body.child("k").text);
}

void SmartFoxClient::onLoginOk(const SystemMessage&)
{
    // A list that came ahead of `logOK` needs no request. Otherwise the timer is set before the
    // signal, so that a receiver that disconnects stops it too.
    if (!session_.roomListReceived)
        roomListDelay_.startOnce(kRoomListDelay, [this] { getRoomList(); });
    emit loginResult(true, {});
}

void SmartFoxClient::onLoginKo(const SystemMessage& message)
{
    emit loginResult(false, message.body.child("login").attribute("e"));
}

void SmartFoxClient::onRoomList(const SystemMessage& message)
{
    roomListDelay_.stop();
    session_.roomListReceived = true;

    // A list need not repeat the variables that came with the join.
    Variables known = session_.rooms.value(session_.activeRoom).variables;
    // `known` is a copy taken before this, and empty when there was no active room.
    session_.rooms.clear();
    for (Room room : message.rooms) {
        if (room.id == session_.activeRoom) {
            // The list's value wins where both have a variable: a=1, b=2 from the join and b=3
            // from the list give a=1, b=3.
            known.insert(room.variables);
            room.variables = known;
        }
        session_.rooms.insert(room.id, room);
    }

    // A receiver may destroy the client or reconnect. The pointer catches the first; after the
    // second, `reset` has cleared the flag and nothing is announced. Taking the flag with
    // `exchange` lets one list settle a join only once.
    const QPointer alive(this);
    emit roomListUpdated();
    if (!alive || !std::exchange(session_.joinAwaitsName, false))
        return;
    if (session_.rooms.contains(session_.activeRoom))
        emit roomJoined(session_.rooms.value(session_.activeRoom));
    else
        emit joinFailed(unknownRoomError());
}

void SmartFoxClient::onJoinOk(const SystemMessage& message)
{
    if (message.room == kNoRoom)
        return;
    session_.activeRoom = message.room;
    session_.users.clear();
    for (const RoomUser& user : message.users)
        session_.users.insert(user.id, user);

    // Indexing creates the entry when the list lacks the room, with its default id of -1. For a
    // join of an unlisted room 12, -1 != 12 marks it as nameless, and the entry holds the
    // variables until `onRoomList` merges them.
    Room& room = session_.rooms[message.room];
    updateVariables(room.variables, message.body.child("vars"));
    // The answer does not name the room. One that the server has only just made is looked up first.
    session_.joinAwaitsName = room.id != message.room;
    // The request already carries the new active room. The signal gets a copy, since a receiver
    // that disconnects would destroy the entry that `room` refers to.
    if (session_.joinAwaitsName)
        getRoomList();
    else
        emit roomJoined(Room(room));
}

void SmartFoxClient::onJoinKo(const SystemMessage& message)
{
    emit joinFailed(message.body.child("error").attribute("msg"));
}

void SmartFoxClient::onUserEntered(const SystemMessage& message)
{
    if (!message.users.empty())
        session_.users.insert(message.users.front().id, message.users.front());
}

void SmartFoxClient::onUserGone(const SystemMessage& message)
{
    session_.users.remove(userId(message));
}

void SmartFoxClient::onUserVariables(const SystemMessage& message)
{
    // Looked up with `find`, so an update for an unknown user is ignored and creates no nameless
    // entry.
    if (const auto user = session_.users.find(userId(message)); user != session_.users.end())
        updateVariables(user->variables, message.body.child("vars"));
}

void SmartFoxClient::onRoomVariables(const SystemMessage& message)
{
    if (const auto room = session_.rooms.find(message.room); room != session_.rooms.end())
        updateVariables(room->variables, message.body.child("vars"));
}

void SmartFoxClient::onRoomAdded(const SystemMessage& message)
{
    // Replaces an entry with the same id whole, its variables included.
    if (!message.rooms.empty())
        session_.rooms.insert(message.rooms.front().id, message.rooms.front());
}

void SmartFoxClient::onRoomDeleted(const SystemMessage& message)
{
    if (!message.rooms.empty())
        session_.rooms.remove(message.rooms.front().id);
}

void SmartFoxClient::onPublicMessage(const SystemMessage& message)
{
    const int sender = userId(message);
    // A sender who is not among the room's users is passed on with the id alone, the name and
    // variables empty.
    emit publicMessage(session_.users.value(sender, RoomUser{sender}), readChatText(message.body));
}

void SmartFoxClient::onAdminMessage(const SystemMessage& message)
{
    emit adminMessage(readChatText(message.body));
}

} // namespace holdem::smartfox
