#pragma once

#include "platform/core/Timer.h"
#include "platform/scene/Node.h"

#include <QHash>
#include <QStringList>

namespace holdem {

class TextScrollSystem;

/// A scrolling log that holds its latest 200 pieces of markup and, while it stands at its end, follows the newest.
/// What is added shows once the current turn of the event loop is over.
class ChatWindow : public Node {
    Q_OBJECT

signals:
    /// A name was clicked.
    void chatNamePressed(const QString& qid);

protected:
    /// `separator` goes between the pieces.
    ChatWindow(const QRect& scroller, QString separator);

    void append(const QStringList& pieces);

private:
    void showLines();
    void moveHandle();

    TextScrollSystem* scroller_;
    QString separator_;
    QStringList textAreaLines_;
    bool showAwaited_ = false; ///< lines were added in this turn of the event loop
};

/// The players' log. A sender who floods it is left out from then on.
class PlayerChatWindow : public ChatWindow {
public:
    explicit PlayerChatWindow(QSize size);

    /// `color` is that of the sender's name, as 0xRRGGBB.
    void addChatMessage(const QString& qid, const QString& name, const QString& text, unsigned color);

private:
    struct FloodRecord {
        qsizetype msgsInPeriod = 0;
        qsizetype charsInPeriod = 0;
        bool mute = false;
    };

    /// Counts a line of that sender; false when the sender is muted.
    bool admit(const QString& name, qsizetype length);

    QHash<QString, FloodRecord> msgsRecord_;
    Timer periodTimer_;
};

/// The dealer's log. The table shows none.
class DealerChatWindow : public ChatWindow {
public:
    explicit DealerChatWindow(QSize size);

    void addDealerMessage(const QString& markup) { append({markup}); }
};

} // namespace holdem
