/*
 * Defines the logging categories with a critical threshold, which silences `qCInfo` lines until a
 * logging rule enables their category.
 */
#include "platform/core/Log.h"

namespace holdem {

Q_LOGGING_CATEGORY(logAssets, "holdem.assets", QtCriticalMsg)
Q_LOGGING_CATEGORY(logAudio, "holdem.audio", QtCriticalMsg)
Q_LOGGING_CATEGORY(logHttp, "holdem.http", QtCriticalMsg)
Q_LOGGING_CATEGORY(logProtocol, "holdem.protocol", QtCriticalMsg)
Q_LOGGING_CATEGORY(logSocket, "holdem.socket", QtCriticalMsg)
Q_LOGGING_CATEGORY(logStore, "holdem.store", QtCriticalMsg)

} // namespace holdem
