/*
 * Builds a fixed-size card once and refills it for each player through setPlayer(). The filled
 * record is kept in player_, and the signals that name a player take the sQid from it when they
 * are raised, so a click concerns the player shown last. The checks, buttons and amount box only
 * report; what follows is up to the listeners.
 */
#include "poker/popups/modules/BaseballCard.h"

#include "platform/controls/TextInput.h"
#include "platform/scene/Shape.h"
#include "platform/scene/Text.h"
#include "toolkit/PokerButton.h"
#include "toolkit/SafeImageLoader.h"
#include "toolkit/Toggle.h"
#include "toolkit/format/MoneyText.h"

namespace holdem {
namespace {

/// Of the picture's corner: right of the error popup, and above the table's controls.
constexpr QPointF kPlace{300, 66};
constexpr double kWidth = 200;
constexpr double kPadding = 16;
constexpr QRectF kTextBlock{0, 120, kWidth, 115};
constexpr double kFooterTop = 240;
constexpr double kDoneWidth = 73;

std::unique_ptr<Node> sideButton(const QString& name, const QString& label)
{
    auto button = std::make_unique<PokerButton>(PokerButton::Size::Medium, label,
                                                PokerButton::Options{.width = 100, .kind = ButtonKind::Plain});
    button->setObjectName(name);
    return button;
}

// The result is shown as markup, so the player's own texts are escaped. All four go into one arg()
// call, which fills the places in a single pass: a name that contains %2 is not filled again.
QString detailsOf(const BaseballCard::Player& player)
{
    return u"<b>Name:</b> %1<br><b>Chips:</b> %2<br><b>City:</b> %3<br><b>Province:</b> %4"_s.arg(
        escapeMarkup(player.username), escapeMarkup(player.chips), escapeMarkup(player.kota),
        escapeMarkup(player.prov));
}

} // namespace

BaseballCard::BaseballCard(const PopupStyleBox& styles, const Langs& langs)
{
    setPos(kPlace);
    // The content keeps its origin at the picture's corner and the frame reaches 16 beyond it on
    // each side: from -16 to 216 across and from -16 to 280 down.
    const QRectF frame = QRectF(0, 0, kWidth, kFooterTop + 24).adjusted(-kPadding, -kPadding, kPadding, kPadding);
    add<Panel>(u"frame"_s, frame, Panel::Kind::Floating)->setOutline(QPen(theme::kControlOutline, 1));
    add<Shape>(u"rule"_s, QRectF(0, kFooterTop - 13, kWidth, 1), theme::kOutline);

    picture_ = add<SafeImageLoader>(u"picture"_s);
    picture_->setCornerRadius(theme::kControlRadius);
    // The picture's proportions are known only once it has loaded, so it is sized then and not in
    // setPlayer().
    connect(picture_, &SafeImageLoader::complete, this, &BaseballCard::fitPicture);

    TextStyle details = styles.font1.sized(14).colored(rgb(0xFFFFFF));
    details.leading = 4;
    usernameField_ = add<Text>(u"usernameField"_s, QString(), details, kTextBlock, Text::Overflow::Wrap);

    constexpr QRectF kBadge(kWidth - 44, 0, 44, 22);
    vipMarker_ = add<Shape>(u"vipMarker"_s, kBadge, ButtonFace::of(ButtonKind::Gold).fill, kBadge.height() / 2);
    vipMarker_->add<Text>(u"label"_s, u"VIP"_s, theme::kCaption.sized(12).colored(theme::kOnGold).centered(), kBadge);
    vipMarker_->hide();

    addChecks();
    addButtons(langs);
    addAmountBox(styles.input1);
}

Toggle* BaseballCard::addCheck(const QString& name, const QString& label, QPointF place)
{
    auto* toggle = add<Toggle>(name);
    toggle->setPos(place);
    toggle->add<Text>(u"label"_s, label, theme::kBody)->setPos(21, -1);
    toggle->setHitArea(toggle->bounds());
    return toggle;
}

void BaseballCard::addChecks()
{
    // Both checks share this place. setPlayer() shows the mute check only for other players and
    // the VIP check only for the viewer, so they never show together after it has run.
    constexpr QPointF kInFooter(0, kFooterTop + 5);
    muteCheck_ = addCheck(u"muteCheck"_s, u"Mute player"_s, kInFooter);
    connect(muteCheck_, &Node::clicked, this, [this] { emit muteUser(player_.sQid, muteCheck_->value()); });

    vipCheck_ = addCheck(u"vipCheck"_s, u"Show VIP"_s, kInFooter);
    vipCheck_->hide();
    connect(vipCheck_, &Node::clicked, this, [this] {
        // The badge follows the check at once, without waiting for an answer to showVip().
        vipMarker_->setVisible(vipCheck_->value());
        emit showVip(vipCheck_->value());
    });

    Toggle* feed = addCheck(u"feedCheck"_s, u"Post to feed"_s, {106, 84});
    // Starts ticked. setPlayer() leaves it alone, so the choice carries over to the next player.
    feed->setValue(true);
    connect(feed, &Node::clicked, this, &BaseballCard::feedChecked);
    feedCheck = feed;
}

void BaseballCard::addButtons(const Langs& langs)
{
    auto* btnDone = add<PokerButton>(u"btnDone"_s, PokerButton::Size::Large, langs["l_done"],
                                     PokerButton::Options{.width = kDoneWidth, .kind = ButtonKind::Gold});
    btnDone->setPos(kWidth - kDoneWidth, kFooterTop);
    connect(btnDone, &Node::clicked, this, &BaseballCard::done);

    btnAbuse = addChild(sideButton(u"btnAbuse"_s, langs["l_reportabuse"]));
    btnAbuse->setPos(106, 30);
    connect(btnAbuse, &Node::clicked, this, [this] { emit abuse(player_.sQid); });

    // These are made but not added as children, so the card's unique_ptr members own them.
    btnBuyItems = sideButton(u"btnBuyItems"_s, langs["l_buygift"]);
    btnItems = sideButton(u"btnItems"_s, langs["l_inventory"]);
    btnAddBuddy = sideButton(u"btnAddBuddy"_s, langs["l_addbuddy"]);
}

void BaseballCard::addAmountBox(const TextStyle& style)
{
    amtBox = add<TextInput>(u"amtBox"_s, QRectF(106, 53, 100, 23));
    amtBox->setStyle(style);
    amtBox->setRestrict(TextField::kDigits);
    connect(amtBox, &Node::keyReleased, this, &BaseballCard::onAmountKey);
}

// Does not touch the mute check's tick or the typed amount, which stay from the player before.
// setMuteChecked() sets the former.
void BaseballCard::setPlayer(const Player& player)
{
    player_ = player;
    picture_->load(player.icon);
    usernameField_->setMarkup(detailsOf(player));
    vipMarker_->setVisible(player.vip);
    vipCheck_->setValue(player.vip);
    vipCheck_->setVisible(player.isOwner && player.vip);
    muteCheck_->setVisible(!player.isOwner);
}

void BaseballCard::setMuteChecked(bool muted)
{
    muteCheck_->setValue(muted);
}

void BaseballCard::fitPicture()
{
    QSizeF size = picture_->image().size();
    size *= 100 / size.height();
    if (size.width() > 150)
        size *= 180 / size.width();
    picture_->setSize(size);
}

// Corrects the text after every key and sends only an amount that needed no correction. With
// maxGiftSend at 500, typing 700 turns the box to 500 as soon as a key is released; Enter then
// sends 500. While the limit is 0, any positive amount becomes 0 and nothing is sent.
void BaseballCard::onAmountKey(const KeyEvent& event)
{
    const Amount amount = toNumber(amtBox->text());
    // Written as a negation so that NaN, for which every comparison is false, is also replaced by
    // 0.
    if (!(amount >= 0)) {
        amtBox->setText(u"0"_s);
    } else if (amount > maxGiftSend) {
        amtBox->setText(shownNumber(maxGiftSend));
    } else if (event.isEnter() && amount > 0) {
        amtBox->setText({});
        emit giftChips(player_.sQid, amount);
    }
}

} // namespace holdem
