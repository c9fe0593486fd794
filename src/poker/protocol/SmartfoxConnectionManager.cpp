/*
 * Brings up the link in two steps: a successful connect asks for the random key, and only the
 * key's arrival emits `connected`. A failed connect leads to an attempt on the fallback port, and
 * a failure there to `connectFailed`.
 */
#include "poker/protocol/SmartfoxConnectionManager.h"

#include "platform/core/Settings.h"
#include "poker/protocol/ReplyDecoder.h"

#include <utility>

namespace holdem {

using smartfox::SmartFoxClient;

SmartfoxConnectionManager::SmartfoxConnectionManager(QString host, int port, QObject* parent)
    : QObject(parent), host_(std::move(host)), port_(port)
{
    // Set before any connect can be made, so the bound holds from the first reply on.
    smartfox_.setResponseBound(replyValueBound);
    QObject::connect(&smartfox_, &SmartFoxClient::connectionResult, this, &SmartfoxConnectionManager::onConnectHandler);
    QObject::connect(&smartfox_, &SmartFoxClient::randomKey, this, &SmartfoxConnectionManager::onRandomKeyHandler);
}

void SmartfoxConnectionManager::connect()
{
    smartfox_.connect(host_, port_);
}

void SmartfoxConnectionManager::sendXtMessage(const QString& extension, const QString& command, const Value& params)
{
    smartfox_.sendXtMessage(extension, command, params);
}

void SmartfoxConnectionManager::ignoreConnectResults()
{
    // The null method unhooks all of this object's slots from that one signal; the random key's
    // connection stays.
    QObject::disconnect(&smartfox_, &SmartFoxClient::connectionResult, this, nullptr);
}

void SmartfoxConnectionManager::onConnectHandler(bool success)
{
    if (success) {
        fallingBack_ = false;
        smartfox_.getRandomKey();
    } else if (fallingBack_) {
        emit connectFailed();
    } else {
        // Set before connecting again, because the second result comes back to this same handler
        // and must be told from the first.
        fallingBack_ = true;
        port_ = Settings::current().fallbackPort;
        connect();
    }
}

void SmartfoxConnectionManager::onRandomKeyHandler(const QString& key)
{
    // Stored before the signal, so that receivers can already use the key.
    key_ = key;
    emit connected();
}

} // namespace holdem
