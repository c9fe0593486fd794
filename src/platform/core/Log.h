#pragma once

// Logging categories. All are off until asked for, e.g. with QT_LOGGING_RULES="holdem.*=true".
// A log line names what happened and never carries a payload: no password, credential, key, join value or query.

#include <QLoggingCategory>

namespace holdem {

Q_DECLARE_LOGGING_CATEGORY(logAssets)
Q_DECLARE_LOGGING_CATEGORY(logAudio)
Q_DECLARE_LOGGING_CATEGORY(logHttp)
Q_DECLARE_LOGGING_CATEGORY(logProtocol)
Q_DECLARE_LOGGING_CATEGORY(logSocket)
Q_DECLARE_LOGGING_CATEGORY(logStore)

} // namespace holdem
