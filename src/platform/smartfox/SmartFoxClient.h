#pragma once

#include "platform/core/Timer.h"
#include "platform/core/Value.h"
#include "platform/smartfox/Codec.h"
#include "platform/smartfox/Room.h"
#include "platform/smartfox/TextSocket.h"

#include <QMap>
#include <QObject>

namespace holdem::smartfox {

/// One session with a SmartFoxServer 1.x server: the connection, the zone login, the zone's rooms, the users of the
/// room the client is in, and extension messages. Any number can run at once.
///
/// A request made while no connection is open is dropped, never kept for the next one.
class SmartFoxClient : public QObject {
    Q_OBJECT

public:
    static constexpr Milliseconds kConnectTimeout = 10s;

    explicit SmartFoxClient(QObject* parent = nullptr);

    /// Starts afresh, silently giving up any earlier connection. One `connectionResult` follows, never inside the call.
    void connect(const QString& host, int port);
    /// Reports `connectionLost` inside the call and discards unread input. An attempt under way ends without a report.
    void disconnect();
    bool isConnected() const { return connected_; }

    void getRandomKey();
    void login(const QString& zone, const QString& name, const QString& password);
    void getRoomList();
    void autoJoin();
    void joinRoom(int id, const QString& password = {});
    /// A name that is not in the room list gives `joinFailed` inside the call.
    void joinRoom(const QString& name, const QString& password = {});
    void sendPublicMessage(const QString& text);
    void sendXtMessage(const QString& extension, const QString& command, const Value& params);

    /// How much of each extension response to read; by default all of it.
    void setResponseBound(ResponseBound bound) { responseBound_ = std::move(bound); }

    /// Null when the room list has no such room. Valid until the next event.
    const Room* roomByName(const QString& name) const;
    /// Frees the room list but for the active room, in a session that will join no other.
    void forgetOtherRooms();
    /// `kNoRoom` before the first join.
    int activeRoomId() const { return session_.activeRoom; }

signals:
    void connectionResult(bool success);
    void connectionLost();
    void randomKey(const QString& key);
    void loginResult(bool success, const QString& error);
    void roomListUpdated();
    /// Also comes unasked, when the server moves the user.
    void roomJoined(const holdem::smartfox::Room& room);
    void joinFailed(const QString& error);
    /// The client's own messages come back too.
    void publicMessage(const holdem::smartfox::RoomUser& sender, const QString& text);
    void adminMessage(const QString& text);
    void extensionResponse(const holdem::Value& data, holdem::smartfox::ResponseForm form);

private:
    /// What the server has told us on this connection.
    struct Session {
        QMap<int, Room> rooms;
        QMap<int, RoomUser> users; ///< Of the active room.
        int activeRoom = kNoRoom;
        bool roomListReceived = false;
        bool joinAwaitsName = false; ///< The active room was not in the list, so its join is not announced yet.
    };

    void reset();
    void breakOff();
    void send(const QString& frame);
    void sendSystem(QStringView action, int room, const QString& content = {});
    void receive(const QByteArray& bytes);
    void handle(const SystemMessage& message);

    void onApiOk(const SystemMessage& message);
    void onApiKo(const SystemMessage& message);
    void onRandomKey(const SystemMessage& message);
    void onLoginOk(const SystemMessage& message);
    void onLoginKo(const SystemMessage& message);
    void onRoomList(const SystemMessage& message);
    void onJoinOk(const SystemMessage& message);
    void onJoinKo(const SystemMessage& message);
    void onUserEntered(const SystemMessage& message);
    void onUserGone(const SystemMessage& message);
    void onUserVariables(const SystemMessage& message);
    void onRoomVariables(const SystemMessage& message);
    void onRoomAdded(const SystemMessage& message);
    void onRoomDeleted(const SystemMessage& message);
    void onPublicMessage(const SystemMessage& message);
    void onAdminMessage(const SystemMessage& message);

    TextSocket socket_;
    Timer connectTimeout_;
    Timer roomListDelay_;
    bool connected_ = false;
    Session session_;
    ResponseBound responseBound_;
};

} // namespace holdem::smartfox
