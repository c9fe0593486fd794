#pragma once

#include "platform/core/Literals.h"
#include "platform/smartfox/Codec.h"
#include "platform/smartfox/TextSocket.h"

#include <QPointer>
#include <QTcpServer>

#include <functional>

namespace holdem {

/// A scripted game server on a loopback port. By itself it answers the handshake, the key request, the login (with
/// an unasked room list), room-list requests and joins, and echoes chat. Extension requests are only recorded, unless
/// `answer` says otherwise. It takes any number of clients; what a test pushes goes to the newest.
///
///     server.answer("cekUserLogin", Value::object({{"_cmd", "cekLog"}, {"points", 5000}}));
///     const Value sit = server.take("sit").params;
///     server.push(Value::list({"fold", 3, 4}));
class FakeGameServer : public QObject {
public:
    using Request = smartfox::ExtensionRequest;

    struct Login {
        QString zone;
        QString name;
        QString password;
    };

    static constexpr int kLobbyRoom = 1000; ///< "Texas room", on server 1
    static constexpr int kMenuRoom = 1001;  ///< "Lobby"
    static constexpr int kUserId = 7;

    /// A loopback port on which nothing listens.
    static int closedPort();

    FakeGameServer();

    QString host() const { return u"127.0.0.1"_s; }
    int port() const { return listener_.serverPort(); }
    /// The connections that are open now.
    int connectionCount() const;

    /// Answers every request with that command, from now on.
    void answer(const QString& command, const Value& response);
    void onRequest(const QString& command, std::function<void(const Request&)> handler);

    /// Waits for a request with that command and takes the oldest out of `requests`. Fails the test if none comes.
    Request take(const QString& command);
    /// The commands of `requests`, in order.
    QStringList commands() const;

    /// Sends an extension response in the XML form.
    void push(const Value& response);
    /// Sends a frame as it stands, adding only the zero byte.
    void pushFrame(const QString& frame);
    /// Moves the user, as a server-side join does. A room that is not listed yet is made first.
    void moveUser(const QString& roomName);
    /// Lets another user enter the room and say something.
    void say(const QString& name, const QString& fullName, const QString& text);
    void dropConnection();

    /// Handles events until both ends have read all that was sent, and all that it led to.
    void settle();

    // What the server says. A table's room "TXH" + n has the id n, for the tables 1 to 9.
    QString key = u"K1"_s;
    QList<smartfox::Room> rooms;
    QString fullName = u"Ann Lee"_s; ///< The user's variable "fullname".
    QString loginError;              ///< Not empty: logins are refused with it.
    QString joinError;               ///< Not empty: joins are refused with it.
    bool silent = false;             ///< Answers nothing by itself, not even the handshake.

    // What it has heard, from all its clients.
    QStringList frames;
    QList<Login> logins;
    QList<Request> requests;
    QStringList chat;

private:
    void accept();
    void receive(const QString& text);
    void handle(const smartfox::SystemMessage& message);
    void logIn(const smartfox::XmlElement& login);
    void sendRoomList();
    void join(int room);
    void sendChat(int user, const QString& text);
    void sendSystem(QStringView action, const QString& content = {}, int room = 0);

    QTcpServer listener_;
    QPointer<smartfox::TextSocket> newest_;
    QPointer<smartfox::TextSocket> asking_; ///< While a frame is handled, answers go to its sender.
    QHash<QString, std::function<void(const Request&)>> handlers_;
    int nextUserId_ = kUserId + 1;
    int traffic_ = 0;
};

} // namespace holdem
