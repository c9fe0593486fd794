/*
 * Takes over Qt's process-wide message handler and filter rules while an instance lives, and
 * gathers the messages in one static string.
 */
#pragma once

#include <QLoggingCategory>
#include <QString>

namespace holdem {

/// Collects every log line of the program while it lives.
class LogRecorder {
public:
    LogRecorder()
    {
        lines.clear();
        QLoggingCategory::setFilterRules("holdem.*=true");
        // Qt takes a plain function pointer, so the lambda cannot capture and `lines` has to be
        // static. Messages are joined without a break between them.
        before_ =
            qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& line) { lines += line; });
    }
    ~LogRecorder()
    {
        // The former handler comes back first, so nothing is recorded after this.
        qInstallMessageHandler(before_);
        QLoggingCategory::setFilterRules({});
    }
    LogRecorder(const LogRecorder&) = delete;
    LogRecorder& operator=(const LogRecorder&) = delete;

    static inline QString lines;

private:
    QtMessageHandler before_;
};

} // namespace holdem
