/*
 * Builds two lists of names, each complete once its constructor returns: one with rows that can be
 * clicked to mute a user, and one of plain text. A click on a mute row flips its mark and sends
 * the resulting action out as muteChanged(). Nothing here writes to the model or follows its
 * changes, so showing a changed room takes a new list.
 */
#include "poker/table/asset/UserLists.h"

#include "platform/scene/Art.h"
#include "platform/scene/Shape.h"
#include "platform/scene/Text.h"
#include "platform/scene/Tween.h"
#include "toolkit/format/StringUtility.h"

namespace holdem {
namespace {

constexpr QSizeF kRow{120, 20};
constexpr TextStyle kNameStyle{.size = 11, .color = rgb(0xFFFFFF)};

/// One row of the users' list.
class MuteUser : public Node {
public:
    // `blocked` has to match the model at the start, because swapCheck() only flips the row's own
    // copy.
    MuteUser(const QString& name, bool blocked) : blocked_(blocked)
    {
        auto* bg = add<Shape>(u"bg"_s, QRectF({}, kRow), rgb(0x444444));
        bg->setOpacity(0);
        connect(this, &Node::pointerEntered, bg,
                [bg] { tween(bg, {.alpha = 1}, {.time = 0.25, .ease = Ease::OutSine}); });
        connect(this, &Node::pointerLeft, bg, [bg] { tween(bg, {.alpha = 0}, {.time = 0.2, .ease = Ease::OutSine}); });

        auto* bubble = add<Art>(u"cBubble"_s, u"tableView/chat"_s);
        bubble->setPos(4, 3);
        mark_ = bubble->add<Art>(u"ciX"_s, u"tableView/chatMuted"_s);
        mark_->setPos(2, 2);
        mark_->setOpacity(blocked ? 1 : 0);
        // A name of 14 characters stays whole; a longer one becomes 11 characters and three dots,
        // which is 14 again.
        add<Text>(u"nameText"_s, name.size() > 14 ? name.left(11) + u"..."_s : name, kNameStyle, QRectF(22, 0, 95, 20));
        setHandCursor(true);
    }

    /// Flips the mark, and returns what that means for the muted list.
    MuteAction swapCheck()
    {
        blocked_ = !blocked_;
        tween(mark_, {.alpha = blocked_ ? 1 : 0}, {.time = 0.15, .ease = Ease::OutSine});
        return blocked_ ? MuteAction::Add : MuteAction::Remove;
    }

private:
    bool blocked_;
    Node* mark_;
};

} // namespace

MuteList::MuteList(const QString& title, const TableModel& model)
{
    // Five users give a height of 100, so the rows fill y -115 to -15.
    const double height = kRow.height() * static_cast<double>(model.aUsersInRoom.size());
    const QRectF block(-20, -height - 15, kRow.width(), height);
    // Added first and 25 units larger on each side, it catches clicks beside the rows while the
    // rows stay above it.
    connect(add<Shape>(u"skirt"_s, block.adjusted(-25, -25, 25, 25)), &Node::clicked, this, &MuteList::dismissed);
    connect(this, &Node::pointerLeft, this, &MuteList::dismissed);
    add<Shape>(u"backing"_s, block.adjusted(0, -20, 0, 0), rgb(0x000000), 5.5);
    add<Text>(u"title"_s, title, kNameStyle.sized(13), QRectF(-16, block.top() - 19, 114, 19), Text::Overflow::Shrink);

    QPointF place = block.topLeft();
    for (const QString& qid : model.aUsersInRoom) {
        auto* row = add<MuteUser>(u"row"_s, qid, model.isUserMuted(qid));
        row->setPos(place);
        place.ry() += kRow.height();
        // The id is captured by value, so the row keeps it even if the model's list changes.
        connect(row, &Node::clicked, this, [this, row, qid] { emit muteChanged(qid, row->swapCheck()); });
    }
}

WaitList::WaitList(const QStringList& names)
{
    // The rectangle is made once for the whole loop and moves down after each name: y 80, 100,
    // 120.
    for (QRectF row(40, 80, 60, kRow.height()); const QString& name : names) {
        add<Text>(u"nameText"_s, StringUtility::LimitString(8, name, u"..."_s), kNameStyle.sized(8), row);
        row.translate(0, kRow.height());
    }
}

} // namespace holdem
