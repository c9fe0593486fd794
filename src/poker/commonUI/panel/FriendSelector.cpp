/*
 * Builds the friends panel as nested stacks: one VBox per section inside an outer VBox, which
 * init() hands to a scroller. New Playing Now rows go into that section's list, and DPChange then
 * refits the list, the count and the visible rows; a click on a header goes through handleCol
 * instead. Both end in restack, which lays out the outer stack and updates the scroller. While the
 * pointer is held DPChange does nothing, and the release runs it again to catch up. Joins,
 * invitations and requests for more users leave the panel as signals for its owner to act on.
 */
#include "poker/commonUI/panel/FriendSelector.h"

#include "platform/controls/VBox.h"
#include "platform/core/Random.h"
#include "poker/commonUI/asset/FriendArt.h"
#include "poker/commonUI/panel/FriendList.h"
#include "poker/commonUI/panel/ListActionItem.h"
#include "toolkit/SafeImageLoader.h"
#include "toolkit/frame/CollapseHeader.h"
#include "toolkit/frame/DrawFrame.h"
#include "toolkit/scroll/ScrollSystem.h"

#include <algorithm>

namespace holdem {
namespace {

// An absent text counts as an empty one and case is ignored, so "anna" and "Anna" compare as 0.
int compareBlind(const std::optional<QString>& left, const std::optional<QString>& right)
{
    return QString::compare(left.value_or(QString()), right.value_or(QString()), Qt::CaseInsensitive);
}

// The label decides only between equal statuses. Two entries alike in both give false either way
// round, as the sort requires. Neither pointer may be null.
bool comesBefore(const FriendEntryPtr& left, const FriendEntryPtr& right)
{
    const int byStatus = compareBlind(left->playStatus, right->playStatus);
    return (byStatus != 0 ? byStatus : compareBlind(left->label, right->label)) < 0;
}

} // namespace

FriendSelector::FriendSelector()
{
    add<DrawFrame>(u"frame"_s, 242, 359, false, false)->renderQLiveTitle(u"Friend"_s);
    closeButton_ = add<CloseButton>(u"closeButton"_s, QPointF(230, -16));
    connect(closeButton_, &Node::clicked, this, &FriendSelector::qLiveHide);

    vContainer_ = add<VBox>(u"vContainer"_s);
    playingNow_ = addSection(u"PNContainer"_s, u"playingNow"_s, u"Playing Now"_s, 0);
    online_ = addSection(u"ONFContainer"_s, u"friendsOnline"_s, u"Online Friends"_s, 0);
    offline_ = addSection(u"OFFContainer"_s, u"friendsOffline"_s, u"Offline Friends"_s, CollapseHeader::kNoCount);
    ad_ = vContainer_->add<adMC>(u"adMC"_s);
    // The action rows are added to the boxes of the sections, so the sections must exist by now.
    addActionRows();

    online_.header->disableHeader(true);
    online_.header->setQty(0);
    offline_.header->disableHeader(true);
    playingNow_.box->setItems({playingNow_.header, playingNow_.list, noPNfriendBox_});
    online_.box->setItems({});
    offline_.box->setItems({});
    // The outer stack stays empty until showPlayingNow puts the sections into it.
    vContainer_->setItems({});

    connect(playingNow_.header, &Node::clicked, this, [this] {
        // With no rows there is nothing to unfold. Returning here also keeps the message row in
        // place, which handleCol would drop from the box.
        if (playingNowDP().isEmpty())
            return;
        playingNow_.header->headerPressed = true;
        handleCol(playingNow_, {playingNow_.list});
    });
    connect(online_.header, &Node::clicked, this, [this] {
        using Items = std::vector<Node*>;
        // The flag is read at the click, so after the owner changes it the other content appears
        // at the next click on the header.
        handleCol(online_, tellAllFriendsSent ? Items{online_.list, loadMoreFO_} : Items{tellAllFriends_});
    });
    connect(offline_.header, &Node::clicked, this,
            [this] { handleCol(offline_, {offlineInviteSent ? offline_.list : offlineInvite_}); });
    setCached(true);
}

// `name` is the stem for the node names: "playingNow" gives "playingNowHeader" and
// "playingNowList". The signals of each list are passed on as the panel's own, so the owner need
// not know which section a friend was in.
FriendSelector::Section FriendSelector::addSection(const QString& boxName, const QString& name, const QString& title,
                                                   int count)
{
    auto* box = vContainer_->add<VBox>(boxName);
    const Section section{box, box->add<CollapseHeader>(name + u"Header"_s, title, count),
                          box->add<FriendList>(name + u"List"_s)};
    connect(section.list, &FriendList::joinUser, this, &FriendSelector::joinUser);
    connect(section.list, &FriendList::inviteUser, this, &FriendSelector::inviteUser);
    return section;
}

void FriendSelector::addActionRows()
{
    using enum ListActionItem::Routine;
    noPNfriendBox_ = playingNow_.box->add<ListActionItem>(u"noPNfriendBox"_s, EmptyPoker);
    loadMorePN_ = playingNow_.box->add<ListActionItem>(u"loadMorePN"_s, LoadMorePoker);
    online_.box->add<ListActionItem>(u"noONFfriendBox"_s, EmptyFacebook);
    loadMoreFO_ = online_.box->add<ListActionItem>(u"loadMoreFO"_s, LoadMoreFacebook);
    tellAllFriends_ = online_.box->add<ListActionItem>(u"tellAllFriends"_s, TellAll);
    offlineInvite_ = offline_.box->add<ListActionItem>(u"offlineInvite"_s, InviteAction);
    offline_.box->add<ListActionItem>(u"inviteSent"_s, InviteDone);

    connect(tellAllFriends_, &Node::clicked, this, &FriendSelector::qLivePost);
    connect(offlineInvite_, &Node::clicked, this, &FriendSelector::qLiveInvite);
    connect(loadMorePN_, &Node::clicked, this, [this] {
        // Raised before the signal, so a directly connected receiver already reads the new limit:
        // 101 after the first click if it started at 100.
        ++playingNowLimit;
        emit seeMoreUsers();
    });
}

void FriendSelector::init()
{
    const ScrollSystem::Options options{.padX = 10, .horizontal = false, .unitLine = 10, .unitPage = 60};
    // The stack leaves the panel and goes to the scroller. `vContainer_` still points to it, and
    // the section code goes on using it.
    scroller_ = add<ScrollSystem>(u"scroller"_s, vContainer_->detach(), 220, 355, options);
    scroller_->setPos(2, 3);

    connect(this, &Node::pressed, this, [this] { scrolling_ = true; });
    connect(this, &Node::released, this, [this] {
        // Must be cleared before the refresh, or DPChange would return at once and the changes
        // held back during the press would stay unseen.
        scrolling_ = false;
        DPChange();
    });
}

void FriendSelector::showPlayingNow()
{
    vContainer_->setItems({playingNow_.box, online_.box, offline_.box, ad_});
}

void FriendSelector::hideClose(bool hidden) const
{
    closeButton_->setVisible(!hidden);
}

void FriendSelector::scrollToTop() const
{
    // Before init() there is no scroller, and the call does nothing.
    if (scroller_)
        scroller_->moveRequestV(800);
}

void FriendSelector::updatePNusers(const FriendEntries& entries)
{
    FriendEntries rows;
    QSet<QString> listed;
    // Walking from the back and prepending keeps the incoming order of the rows that stay: uids 1,
    // 2, 1 leave 2 and then the second 1.
    for (auto entry = entries.crbegin(); entry != entries.crend(); ++entry) { // of two with one uid, the later holds
        if (!listed.contains((*entry)->uid))
            rows.prepend(*entry);
        listed.insert((*entry)->uid);
    }
    // Stable, so rows with the same status and name keep the order in which they came.
    std::ranges::stable_sort(rows, comesBefore);
    // The rows are stored even while the pointer is held and only the refresh waits, so
    // playingNowDP() is current at once.
    playingNow_.list->setEntries(std::move(rows));
    overLimit = false;
    DPChange();
}

void FriendSelector::updateFONusers(int count) const
{
    online_.header->setQty(count);
}

void FriendSelector::updateFOFFusers(int count) const
{
    offline_.header->setQty(count);
}

const FriendEntries& FriendSelector::playingNowDP() const
{
    return playingNow_.list->entries();
}

void FriendSelector::testquarvenLive()
{
    // A copy, because playingNowDP() refers to the list's own entries, which setEntries is about
    // to replace.
    FriendEntries rows = playingNowDP();
    if (Random::current().real() > 0.7) {
        // The sample goes to the end, unsorted and with the same uid each time; the sorting and
        // merging of updatePNusers are not applied here.
        rows.append(std::make_shared<FriendEntry>(FriendEntry{.label = u"Sam Sample"_s,
                                                              .source = SafeImageLoader::DEFAULT_PROFILE_IMAGE_URL,
                                                              .playStatus = PlayStatus::kJoin,
                                                              .tableStakes = u"100/200"_s,
                                                              .tableType = u"private"_s,
                                                              .uid = u"303030303"_s,
                                                              .game_id = 303808,
                                                              .server_id = u"007"_s,
                                                              .room_id = 666,
                                                              .first_name = u"Sam"_s,
                                                              .last_name = u"Sample"_s}));
    } else if (!rows.isEmpty()) {
        rows.removeFirst();
    }
    playingNow_.list->setEntries(std::move(rows));
    DPChange();
}

void FriendSelector::DPChange()
{
    if (scrolling_)
        return;
    // setEntries has left the old height in place, so the list is refitted before the stack is
    // laid out around it.
    playingNow_.list->fitToEntries();
    playingNow_.header->setQty(int(playingNowDP().size()));

    std::vector<Node*> items{playingNow_.header};
    // Over the limit the box holds header, list and load-more row, even when folded. Otherwise the
    // list needs an expanded header, and an empty list adds the message row: folded with no
    // friends gives header and message, expanded with five gives header and list.
    if (overLimit || playingNow_.header->bExpanded)
        items.push_back(playingNow_.list);
    if (overLimit)
        items.push_back(loadMorePN_);
    else if (playingNowDP().isEmpty())
        items.push_back(noPNfriendBox_);
    playingNow_.box->setItems(items);
    restack();
}

// Rebuilds a section's box after a click on its header; `content` is what to show below the header
// when it is expanded.
void FriendSelector::handleCol(const Section& section, std::vector<Node*> content)
{
    if (section.header->bActive)
        section.header->expand();
    // Read after expand(), so the box follows the state that the click has led to. An inactive
    // header skips that call and its box is rebuilt as it stood.
    if (!section.header->bExpanded)
        content.clear();
    content.insert(content.begin(), section.header);
    section.box->setItems(content);
    restack();
}

void FriendSelector::restack()
{
    vContainer_->layOut();
    if (!scroller_)
        return;
    scroller_->updater(false, false);
    scroller_->moveRequestV(0); // a stack that has shrunk may lie beyond its new end
}

} // namespace holdem
