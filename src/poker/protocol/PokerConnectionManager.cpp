/*
 * Stands between the game's typed messages and the SmartFox client. Requests go out as encoded
 * extension calls or, for a few kinds, as direct calls on the client. Whatever comes back, be it a
 * decoded reply, a room event, a chat line or a failure, leaves as a record through the one signal
 * `onMessage`. The emoticon records made on the client take that way too, so receivers need not
 * know where a record came from. The client's signals arrive only after `initProtocolListeners`
 * has connected them.
 */
#include "poker/protocol/PokerConnectionManager.h"

#include "platform/core/Literals.h"
#include "platform/core/Log.h"
#include "platform/core/Overloaded.h"
#include "platform/net/LoadUrlVars.h"
#include "poker/protocol/LocalEmoticons.h"
#include "poker/protocol/Message.h"
#include "poker/protocol/ReplyDecoder.h"
#include "poker/protocol/Request.h"
#include "poker/protocol/RequestEncoder.h"
#include "poker/protocol/decoders/LobbyReplies.h"

#include <QPointer>

namespace holdem {

using smartfox::SmartFoxClient;

PokerConnectionManager::PokerConnectionManager(const QString& host, const QString& port, QObject* parent)
    : SmartfoxConnectionManager(host, toPort(port), parent)
{
}

void PokerConnectionManager::initProtocolListeners()
{
    using Self = PokerConnectionManager;
    // The unique connection makes a second call harmless: no handler is connected twice. It works
    // only for member functions, so a lambda cannot be a handler here.
    const auto listen = [this](auto signal, auto handler) {
        QObject::connect(&client(), signal, this, handler, Qt::UniqueConnection);
    };
    listen(&SmartFoxClient::extensionResponse, &Self::onExtensionHandler);
    listen(&SmartFoxClient::roomJoined, &Self::onJoinRoomHandler);
    listen(&SmartFoxClient::roomListUpdated, &Self::onRoomListUpdate);
    listen(&SmartFoxClient::publicMessage, &Self::onPublicMessage);
    listen(&SmartFoxClient::connectionLost, &Self::onConnectionLost);
    listen(&SmartFoxClient::joinFailed, &Self::onJoinRoomError);
    listen(&SmartFoxClient::adminMessage, &Self::onAdminMessage);
    listen(&SmartFoxClient::loginResult, &Self::onSFLogin);
    // This signal belongs to the manager itself and not to the client, so `listen` cannot connect
    // it.
    QObject::connect(this, &Self::connectFailed, this, &Self::onConnectionFailed, Qt::UniqueConnection);
}

void PokerConnectionManager::login(const SSuperLogin& login)
{
    client().login(login.zone, login.userId, login.pass);
}

void PokerConnectionManager::joinRoom(const SJoinRoom& join)
{
    // Text such as "12" is taken as an id unless a known room bears it as its name. Text that is
    // no number is always a name.
    bool isId = false;
    const int id = join.nRoomId.toInt(&isId);
    if (isId && !client().roomByName(join.nRoomId))
        client().joinRoom(id, join.sPassword);
    else
        client().joinRoom(join.nRoomId, join.sPassword);
}

void PokerConnectionManager::sendMessage(const Request& request)
{
    // The list then reaches us before the server's move does, and names the room we are moved to.
    if (const auto* join = std::get_if<SSuperJoinRoom>(&request.record);
        join && !client().roomByName(u"TXH%1"_s.arg(join->nRoomId)))
        getRoomList();

    // Nothing comes back for a request that is no extension call; those are handled below.
    if (const auto call = encodeRequest(request, key())) {
        sendXtMessage(call->extension, call->command, call->params);
        return;
    }
    // The last lambda takes every kind not listed and does nothing, so a new request without an
    // encoding is dropped silently until it gets a branch here.
    std::visit(Overloaded{
                   [this](const SJoinRoom& join) { joinRoom(join); },
                   [this](const SSendChat& chat) { client().sendPublicMessage(chat.sMsg); },
                   [this](const SToMainMenu&) { disconnect(); },
                   [](const auto&) {},
               },
               request.record);
}

void PokerConnectionManager::getLobbyRooms()
{
    sendXtMessage(kGameExtension, u"displayRoomList"_s, Value::object({{u"key"_s, key()}}));
}

void PokerConnectionManager::getLobbyRooms2()
{
    // Answers at once with an empty record and asks the server for nothing.
    emit onMessage(RDisplayRoomList{});
}

void PokerConnectionManager::onEmoInfo(const QString& emoList, const QString& animList)
{
    emit onMessage(localEmoInfo(emoList, animList));
}

void PokerConnectionManager::onEmoPrices(int category)
{
    emit onMessage(localEmoPrices(category));
}

void PokerConnectionManager::onExtensionHandler(const Value& reply)
{
    const QString command = replyCommand(reply);
    // Handled ahead of the decoder: this command leaves for the menu page and gives no record.
    if (command == u"toMenu") {
        LoadUrlVars::navigateURL(u"/menu.php"_s);
        emit toMenu();
        return;
    }

    std::vector<Message> messages = decodeReply(reply);
    qCDebug(logProtocol) << "reply" << command << "gave" << messages.size() << "records";
    // A receiver may delete this manager while it handles a record. The pointer then turns null,
    // and the loop must end before it touches a member or emits again. The records are in a local
    // vector, so they do not go with the manager.
    const QPointer alive(this);
    for (Message& message : messages) {
        // The decoder is given only the reply, while the casino's name comes from the client's
        // rooms, so it is filled in here before the record goes out.
        if (auto* login = std::get_if<RLogin>(&message.record))
            login->curServer = currentCasino();
        emit onMessage(message);
        if (!alive)
            return;
    }
}

void PokerConnectionManager::onJoinRoomHandler(const smartfox::Room& room)
{
    // The number is what stands between the first "H" and the next one, if any: "TXH12" gives 12.
    emit onMessage(
        RJoinRoom{.roomName = room.name, .roomId = room.id, .roomNo = toWhole(room.name.section(u'H', 1, 1))});
}

void PokerConnectionManager::onRoomListUpdate()
{
    emit onMessage(RRoomListUpdate{});
}

void PokerConnectionManager::onPublicMessage(const smartfox::RoomUser& sender, const QString& text)
{
    // The sender's SmartFox name serves as the qid; the name to display comes from a user
    // variable.
    emit onMessage(
        RReceiveChat{.sQid = sender.name, .sMessage = text, .sUserName = sender.variables[u"fullname"_s].toText()});
}

void PokerConnectionManager::onConnectionLost()
{
    emit onMessage(RConnectionLost{});
}

void PokerConnectionManager::onJoinRoomError(const QString& error)
{
    emit onMessage(RJoinRoomError{error});
}

void PokerConnectionManager::onAdminMessage(const QString& text)
{
    emit onMessage(RAdminMessage{text});
}

void PokerConnectionManager::onSFLogin(bool success, const QString& error)
{
    emit onMessage(RLogKO{.success = success, .message = error});
}

void PokerConnectionManager::onConnectionFailed()
{
    // Reported as a failed login, so a receiver of `RLogKO` hears of both failures in one place.
    onSFLogin(false, u"There is a problem connecting to the server. Please refresh your page and try again!"_s);
}

QString PokerConnectionManager::currentCasino()
{
    const smartfox::Room* lobby = client().roomByName(u"Texas room"_s);
    // The name is empty as long as the client does not know the lobby room.
    return lobby ? replies::casinoName(lobby->variables[u"server"_s].toNumber()) : QString();
}

} // namespace holdem
