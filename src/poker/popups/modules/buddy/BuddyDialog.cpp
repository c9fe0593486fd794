/*
 * Shows invites as a clipped column of rows that slides by whole pages, beside a fixed set of
 * buttons for the three visible slots. populate rebuilds the rows and returns to the first page;
 * turnPage moves the column and refreshes the buttons. A slot button finds its row through the
 * current page when it is clicked and sets that row's mark. Done collects the marks, Accept All
 * and Deny All override them, and both ways end in one answered signal.
 */
#include "poker/popups/modules/buddy/BuddyDialog.h"

#include "platform/scene/Shape.h"
#include "platform/scene/Text.h"
#include "platform/scene/Tween.h"
#include "poker/popups/modules/buddy/PageButton.h"
#include "toolkit/PokerButton.h"

namespace holdem {
namespace {

/// Right of the error popup, and above the table's controls.
constexpr QRectF kFrame{248, 28, 386, 362};
constexpr double kMargin = 15;
// The height is one page: three slots of 70. The window starts 5 left of the margin, and the list
// is moved 5 right inside it, so the rows still line up with the margin at 15 without touching the
// clip's edge.
constexpr QRectF kWindow{kMargin - 5, 80, 215, 210};
constexpr double kSlotPitch = 70;
constexpr double kAcceptX = 235;
constexpr double kDenyX = 306;
constexpr double kHeaderTop = 56;
constexpr double kFooterTop = 323;
constexpr QColor kFiller = rgb(0xCCCCCC);

} // namespace

BuddyDialog::BuddyDialog(const PopupStyleBox& styles)
{
    setPos(kFrame.topLeft());
    const double rowWidth = kFrame.width() - 2 * kMargin;
    add<Panel>(u"frame"_s, QRectF({}, kFrame.size()), Panel::Kind::Floating)
        ->setOutline(QPen(theme::kControlOutline, 1));
    add<Text>(u"title"_s, u"Buddy Requests"_s, styles.font1.sized(17).weighted(QFont::Bold),
              QRectF(kMargin, 0, rowWidth, 44));
    for (const double y : {44.0, kFooterTop - 12})
        add<Shape>(u"rule"_s, QRectF(kMargin, y, rowWidth, 1), theme::kOutline);

    addList();
    for (int slot = 0; slot < kSlots; ++slot)
        addSlotButtons(slot);
    addAnswerButtons();
}

Node* BuddyDialog::addButton(const QString& name, const QString& label, QPointF place, ButtonKind kind)
{
    auto* button = add<PokerButton>(name, PokerButton::Size::Medium, label,
                                    PokerButton::Options{.width = 65, .height = 20, .kind = kind});
    button->setPos(place);
    return button;
}

void BuddyDialog::addList()
{
    Node* listMask = add(u"listMask"_s);
    listMask->setPos(kWindow.topLeft());
    listMask->setClip(QRectF({}, kWindow.size()));
    listCont_ = listMask->add(u"listCont"_s);
    listCont_->setX(kMargin - kWindow.left());

    const double x = std::round(kWindow.center().x() - PageButton::kSize.width() / 2);
    pageUp_ = add<PageButton>(u"pageUp"_s, true, QPointF(x, kHeaderTop + 2));
    pageDown_ = add<PageButton>(u"pageDown"_s, false, QPointF(x, kWindow.bottom() - 3));
    // The step is in pages, and a negative one goes towards the start of the list.
    connect(pageUp_, &Node::clicked, this, [this] { turnPage(-1); });
    connect(pageDown_, &Node::clicked, this, [this] { turnPage(1); });
}

// The buttons belong to the dialog and not to the rows, so they stay in place while the list
// slides past them.
void BuddyDialog::addSlotButtons(int slot)
{
    const auto addMarker = [&](const QString& label, double x, ButtonKind kind, Mark mark) {
        // The first slot has no number: btnAccept, btnAccept2, btnAccept3.
        const QString name = u"btn"_s + label + (slot == 0 ? QString() : QString::number(slot + 1));
        Node* button = addButton(name, label, {x, kWindow.top() + slot * kSlotPitch + 20}, kind);
        connect(button, &Node::clicked, this, [this, slot, mark] {
            // Looked up at the click, because the same button serves another invite after each
            // page turn or populate.
            if (InviteListItem* row = rowAt(slot))
                row->setApproval(mark);
        });
        return button;
    };
    slotButtons_.at(slot) = {addMarker(u"Accept"_s, kAcceptX, ButtonKind::Call, Mark::Approve),
                             addMarker(u"Deny"_s, kDenyX, ButtonKind::Fold, Mark::Deny)};
}

void BuddyDialog::addAnswerButtons()
{
    connect(addButton(u"btnAcceptAll"_s, u"Accept All"_s, {kAcceptX, kHeaderTop}, ButtonKind::Plain), &Node::clicked,
            this, [this] { answer(Mark::Approve); });
    connect(addButton(u"btnDenyAll"_s, u"Deny All"_s, {kDenyX, kHeaderTop}, ButtonKind::Plain), &Node::clicked, this,
            [this] { answer(Mark::Deny); });
    connect(addButton(u"btnIgnoreAll"_s, u"Ignore All"_s, {kMargin, kFooterTop + 2}, ButtonKind::Plain), &Node::clicked,
            this, &BuddyDialog::ignoreAll);

    constexpr double kDoneWidth = 60;
    auto* btnDone = add<PokerButton>(u"btnDone"_s, PokerButton::Size::Large, u"Done"_s,
                                     PokerButton::Options{.width = kDoneWidth, .kind = ButtonKind::Gold});
    btnDone->setPos(kFrame.width() - kMargin - kDoneWidth, kFooterTop);
    // The empty optional lets each row answer by its own mark.
    connect(btnDone, &Node::clicked, this, [this] { answer({}); });
}

void BuddyDialog::populate(const QList<BuddyInvite>& invites)
{
    // The list node holds the rows and aInviteList_ merely points to them, so both are emptied
    // together; otherwise rowAt would hand out disposed rows.
    listCont_->disposeChildren();
    aInviteList_.clear();
    for (const BuddyInvite& invite : invites)
        aInviteList_.push_back(listCont_->add<InviteListItem>(u"row%1"_s.arg(aInviteList_.size()), invite));
    // Fillers round the children up to full pages, which pageCount relies on. Four invites get two
    // fillers, six children in all, thus two pages. No invites get no filler and give zero pages.
    while (listCont_->childCount() % kSlots != 0)
        listCont_->add<Shape>(u"filler"_s, InviteListItem::kRect, kFiller, theme::kControlRadius);
    for (Node* slot : listCont_->childNodes())
        slot->setY(listCont_->childIndex(slot) * kSlotPitch);

    onList_ = 0;
    tween(listCont_, {.y = 0}, {});
    updateButtons();
}

int BuddyDialog::pageCount() const
{
    return listCont_->childCount() / kSlots;
}

InviteListItem* BuddyDialog::rowAt(int slot) const
{
    // On page 1, slot 2 is index 5. With four invites that is past the end, so the slot holds a
    // filler and the result is null.
    const int index = onList_ * kSlots + slot;
    return index < std::ssize(aInviteList_) ? aInviteList_.at(index) : nullptr;
}

void BuddyDialog::turnPage(int step)
{
    // There is no range check here; updateButtons keeps the page in range by turning off the arrow
    // that would leave it.
    onList_ += step;
    tween(listCont_, {.y = -onList_ * kWindow.height()}, {.time = 0.5, .ease = Ease::InOutSine});
    updateButtons();
}

void BuddyDialog::updateButtons()
{
    pageUp_->setActive(onList_ > 0);
    // Written as a sum so that zero pages also leave the arrow inactive: 0 + 1 < 0 is false.
    pageDown_->setActive(onList_ + 1 < pageCount());
    for (int slot = 0; slot < kSlots; ++slot) {
        const bool filled = rowAt(slot) != nullptr;
        // Beside an empty slot the buttons stay in their place, half faded and out of reach.
        for (Node* button : slotButtons_.at(slot)) {
            button->setOpacity(filled ? 1 : 0.5);
            button->setPointerEnabled(filled);
            button->setFocusable(filled);
        }
    }
}

void BuddyDialog::answer(std::optional<Mark> forAll)
{
    QList<BuddyInvite> aApproved;
    QList<BuddyInvite> aDenied;
    for (const InviteListItem* row : aInviteList_) {
        // A row marked None or Ignore goes into neither list. The signal is sent even when both
        // lists stay empty.
        const Mark mark = forAll.value_or(row->approved());
        if (mark == Mark::Approve)
            aApproved.append(row->invite());
        else if (mark == Mark::Deny)
            aDenied.append(row->invite());
    }
    emit answered(aApproved, aDenied);
}

} // namespace holdem
