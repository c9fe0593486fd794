/*
 * Builds a tabbed sheet with a scrolling list of contacts and reports the player's choices through
 * signals. The constructor lays out the sheet, the list and the buttons, and populate() then turns
 * the model's contacts into rows, whose clicks go to pick(). The pick is kept as an id, not as a
 * row or a contact, so the rows can be thrown away and rebuilt. join() looks that id up in the
 * model again before it emits the contact.
 */
#include "poker/table/asset/JoinUserPanel.h"

#include "platform/scene/Shape.h"
#include "platform/scene/Text.h"
#include "poker/table/asset/ChatScrollSkin.h"
#include "toolkit/PokerButton.h"
#include "toolkit/scroll/ScrollSystem.h"

namespace holdem {
namespace {

constexpr QRect kList{6, 22, 220, 120};
constexpr QRectF kRow{0, 0, 220, 14};
constexpr double kRowPitch = 16;
constexpr TextStyle kRowStyle{.size = 10, .color = theme::kInk};

/// One contact: the name, and in brackets where the contact is.
class JoinUserListItem : public Node {
public:
    JoinUserListItem(const UserPresence& contact, bool showRelationship)
        : backing_(add<Shape>(u"backing"_s, kRow, rgb(0x00FF00, 0.5)))
    {
        // A room "Table 4" and a relationship "Cousin" give "Table 4, Cousin" when relationships
        // are shown, and "Table 4" when they are not.
        const QString place =
            showRelationship ? contact.sRoomDesc + u", "_s + contact.sRelationship : contact.sRoomDesc;
        // The text ends at x 200 of the row's 220, because the scroller's view is 18 units
        // narrower than the list.
        add<Text>(u"text"_s, QString(), kRowStyle, kRow.adjusted(3, 0, -20, 0))
            ->setRuns({{contact.sFirstName + u' ' + contact.sLastName, kRowStyle},
                       {u" ("_s + place + u')', kRowStyle.colored(rgb(0x666666))}});
        selector(false);
    }

    void selector(bool selected)
    {
        backing_->setOpacity(selected ? 1 : 0);
        setHandCursor(!selected);
    }

private:
    Node* backing_;
};

} // namespace

JoinUserPanel::JoinUserPanel(const TableModel& model, JoinList list) : model_(model), list_(list)
{
    buildBack();
    add<Shape>(u"listBG"_s, kList, rgb(0xFFFFFF), 0, QPen(rgb(0x666666)));
    const ScrollSystem::Options options{.padX = 4, .horizontal = false, .unitLine = 10, .unitPage = 60};
    scroller_ = add<ScrollSystem>(u"scroller"_s, std::make_unique<Node>(), kList.width() - 18, kList.height() - 2,
                                  options, chatScrollSkin());
    scroller_->setPos(7, 23);

    const auto addButton = [this](const QString& name, const QString& label, double x, auto action) {
        auto* button = add<PokerButton>(name, PokerButton::Size::Small, label, PokerButton::Options{.width = 60});
        button->setPos(x, 148);
        connect(button, &Node::clicked, this, action);
        return button;
    };
    refreshButton_ = addButton(u"refreshButton"_s, u"REFRESH"_s, 10, &JoinUserPanel::refreshPressed);
    joinButton_ = addButton(u"joinButton"_s, u"JOIN USER"_s, 85, &JoinUserPanel::join);
    // There is no pick yet; pick() turns the button on.
    joinButton_->setActivity(false);
    addButton(u"closerButton"_s, u"CLOSE"_s, 160, &JoinUserPanel::closePressed);
}

/// A sheet with a tab, which the friends have on the left and the networks on the right.
void JoinUserPanel::buildBack()
{
    const bool friends = list_ == JoinList::Friends;
    const QRectF tab(friends ? 0 : 105, 0, 100, 17);
    // The tab runs on for 14 units beneath the sheet, which hides its rounded lower corners and
    // makes the two look like one piece.
    Node* back = add(u"back"_s);
    back->add<Shape>({}, tab.adjusted(0, 0, 0, 14), theme::kPaper, theme::kCardRadius);
    back->add<Shape>({}, QRectF(0, tab.bottom(), 232, 149), theme::kPaper, theme::kCardRadius);
    back->setShadow(Shadow{.alpha = 0.66, .blur = 7, .distance = 1});
    add<Text>(u"title"_s, friends ? u"My Friends"_s : u"Networks"_s,
              theme::kStrong.sized(12).colored(rgb(0x111111)).centered(), tab.translated(0, 1));

    Node* hitSpot = add<Shape>(u"hitSpot"_s, tab);
    hitSpot->setHandCursor(true);
    connect(hitSpot, &Node::clicked, this, &JoinUserPanel::tabClicked);
}

void JoinUserPanel::populate()
{
    Node& rows = *scroller_->contents();
    rows.disposeChildren();
    for (const UserPresence& contact : model_.joinList(list_)) {
        auto* row = rows.add<JoinUserListItem>(u"row"_s, contact, list_ == JoinList::Networks);
        // The new row is already counted, hence the minus one: the first row stands at 0, the
        // third at 32.
        row->setY(kRowPitch * (rows.childCount() - 1));
        // The id is captured by value, so the row does not depend on the model's list staying as
        // it was.
        connect(row, &Node::clicked, this, [this, row, qid = contact.sQid] { pick(*row, qid); });
    }
    scroller_->updater(false, false);
}

void JoinUserPanel::showRefreshButton(bool shown)
{
    refreshButton_->setVisible(shown);
}

void JoinUserPanel::pick(const Node& row, const QString& qid)
{
    // The cast is unchecked and relies on populate() putting nothing but JoinUserListItem into the
    // contents.
    for (Node* each : scroller_->contents()->childNodes())
        static_cast<JoinUserListItem*>(each)->selector(each == &row);
    sSelectedQid_ = qid;
    joinButton_->setActivity(true);
}

void JoinUserPanel::join()
{
    const auto& contacts = model_.joinList(list_);
    // The list may have changed since the pick. If the contact is gone, the press does nothing.
    const auto picked = std::ranges::find(contacts, sSelectedQid_, &UserPresence::sQid);
    if (joinButton_->bActive() && picked != contacts.end())
        emit joinPressed(UserPresence(*picked)); // a copy: joining ends this table and its lists
}

} // namespace holdem
