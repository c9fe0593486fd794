/*
 * Lays out a player's summary from one user record: standing on the left, statistics in the
 * middle, recent achievements and gifts on the right, and a portrait that can be enlarged. The
 * constructor builds it all at once, while pictures arrive later and are sized, and for
 * achievements also placed, in their complete handlers. The buttons for a friend's profile are not
 * part of this and come from a separate call to addFriendButtons.
 */
#include "poker/popups/modules/profile/OverviewView.h"

#include "platform/scene/Shape.h"
#include "poker/popups/modules/profile/ProfileLook.h"
#include "toolkit/PokerButton.h"
#include "toolkit/SafeImageLoader.h"
#include "toolkit/format/AsDollars.h"
#include "toolkit/format/StringUtility.h"

#include <array>

namespace holdem {
namespace {

constexpr TextStyle kValue{.size = 11, .color = theme::kInk, .weight = QFont::Bold, .tabular = true};
constexpr double kLineHeight = 18;
constexpr double kStatisticsLeft = 138;
constexpr double kStatisticsRight = 404;
constexpr double kRecentLeft = 432;
constexpr QSizeF kRecentSize{50, 50};
constexpr size_t kMostRecent = 3;

/// A box for one line that is centred on `y`.
QRectF lineAt(double x, double y, double width)
{
    // With y = 65 the box runs from 56 to 74.
    return {x, y - kLineHeight / 2, width, kLineHeight};
}

std::span<const Value> newest(const Value& records)
{
    // Takes the head of the list without sorting it. first requires a count no larger than the
    // span, hence the min: two records give two, ten give three. The result refers to the elements
    // of `records` and must not outlive them.
    return records.elements().first(std::min(records.elements().size(), kMostRecent));
}

/// "Flush A♥ 9♥ ..." from the hand's name and card texts such as "Ah".
QList<TextRun> bestHandLine(const Value& bestHand, const TextStyle& style)
{
    // The order has to match the numbers from getCardSuit, which index this array: 0 diamonds, 1
    // hearts, 2 spades, 3 clubs.
    constexpr std::array kSuits{std::pair{u'♦', rgb(0xB3261E)}, std::pair{u'♥', rgb(0xB3261E)},
                                std::pair{u'♠', theme::kInk}, std::pair{u'♣', theme::kInk}};
    QList<TextRun> runs{{.text = bestHand[0].toText(), .style = style}};
    for (const QString& card : bestHand[1].toTexts()) {
        // Each card is a run of its own, because a colour applies to a whole run. The space in
        // front separates it from the name or the card before.
        TextRun run{.text = u' ' + card, .style = style};
        for (QChar& mark : run.text) {
            // Replaces the suit letter in place and colours the run in one assignment. In "Ah" the
            // "A" gives a negative number and stays, while the "h" becomes a heart and turns the
            // rank red too.
            if (const int suit = StringUtility::getCardSuit({&mark, 1}); suit >= 0)
                std::tie(mark, run.style.color) = kSuits.at(suit);
        }
        runs.append(run);
    }
    return runs;
}

} // namespace

OverviewView::OverviewView(const Value& userData)
{
    addStanding(userData);
    addStatistics(userData);
    addRecentAchievements(userData["stats"]["recent_achieves"]);
    addRecentGifts(userData["stats"]["recent_gifts"]);
    addPortrait(userData["profile_pic"].toText());
}

void OverviewView::addHeading(const QString& text, QPointF position)
{
    add<Text>(u"heading"_s, text, profile::kHeading)->setPos(position);
}

Node* OverviewView::addButton(const QString& name, const QString& label, QPointF position)
{
    auto* button = add<PokerButton>(name, PokerButton::Size::Medium, label,
                                    PokerButton::Options{.width = 70, .height = 20, .kind = ButtonKind::Plain});
    button->setPos(position);
    return button;
}

void OverviewView::addStanding(const Value& userData)
{
    // `place` is the left end and the middle height of the value, and the label is centred 15
    // higher: chips at y = 281 have their label at 266. Long values shrink to fit the width of
    // 112.
    const auto addFigure = [this](const QString& name, const QString& label, const QString& value, QPointF place) {
        constexpr double kWidth = 112;
        add<Text>(u"label"_s, label, profile::kNote, lineAt(place.x(), place.y() - 15, kWidth));
        add<Text>(name, value, kValue, lineAt(place.x(), place.y(), kWidth), Text::Overflow::Shrink);
    };
    addFigure(u"xp"_s, u"Level"_s, userData["xp"].toText(), {15, 182});
    addFigure(u"rank"_s, u"Rank"_s, userData["rank"].toText(), {14, 240});
    addFigure(u"points"_s, u"Chips"_s, AsDollars::giveMe(userData["points"].toNumber()), {14, 281});
    addFigure(u"buddies"_s, u"Buddies"_s, userData["buddies"].toText(), {13, 322});
}

void OverviewView::addStatistics(const Value& userData)
{
    const Value& stats = userData["stats"];
    const QString network = userData["network"].toText();
    addHeading(u"Statistics"_s, {kStatisticsLeft, 30});
    addStatistic(u"install"_s, u"Member since"_s, userData["install"].toText(), 65);
    addStatistic(u"network"_s, u"Network"_s, network.isEmpty() ? u"None"_s : network, 87);
    addStatistic(u"biggestPot"_s, u"Biggest pot"_s, AsDollars::giveMe(stats["biggest_pot"].toNumber()), 110);
    // Created empty, because the runs are built from the style that the finished field has,
    // including its right alignment.
    Text* bestHand = addStatistic(u"bestHand"_s, u"Best hand"_s, {}, 133);
    bestHand->setRuns(bestHandLine(stats["best_hand"], bestHand->style()));
    addStatistic(u"handsPlayed"_s, u"Hands played"_s, stats["hands_played"].toText(), 157);
    addStatistic(u"handsWon"_s, u"Hands won"_s, stats["hands_won"].toText(), 180);
    addStatistic(u"shootoutsWon"_s, u"Shootouts won"_s, stats["shootouts_won_pct"].toText(), 202);
    addStatistic(u"sitngosWon"_s, u"Sit-n-Gos won"_s, stats["sitngos_won_pct"].toText(), 224);
}

Text* OverviewView::addStatistic(const QString& name, const QString& label, const QString& value, double y)
{
    // The label is measured first and the value gets what is left after a gap of 8, so a long
    // value shrinks instead of running into its label. A label 60 wide leaves 404 - 138 - 68 =
    // 198.
    const QRectF line = lineAt(kStatisticsLeft, y, kStatisticsRight - kStatisticsLeft);
    add<Shape>(u"rule"_s, QRectF(line.left(), y + 11, line.width(), 1), profile::kLine);
    const double labelWidth = add<Text>(u"label"_s, label, profile::kNote, line)->textSize().width();
    return add<Text>(name, value, kValue.aligned(Align::Right), line.adjusted(labelWidth + 8, 0, 0, 0),
                     Text::Overflow::Shrink);
}

void OverviewView::addRecentAchievements(const Value& records)
{
    addHeading(u"Recent Achievements"_s, {kRecentLeft, 30});
    for (const Value& record : newest(records)) {
        SafeImageLoader* picture = profile::addPicture(*this, u"achievement"_s, record["profile_url"].toText());
        // Places are given out in order of arrival, at x = 432, 487 and 542, so a picture still
        // loading leaves no gap. The counter is a member because the handlers run after this
        // method has returned.
        connect(picture, &SafeImageLoader::complete, this, [this, picture] {
            picture->setSize(kRecentSize);
            picture->setPos(kRecentLeft + 55 * placedAchievements_++, 60);
        });
    }
    // Tests the record count, not the pictures, so the note does not appear while pictures are
    // still loading.
    if (records.size() == 0)
        add<Text>(u"noAchievementsText"_s, u"No achievements yet."_s, profile::kNote)->setPos(kRecentLeft, 60);
    connect(addButton(u"buttonViewAll"_s, u"View All"_s, {520, 121}), &Node::clicked, this, &OverviewView::viewAll);
}

void OverviewView::addRecentGifts(const Value& records)
{
    addHeading(u"Recent Gifts"_s, {kRecentLeft, 154});
    for (int place = 0; const Value& record : newest(records)) {
        SafeImageLoader* picture = profile::addPicture(*this, u"gift"_s, record["pic_large_url"].toText());
        // Unlike the achievements, gifts get their place from the list at once, at x = 432, 486
        // and 540, and keep that order however they arrive. Only the size waits for the image.
        picture->setPos(kRecentLeft + 54 * place++, 180);
        connect(picture, &SafeImageLoader::complete, this, [picture] { picture->setSize(kRecentSize); });
    }
    if (records.size() == 0)
        add<Text>(u"noGiftsText"_s, u"No gifts yet."_s, profile::kNote)->setPos(kRecentLeft, 180);
}

void OverviewView::addPortrait(const QString& address)
{
    SafeImageLoader* portrait = profile::addPortrait(*this, address, {13, 30});
    portrait->setHandCursor(true);
    // Each click switches between the image's own size and the fitted one. The own size is read at
    // the click, when the image may have replaced whatever was there at first.
    connect(portrait, &Node::clicked, this, [this, portrait] {
        naturalSize_ = !naturalSize_;
        if (naturalSize_)
            portrait->setSize(portrait->image().size());
        else
            profile::fitPortrait(*portrait);
    });
}

void OverviewView::addFriendButtons(const QString& giftShopUrl, const QString& qid)
{
    connect(addButton(u"buttonSendGift"_s, u"Send Gift"_s, {kRecentLeft, 250}), &Node::clicked, this,
            [giftShopUrl, qid] {
                // The strings are captured by value, since the click comes long after the caller's
                // references may have ended. Without a shop address the button does nothing;
                // otherwise the player's id, passed through queryValue, is appended as the uid
                // parameter.
                if (!giftShopUrl.isEmpty())
                    Http::current().open(giftShopUrl + u"?uid="_s + profile::queryValue(qid));
            });
    // Raises an event for a listener to act on, whereas the gift button opens its page directly.
    raiseOnClick(addButton(u"buttonSendChips"_s, u"Send Chips"_s, {520, 250}), {ProfileEvent::Type::SEND_CHIPS_CLICK});
}

} // namespace holdem
