#pragma once

#include "poker/protocol/SmartfoxConnectionManager.h"

#include <QString>

namespace holdem {

struct Message;
struct Request;
struct SJoinRoom;
struct SSuperLogin;

/// The poker client's one link to the game server: request records go in, message records come out.
/// Nothing above it knows an extension, a command or a parameter key.
class PokerConnectionManager : public SmartfoxConnectionManager {
    Q_OBJECT

public:
    /// A port that is no number, or none from 1 to 65535, counts as 0: no connection takes it, so the connect goes on
    /// to the fallback port.
    PokerConnectionManager(const QString& host, const QString& port, QObject* parent = nullptr);

    /// Starts turning the connection's events into `onMessage`, for good. A second call has no effect.
    void initProtocolListeners();

    void login(const SSuperLogin& login);
    void joinRoom(const SJoinRoom& join);
    /// A request made while no connection is open is dropped.
    void sendMessage(const Request& request);

    /// Asks for the lobby's tables; answered by `RDisplayRoomList`.
    void getLobbyRooms();
    /// Broadcasts an empty `RDisplayRoomList` without asking the server.
    void getLobbyRooms2();

    /// Broadcasts `REmoInfo`, inside the call, from the XML texts of the two local lists.
    void onEmoInfo(const QString& emoList, const QString& animList);
    /// Broadcasts `REmoPrices` of a category, inside the call; -1 stands for the first.
    void onEmoPrices(int category);

signals:
    /// Receivers hear each record in the order in which they connected, before the next reply is decoded. One may
    /// connect, disconnect or cause a nested broadcast meanwhile. Connect with `Qt::UniqueConnection` to be heard once.
    void onMessage(const holdem::Message& message);

    /// The server ordered the player out of the client. Its menu page has been opened in the browser;
    /// the receiver hands back to the account menu.
    void toMenu();

private:
    void onExtensionHandler(const Value& reply);
    void onJoinRoomHandler(const smartfox::Room& room);
    void onRoomListUpdate();
    void onPublicMessage(const smartfox::RoomUser& sender, const QString& text);
    void onConnectionLost();
    void onJoinRoomError(const QString& error);
    void onAdminMessage(const QString& text);
    void onSFLogin(bool success, const QString& error);
    void onConnectionFailed();

    QString currentCasino();
};

} // namespace holdem
