#include "WireClient.h"

namespace holdem::house {

using smartfox::SmartFoxClient;

WireClient::WireClient(House& house, const QString& name, const QString& credential)
{
    QObject::connect(&client, &SmartFoxClient::connectionResult, [&] {
        client.login(house.zoneName(), name, credential.isEmpty() ? house.account(name).credential : credential);
    });
    QObject::connect(&client, &SmartFoxClient::loginResult, [this](bool, const QString& error) { problem = error; });
    QObject::connect(&client, &SmartFoxClient::roomListUpdated, [this] { client.joinRoom(u"Texas room"_s); });
    QObject::connect(&client, &SmartFoxClient::randomKey, [this](const QString& text) {
        if (keysReceived_++ == 0)
            key = text;
    });
    QObject::connect(&client, &SmartFoxClient::roomJoined,
                     [this](const smartfox::Room& room) { lines_ << u"joined "_s + room.name; });
    QObject::connect(&client, &SmartFoxClient::joinFailed, [this] { lines_ << u"not joined"_s; });
    QObject::connect(&client, &SmartFoxClient::publicMessage,
                     [this](const smartfox::RoomUser& user, const QString& text) {
                         lines_ << user.variables[u"fullname"_s].toText() + u": "_s + text;
                     });
    QObject::connect(&client, &SmartFoxClient::extensionResponse, [this](const Value& data) {
        const QString command = (data["_cmd"].isPresent() ? data["_cmd"] : data[0]).toText();
        last_[command] = data;
        lines_ << (QStringList{command} + data.toTexts().mid(2)).join(u' ');
    });

    client.connect(u"127.0.0.1"_s, house.gamePort());
    EXPECT_TRUE(waitUntil([this] { return !lines_.isEmpty() || !problem.isEmpty(); }));
    received();
    send("cekUserLogin");
}

QStringList WireClient::received()
{
    // The server answers in order, so the key arrives after all that was sent before.
    const int before = keysReceived_;
    client.getRandomKey();
    EXPECT_TRUE(waitUntil([&] { return keysReceived_ > before; }));
    return std::exchange(lines_, {});
}

QStringList WireClient::send(const char* command, Value params, const char* extension)
{
    client.sendXtMessage(extension, command, params.set("key", key).set("jt", last("cekLog")["_jt"]));
    return received();
}

QStringList WireClient::join(int table, const char* password)
{
    const QStringList answer = send("superJoin", Value::object({{"roomId", table}, {"pass", password}}));
    return answer.value(0).startsWith(u"joined TXH") ? answer + send("replayState") : answer;
}

QStringList WireClient::act(const char* action, Chips chips)
{
    return send("act", Value::object({{"action", action}, {"chips", chips}}));
}

} // namespace holdem::house
