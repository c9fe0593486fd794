/*
 * Runs the profile popup as a set of views in one content area, of which display shows one and
 * hides the one before. Choosing a tab cancels the page still on its way, shows the loading view,
 * asks for a web page if the tab has one, and raises an event so that listeners can hand in the
 * rest. Answers come back through requestPage, which drops those for another player. Some views
 * are kept and refilled, while those passed to displayOnce are replaced each time.
 */
#include "poker/popups/modules/profile/ProfilePanel.h"

#include "platform/controls/Spinner.h"
#include "platform/scene/Clip.h"
#include "platform/scene/Shape.h"
#include "poker/popups/modules/profile/AchievementsView.h"
#include "poker/popups/modules/profile/ItemsView.h"
#include "poker/popups/modules/profile/OverviewView.h"
#include "poker/popups/modules/profile/ProfileCollectionsView.h"
#include "poker/popups/modules/profile/ProfileLook.h"
#include "toolkit/CountIndicator.h"
#include "toolkit/draw/Box.h"

namespace holdem {
namespace {

using profile::kSheet;

constexpr QRectF kFirstTab{40, 55, 104, 30};
// Puts neighbouring tabs 95 apart, so they start at x = 40, 135, 230 and so on.
constexpr double kTabOverlap = 9;
constexpr double kFrameWidth = 5;

} // namespace

template <class View, class... Arguments>
View* ProfilePanel::addView(const QString& name, Arguments&&... arguments)
{
    View* view = contentArea_->add<View>(name, std::forward<Arguments>(arguments)...);
    // Each view has the sheet's corner as its origin and stays hidden until display shows it.
    view->setPos(kSheet.topLeft());
    view->hide();
    return view;
}

ProfilePanel::ProfilePanel(const PopupStyleBox& styles)
{
    // The popup begins with its tab row, and so ends above the table's controls.
    const QPointF lift(0, -kFirstTab.top());
    // The sheet and frame lie directly in the popup, so they are shifted by hand: the sheet's top
    // goes from 85 to 30 and the frame's top comes to -8. What lies in contentArea_ keeps the
    // unshifted coordinates, as that node carries the shift itself.
    const QRectF sheet = kSheet.translated(lift);
    const QRectF frame = sheet.adjusted(-kFrameWidth, -kFirstTab.height() - 8, kFrameWidth, kFrameWidth);
    add<Panel>(u"frame"_s, frame, Panel::Kind::Floating)->setOutline(QPen(theme::kControlOutline, 1));
    add<Text>(u"title"_s, u"Player Profile"_s, theme::kHeading.aligned(Align::Right),
              QRectF(0, frame.top(), sheet.right() - 12, sheet.top() - frame.top()));
    add<Shape>(u"sheet"_s, sheet, theme::kPaper, theme::kControlRadius);
    contentArea_ = add(u"contentArea"_s);
    contentArea_->setPos(lift);

    addTab(u"Items"_s, styles.font1.weighted(QFont::Bold).centered());

    loadingView_ = addView<Node>(u"LoadingView"_s);
    const QPointF middle(kSheet.width() / 2, kSheet.height() / 2 - 12);
    loadingView_->add<Spinner>(u"spinner"_s)->setPos(middle);
    loadingView_->add<Text>(u"label"_s, u"Loading…"_s, profile::kNote.centered())->setPos(middle + QPointF(0, 24));
    // Made here and not on first use, because display calls it whenever another view is shown.
    itemsView_ = addView<ItemsView>(u"ItemsView"_s);
}

// The order of calls matters: the first tab added answers to the ProfilePanelTab of value 0, the
// next to 1, and so on.
void ProfilePanel::addTab(const QString& name, const TextStyle& style)
{
    constexpr ComplexBox::Form kForm{.type = ComplexBox::Form::Type::Complex, .ul = 8, .ur = 8};
    auto* tab = contentArea_->add<Clip>(u"tab"_s + name);
    // The first frame is the selected look and the second the unselected one; selectTab picks them
    // by the numbers 1 and 2.
    for (const auto& [fill, ink] : {std::pair{theme::kPaper, theme::kInk}, {theme::kControl, theme::kText}}) {
        tab->addFrame<ComplexBox>({}, kFirstTab.width(), kFirstTab.height(), fill, kForm)
            ->add<Text>(u"label"_s, name, style.colored(ink), QRectF({}, kFirstTab.size()));
    }
    tab->setHandCursor(true);
    tab->hide();
    // The size is read before the tab is appended, so it is this tab's own index. Clicks do
    // nothing while the loading view shows, nor on the tab already selected.
    connect(tab, &Node::clicked, this, [this, index = static_cast<ProfilePanelTab>(tabs_.size())] {
        if (displayed_ != loadingView_ && index != selectedTab_)
            displayTabFromIndex(index);
    });
    tabs_.push_back(tab);
}

void ProfilePanel::initialize(const QList<ProfilePanelTab>& hiddenTabs)
{
    QPointF place = kFirstTab.topLeft();
    for (size_t index = 0; index < tabs_.size(); ++index) {
        const bool offered = !hiddenTabs.contains(static_cast<ProfilePanelTab>(index));
        tabs_[index]->setVisible(offered);
        tabs_[index]->setPos(place);
        // A hidden tab does not move the place on, so the next one closes the gap. With the second
        // of three hidden, the third stands at x = 135.
        if (offered)
            place.rx() += kFirstTab.width() - kTabOverlap;
    }
}

void ProfilePanel::selectTab(ProfilePanelTab tab)
{
    selectedTab_ = tab;
    for (size_t index = 0; index < tabs_.size(); ++index) {
        const bool selected = static_cast<ProfilePanelTab>(index) == tab;
        tabs_[index]->gotoFrame(selected ? 1 : 2);
        // Tabs overlap by 9, so their order among the children matters as well as their frames.
        contentArea_->insertChild(tabs_[index], selected ? -1 : 0);
    }
}

void ProfilePanel::displayTabFromIndex(ProfilePanelTab tab)
{
    // Comes first, so that a late answer for the tab being left cannot replace the new one's view.
    page_.cancel();
    selectTab(tab);
    // A refusal shows its text and returns before the event is raised, so listeners are not told
    // of this tab.
    if (tab == ProfilePanelTab::COLLECTIONS && (isNonFacebook || !(isOwnProfile || isFriend)))
        return refuseCollections();

    display(loadingView_);
    const QString query = u"?qid="_s + profile::queryValue(qid);
    if (tab == ProfilePanelTab::OVERVIEW)
        requestPage(rootURL + u"inc/ajax/profile_popup.php"_s + query + fbSig, &ProfilePanel::showOverview);
    else if (tab == ProfilePanelTab::ACHIEVEMENTS)
        requestPage(rootURL + u"inc/ajax/ach_popup.php"_s + query, &ProfilePanel::showAchievements);
    // Raised last, after the loading view is up. A listener may answer at once with showItems or
    // setCollections, and the loading view would otherwise cover what it handed in.
    raise({.type = ProfileEvent::Type::DISPLAY_TAB, .tab = tab});
}

void ProfilePanel::display(Node* view)
{
    if (displayed_)
        displayed_->hide();
    displayed_ = view;
    view->show();
    view->bringToFront();
    // Leaving the items releases their gifts, so views have to be changed through this method and
    // not by showing them directly.
    if (view != itemsView_)
        itemsView_->releaseGifts();
}

void ProfilePanel::displayOnce(Node* view)
{
    // The new view is displayed before the old one is disposed, because display still calls hide
    // on the view it replaces, which may be that old one.
    display(view);
    if (Node* previous = std::exchange(onceView_, view))
        previous->dispose();
}

void ProfilePanel::requestPage(const QString& address, void (ProfilePanel::*show)(const Value&))
{
    // The qid is copied when the page is asked for and compared on arrival, since the panel may
    // have been given another player meanwhile. An answer for someone else, or one without fields,
    // leaves the present view as it is.
    page_ = Http::current().get(address, {}, this, [this, show, askedFor = qid](const HttpReply& reply) {
        const Value answer = Value::parseJson(reply.body);
        if (askedFor != qid || answer.fields().empty())
            return;
        // Kept for refuseCollections, which names the player in its text.
        playerName = answer["name"].toText();
        (this->*show)(answer);
    });
}

void ProfilePanel::showOverview(const Value& userData)
{
    auto* overview = addView<OverviewView>(u"OverviewView"_s, userData);
    if (isFriend)
        overview->addFriendButtons(userData["giftshop_url"].toText(), qid);
    // Going to the achievements only hides this view and does not dispose it, so it outlives the
    // signal it is sending.
    connect(overview, &OverviewView::viewAll, this, [this] { displayTabFromIndex(ProfilePanelTab::ACHIEVEMENTS); });
    displayOnce(overview);
}

void ProfilePanel::showAchievements(const Value& answer)
{
    if (!achievementsView_)
        achievementsView_ = addView<AchievementsView>(u"AchievementsView"_s);
    achievementsView_->setAchievements(answer["achs"], rootURL);
    display(achievementsView_);
}

void ProfilePanel::showItems(const QList<HeldGift>& gifts)
{
    itemsView_->setItems(gifts, pic, shownGiftID);
    display(itemsView_);
}

void ProfilePanel::refuseCollections()
{
    const QString text =
        u"You can only see/trade collectibles with Facebook friends.\n%1 is not your Facebook friend."_s.arg(
            playerName);
    // Added straight to the content area, not through addView, so its place is not relative to the
    // sheet. Its text shrinks to fit a long name.
    displayOnce(contentArea_->add<Text>(u"refusal"_s, text, profile::kInk.sized(18).centered(), QRectF(0, 230, 610, 60),
                                        Text::Overflow::Shrink));
}

void ProfilePanel::setCollections(const Value& catalogue, const Value& ownData, const Value& friendData)
{
    // firstTimeCollections is read only when the view is made; changing it later has no effect.
    if (!collectionsView_)
        collectionsView_ = addView<ProfileCollectionsView>(u"ProfileCollectionsView"_s, firstTimeCollections);
    collectionsView_->setCollections(catalogue, ownData, friendData);
    // With another tab selected the view is still filled, but stays hidden.
    if (selectedTab_ == ProfilePanelTab::COLLECTIONS)
        display(collectionsView_);
}

void ProfilePanel::setNewCollectionItemCount(int count)
{
    constexpr auto kIndex = static_cast<size_t>(ProfilePanelTab::COLLECTIONS);
    // The tab row may be too short to have a Collections tab, and then there is nowhere to put the
    // number.
    if (kIndex >= tabs_.size())
        return;
    if (!newItems_) {
        newItems_ = tabs_[kIndex]->add<CountIndicator>(u"newItems"_s, count);
        newItems_->setPos(92, 14);
    }
    newItems_->updateCount(count);
    newItems_->setVisible(count > 0);
}

void ProfilePanel::incrementCollectionItemCount(double itemId)
{
    // Before the first setCollections there is no view, and so nothing to count up.
    if (collectionsView_)
        collectionsView_->incrementCollectionItemCount(itemId);
}

} // namespace holdem
