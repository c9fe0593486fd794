/*
 * Gathers the marks of a login from separate client signals. Each handler stores what it received
 * and passes the step's name to `stepDone`, which reports it for tracking and checks whether every
 * mark is present. Refusals go out as signals of their own and leave the marks as they are.
 */
#include "poker/core/LoginConnectionManager.h"

#include "platform/core/Literals.h"
#include "poker/core/PokerGlobalData.h"
#include "poker/core/Tracking.h"
#include "poker/protocol/requests/LobbyRequests.h"

namespace holdem {

using smartfox::SmartFoxClient;

LoginConnectionManager::LoginConnectionManager(const PokerGlobalData& pgData, QObject* parent)
    : SmartfoxConnectionManager(pgData.sfhost, toPort(pgData.sfport), parent), pgData_(pgData),
      nRetries_(pgData.nRetries)
{
    using Self = LoginConnectionManager;
    // The connections are kept so that `stepDone` can cut exactly these and leave other receivers
    // of the client alone.
    handlers_ = {
        QObject::connect(&client(), &SmartFoxClient::extensionResponse, this, &Self::onExtensionResponse),
        QObject::connect(&client(), &SmartFoxClient::roomJoined, this, &Self::onJoinRoom),
        QObject::connect(&client(), &SmartFoxClient::roomListUpdated, this, &Self::onRoomListUpdate),
        QObject::connect(&client(), &SmartFoxClient::loginResult, this, &Self::onLogin),
    };
}

void LoginConnectionManager::login(const SSuperLogin& login)
{
    client().login({}, login.userId, {});
}

void LoginConnectionManager::getLobbyRooms()
{
    sendXtMessage(u"texasLogin"_s, u"displayRoomList"_s, Value::object());
}

void LoginConnectionManager::onLogin(bool success, const QString& error)
{
    if (success)
        emit loggedIn();
    else
        emit sfLoginFailed(error);
}

void LoginConnectionManager::onRoomListUpdate()
{
    sfeRoomList = true;
    stepDone(u"RoomListUpdate");
}

void LoginConnectionManager::onJoinRoom(const smartfox::Room& room)
{
    sfeJoinRoom = room;
    stepDone(u"RoomJoined");
}

void LoginConnectionManager::onExtensionResponse(const Value& reply)
{
    const QString command = reply["_cmd"].toText();
    if (command == u"logOK") {
        sfeLogin = reply;
        stepDone(u"LoginSuccess");
    } else if (command == u"logKO") {
        track(u"LoginFailure");
        emit loginFailed();
    } else if (command == u"displayRoomList") {
        sfeDisplayRoomList = reply;
        stepDone(u"DisplayRoomList");
    } else if (reply[0].toText() == u"setmod") {
        // Kept without `stepDone`, so it is neither tracked nor waited for.
        sfeSetMod = reply;
    }
}

void LoginConnectionManager::stepDone(QStringView step)
{
    track(step);
    // Marks are not reset here, so a step that repeats before the last one arrives is tracked
    // again but does not count twice.
    if (!sfeLogin || !sfeRoomList || !sfeJoinRoom || !sfeDisplayRoomList)
        return;
    // Cut before the signal goes out: with all marks set, another room list would otherwise
    // announce completion a second time.
    for (const QMetaObject::Connection& handler : std::as_const(handlers_))
        QObject::disconnect(handler);
    ignoreConnectResults();
    emit lobbyJoinComplete();
}

void LoginConnectionManager::track(QStringView step) const
{
    // With `nRetries_` at -2, the step "RoomJoined" gives an item that begins
    // "LoginConnection:RoomJoined_-2".
    const QString item = u"LoginConnection:%1_%2:2009-02-06"_s.arg(step, QString::number(nRetries_));
    UsageTracker(pgData_).record(pgData_.GetSignedTrackingUrl(item));
}

} // namespace holdem
