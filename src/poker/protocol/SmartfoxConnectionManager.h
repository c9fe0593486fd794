#pragma once

#include "platform/smartfox/SmartFoxClient.h"

#include <QObject>
#include <QString>

namespace holdem {

/// A link to the game server: connects, tries the fallback port once if that fails, and obtains the connection key.
class SmartfoxConnectionManager : public QObject {
    Q_OBJECT

public:
    SmartfoxConnectionManager(QString host, int port, QObject* parent = nullptr);

    /// Returns at once; `connected` or `connectFailed` follows.
    void connect();
    /// The loss of an open connection is reported once, inside the call.
    void disconnect() { smartfox_.disconnect(); }
    bool isConnected() const { return smartfox_.isConnected(); }

    /// The target of the next `connect()`. After a fallback the port stays the fallback port until it is set.
    void setHost(const QString& host) { host_ = host; }
    void setPort(int port) { port_ = port; }
    const QString& host() const { return host_; }
    int port() const { return port_; }

    /// Asks for the game server's own list of rooms.
    void getRoomList() { smartfox_.getRoomList(); }
    void autoJoin() { smartfox_.autoJoin(); }
    void sendXtMessage(const QString& extension, const QString& command, const Value& params);

signals:
    /// The connection is open and its key has arrived.
    void connected();
    void connectFailed();

protected:
    smartfox::SmartFoxClient& client() { return smartfox_; }
    /// Empty until the first key arrives; a lost connection's key stays until the next one's replaces it.
    const QString& key() const { return key_; }
    /// From now on the outcome of a connect is ignored.
    void ignoreConnectResults();

private:
    void onConnectHandler(bool success);
    void onRandomKeyHandler(const QString& key);

    smartfox::SmartFoxClient smartfox_;
    QString host_;
    int port_;
    QString key_;
    bool fallingBack_ = false;
};

} // namespace holdem
