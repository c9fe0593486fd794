#include "poker/table/asset/ChatWindow.h"

#include "platform/core/Convert.h"
#include "platform/scene/Text.h"
#include "toolkit/scroll/TextScrollSystem.h"

namespace holdem {
namespace {

constexpr qsizetype kCharsPerPiece = 29;
constexpr qsizetype kMostPieces = 200;
constexpr Milliseconds kFloodPeriod = 60s;
constexpr qsizetype kMostMessagesInPeriod = 20;
constexpr qsizetype kMostCharsInPeriod = 2000;
/// From here on along its track, the handle counts as standing at the end.
constexpr double kNearTheEnd = 0.95;
/// The most characters of a sender's name that the log shows; a longer name ends in "…".
constexpr qsizetype kMostNameChars = 48;
// The log shows its newest line at its end, and its text lays out only its first characters: all its pieces, each
// with a name, its ": " and a line's end, must stay within them, or one peer's long name would hide every newer line.
static_assert(kMostPieces * (kMostNameChars + 2 + kCharsPerPiece + 1) <= Text::kMostCharacters);

/// Cuts a text into pieces of 29 characters, never between the halves of a surrogate pair.
QStringList cutIntoPieces(QStringView text)
{
    QStringList pieces;
    while (!text.isEmpty()) {
        qsizetype length = std::min(text.size(), kCharsPerPiece);
        if (length < text.size() && text[length].isLowSurrogate())
            ++length;
        pieces.append(text.first(length).toString());
        text = text.sliced(length);
    }
    return pieces;
}

} // namespace

ChatWindow::ChatWindow(const QRect& scroller, QString separator) : separator_(std::move(separator))
{
    auto textArea =
        std::make_unique<Text>(QString(), TextStyle{.size = 11, .color = theme::kInk, .leading = 2},
                               QRectF(10, 5, scroller.width() - 15, scroller.height() - 5), Text::Overflow::Wrap);
    textArea->setObjectName(u"textArea"_s);
    textArea->setSelectable(true);
    connect(textArea.get(), &Text::linkActivated, this, &ChatWindow::chatNamePressed);
    connect(textArea.get(), &Text::scrolled, this, &ChatWindow::moveHandle);
    scroller_ = add<TextScrollSystem>(u"scroller"_s, std::move(textArea), scroller.width(), scroller.height(),
                                      TextScrollSystem::Options{.padX = 9});
    scroller_->setPos(scroller.topLeft());
}

void ChatWindow::append(const QStringList& pieces)
{
    textAreaLines_.append(pieces);
    textAreaLines_.remove(0, std::max<qsizetype>(textAreaLines_.size() - kMostPieces, 0));
    // Laying out the whole log takes milliseconds, and a burst from many senders brings dozens of lines in one turn
    // of the event loop: they are shown together, at its end.
    if (!std::exchange(showAwaited_, true))
        QMetaObject::invokeMethod(this, &ChatWindow::showLines, Qt::QueuedConnection);
}

void ChatWindow::showLines()
{
    showAwaited_ = false;
    Text& textArea = *scroller_->contents();
    const bool atEnd =
        textArea.scrollLine() == textArea.maxScrollLine() || scroller_->getVertHandlePlace() > kNearTheEnd;
    textArea.setMarkup(textAreaLines_.join(separator_));
    scroller_->updater(atEnd && !scroller_->bMouseDown());
    moveHandle();
}

void ChatWindow::moveHandle()
{
    if (!scroller_->bMouseDown())
        scroller_->vAdjustHandle(false);
}

PlayerChatWindow::PlayerChatWindow(QSize size) : ChatWindow({10, 5, size.width() - 20, size.height() - 5}, {})
{
    periodTimer_.startRepeating(kFloodPeriod, [this] {
        for (FloodRecord& record : msgsRecord_)
            record.msgsInPeriod = record.charsInPeriod = 0;
    });
}

bool PlayerChatWindow::admit(const QString& name, qsizetype length)
{
    const bool known = msgsRecord_.contains(name);
    FloodRecord& record = msgsRecord_[name];
    ++record.msgsInPeriod;
    record.charsInPeriod += length;
    if (known && (record.msgsInPeriod >= kMostMessagesInPeriod || record.charsInPeriod >= kMostCharsInPeriod))
        record.mute = true;
    return !record.mute;
}

void PlayerChatWindow::addChatMessage(const QString& qid, const QString& name, const QString& text, unsigned color)
{
    if (!admit(name, text.size()) || text.isEmpty())
        return;
    QString sender = u"<font face='Verdana Bold' color='#%1'><a href='event:%2'>%3:</a> </font>"_s.arg(
        QString::number(color, 16), escapeMarkup(qid), escapeMarkup(shortened(name, kMostNameChars)));
    QStringList pieces = cutIntoPieces(text);
    for (QString& piece : pieces)
        piece = std::exchange(sender, {}) + escapeMarkup(piece);
    pieces.last() += u"<br/>"_s;
    append(pieces);
}

DealerChatWindow::DealerChatWindow(QSize size) : ChatWindow({0, 18, size.width() - 20, size.height() - 18}, u"<br/>"_s)
{
}

} // namespace holdem
