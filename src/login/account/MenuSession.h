#pragma once

#include "login/site/Configuration.h"
#include "platform/core/Literals.h"
#include "platform/core/Timer.h"
#include "platform/core/Value.h"

#include <QObject>

#include <functional>

namespace holdem::smartfox {
class SmartFoxClient;
}

namespace holdem::login {

/// The account menu's own connection to the game server: it joins the room "Lobby", sends requests to the extension
/// "menu_ext", and hands each reply to the feature that has asked for its `_cmd`.
class MenuSession : public QObject {
    Q_OBJECT

public:
    /// How long a server may take from the connect to the join.
    static constexpr Milliseconds kJoinTimeout = 30s;

    template <class Feature>
    void route(const QString& reply, Feature* feature, void (Feature::*handler)(const Value&))
    {
        routes_.insert(reply, std::bind_front(handler, feature));
    }

    /// Starts a new session. An earlier one stays open and is still heard, but nothing more is sent through it.
    void smartConnect(const ServerEntry& server, const QString& login, const QString& pass);
    bool isInLobby() const;
    /// From now on the loss of the current connection goes unreported.
    void stopWatching();
    /// Ends every session without a report.
    void close();

    /// Sends the parameter record that most requests share.
    void send(const QString& command) { send(command, param_); }
    void send(const QString& command, const Value& params);
    /// Sends the shared record with further fields, which stay in it afterwards as empty texts.
    void sendAdding(const QString& command, std::initializer_list<Value::Field> fields);

signals:
    /// At every join, and the server's every room list leads to one.
    void joined();
    /// The session did not get as far as the room.
    void failed();
    void lost();

private:
    void listen(smartfox::SmartFoxClient* client);
    void fail();

    smartfox::SmartFoxClient* sfs_ = nullptr; ///< the newest of the children
    QMetaObject::Connection watch_;
    Timer joining_; ///< runs until the current session has joined
    Value param_ = Value::object();
    QHash<QString, std::function<void(const Value&)>> routes_;
};

/// Whether a reply's flag is set. A text never counts by its mere presence: "false" must not read as a success.
bool isTrue(const Value& flag);

/// The count that a reply announces under `key`, cut to what the reply can hold.
int announcedCount(const Value& reply, QAnyStringView key);

} // namespace holdem::login
