#include "login/account/MenuSession.h"

#include "platform/core/Log.h"
#include "platform/smartfox/SmartFoxClient.h"

#include <algorithm>

namespace holdem::login {

using smartfox::SmartFoxClient;

void MenuSession::smartConnect(const ServerEntry& server, const QString& login, const QString& pass)
{
    stopWatching();
    for (auto* earlier : findChildren<SmartFoxClient*>()) {
        if (earlier->isConnected())
            earlier->forgetOtherRooms();
        else
            delete earlier;
    }

    auto* client = sfs_ = new SmartFoxClient(this);
    connect(client, &SmartFoxClient::connectionResult, this, [=, this](bool success) {
        if (success)
            client->login(server.zone, login, pass);
        else
            fail();
    });
    listen(client);
    joining_.startOnce(kJoinTimeout, [this] {
        qCInfo(logProtocol) << "the menu session did not reach its room in time";
        emit failed();
    });
    client->connect(server.ip, toPort(server.port));
}

void MenuSession::listen(SmartFoxClient* client)
{
    watch_ = connect(client, &SmartFoxClient::connectionLost, this, [this] {
        joining_.stop();
        emit lost();
    });
    connect(client, &SmartFoxClient::loginResult, this, [this](bool success) {
        if (!success)
            fail();
    });
    connect(client, &SmartFoxClient::roomListUpdated, this, [this, client] {
        if (client == sfs_)
            client->joinRoom(u"Lobby"_s);
    });
    connect(client, &SmartFoxClient::joinFailed, this, &MenuSession::fail);
    connect(client, &SmartFoxClient::roomJoined, this, [this, client] {
        if (client != sfs_)
            return;
        joining_.stop();
        emit joined();
    });
    connect(client, &SmartFoxClient::extensionResponse, this, [this](const Value& data, smartfox::ResponseForm form) {
        const auto handler = routes_.value(data["_cmd"].toText());
        if (handler && form == smartfox::ResponseForm::Xml)
            handler(data);
    });
}

void MenuSession::fail()
{
    // A repeated join may be refused without harm: the session is in the room already.
    if (!joining_.isRunning())
        return;
    qCInfo(logProtocol) << "the menu session was refused";
    joining_.stop();
    stopWatching();
    emit failed();
}

bool MenuSession::isInLobby() const
{
    return sfs_ && sfs_->isConnected() && sfs_->activeRoomId() != smartfox::kNoRoom;
}

void MenuSession::stopWatching()
{
    disconnect(watch_);
}

void MenuSession::close()
{
    stopWatching();
    joining_.stop();
    for (auto* client : findChildren<SmartFoxClient*>())
        client->disconnect();
}

void MenuSession::send(const QString& command, const Value& params)
{
    if (sfs_)
        sfs_->sendXtMessage(u"menu_ext"_s, command, params);
}

void MenuSession::sendAdding(const QString& command, std::initializer_list<Value::Field> fields)
{
    Value params = param_;
    for (const auto& [key, value] : fields) {
        params.set(key, value);
        param_.set(key, "");
    }
    send(command, params);
}

bool isTrue(const Value& flag)
{
    return flag.toNumber() == 1 || flag.toText() == u"true";
}

int announcedCount(const Value& reply, QAnyStringView key)
{
    return std::clamp(reply[key].toWhole(), 0, int(reply.size() + std::ssize(reply.fields())));
}

} // namespace holdem::login
