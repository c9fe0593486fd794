/*
 * Shows at most one text for a seat, named by the seat's number so that it can be found again; a
 * new word first disposes the old one.
 */
#include "poker/table/view/StatusController.h"

#include "platform/scene/Text.h"
#include "poker/table/view/ChickletController.h"
#include "poker/table/view/TableLayout.h"

namespace holdem {

StatusController::~StatusController()
{
    cont_.disposeChildren();
}

void StatusController::setPlayerAction(int seat, const QString& action)
{
    // The action "hand" becomes "Hand" without a lookup, and showBubble then displays it as
    // WINNER. Other keywords need a match in actionWord.
    if (const auto word = action == u"hand" ? u"Hand"_s : actionWord(langs_, action))
        showBubble(seat, *word);
}

void StatusController::showBubble(int seat, const QString& text)
{
    if (seat == kNoSeat)
        return;
    killBubbleBySit(seat);
    const QPointF middle = table_layout::kSeats[seat].anchor + QPointF(0, 48);
    cont_.add<Text>(QString::number(seat), text == u"Hand" ? u"WINNER"_s : text,
                    theme::kStrong.sized(14).colored(rgb(0xBBE9FF)).centered(),
                    QRectF(middle - QPointF(42.5, 9), QSizeF(85, 18)));
}

void StatusController::killBubbleBySit(int seat)
{
    if (Node* bubble = cont_.childNamed(QString::number(seat)))
        bubble->dispose();
}

} // namespace holdem
