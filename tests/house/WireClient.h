#pragma once

#include "house/House.h"
#include "platform/smartfox/SmartFoxClient.h"
#include "support/Environment.h"

#include <gmock/gmock.h>

namespace holdem::house {

/// A bare client of the game server that notes all it receives.
class WireClient {
public:
    /// Connects, logs in and joins the lobby; `problem` says if it could not.
    WireClient(House& house, const QString& name, const QString& credential = {});

    /// Sends a request with the key and the join value, and returns the answers that came since the last call.
    QStringList send(const char* command, Value params = Value::object(), const char* extension = "txh_ext");
    /// What has come since the last call, one line each: a list without its room id, or the name of an object.
    QStringList received();
    /// The last message of a command.
    Value last(const char* command) const { return last_.value(QLatin1String(command)); }

    QStringList join(int table, const char* password = "");
    QStringList sit(int seat, const Value& buyIn)
    {
        return send("sit", Value::object({{"sitNo", seat}, {"buyIn", buyIn}}));
    }
    QStringList act(const char* action, Chips chips);

    smartfox::SmartFoxClient client;
    QString key;
    QString problem;

private:
    QStringList lines_;
    QHash<QString, Value> last_;
    int keysReceived_ = 0;
};

} // namespace holdem::house
