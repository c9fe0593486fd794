#pragma once

#include "poker/protocol/SmartfoxConnectionManager.h"

#include <QList>
#include <QString>

#include <optional>

namespace holdem {

struct PokerGlobalData;
struct SSuperLogin;

/// A connection for the login phase alone, to the server that was handed over. It watches for the four steps that bring
/// a player into the lobby, in any order. The client does not create one: it logs in on its `PokerConnectionManager`.
class LoginConnectionManager : public SmartfoxConnectionManager {
    Q_OBJECT

public:
    explicit LoginConnectionManager(const PokerGlobalData& pgData, QObject* parent = nullptr);

    /// Logs in to the default zone with the record's name and an empty password.
    void login(const SSuperLogin& login);
    void getLobbyRooms();

    // What marked each step; empty until it happens.
    std::optional<Value> sfeLogin;
    bool sfeRoomList = false;
    std::optional<smartfox::Room> sfeJoinRoom;
    std::optional<Value> sfeDisplayRoomList;
    /// The answer that makes the viewer a moderator, which is no step.
    std::optional<Value> sfeSetMod;

signals:
    /// The zone accepted the login.
    void loggedIn();
    /// The zone refused the login.
    void sfLoginFailed(const QString& message);
    /// The server's own login check refused it.
    void loginFailed();
    /// All four steps have happened. Nothing is heard or reported after it.
    void lobbyJoinComplete();

private:
    void onLogin(bool success, const QString& error);
    void onRoomListUpdate();
    void onJoinRoom(const smartfox::Room& room);
    void onExtensionResponse(const Value& reply);
    void stepDone(QStringView step);
    void track(QStringView step) const;

    const PokerGlobalData& pgData_;
    int nRetries_;
    QList<QMetaObject::Connection> handlers_;
};

} // namespace holdem
