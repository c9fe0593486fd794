/*
 * Builds a collectible's tile from child nodes and keeps its look in step with a few state fields.
 * Setters that change the look store their value and call redraw, which derives the shading, tint,
 * glow and enabled buttons from that state and from the derived class's canTrade and glows. Clicks
 * leave the tile as ProfileEvents, while tooltip texts are composed when the pointer enters and so
 * need no redraw. The base constructor only builds the nodes; a derived one has to finish with a
 * first redraw.
 */
#include "poker/popups/modules/profile/CollectionTile.h"

#include "platform/controls/Button.h"
#include "platform/scene/Art.h"
#include "platform/scene/Shape.h"
#include "platform/scene/Text.h"
#include "poker/popups/modules/profile/ProfileLook.h"
#include "toolkit/SafeImageLoader.h"

namespace holdem {
namespace {

/// The row's name lies above it.
constexpr double kTop = 17;
constexpr double kBottom = 128;
constexpr QRectF kPictureArea{0, 0, 54, 50};
constexpr QSizeF kButtonSize{30, 22};
constexpr TextStyle kFigure = profile::kInk.weighted(QFont::DemiBold);

} // namespace

// Does not call redraw: that relies on pure virtual functions, which cannot be called before the
// derived constructor runs.
CollectionTile::CollectionTile(const Value& record, double width, const QColor& glow)
    : id_(record["id"].toNumber()), width_(width), sharedOnly_(record["shareOnlySeconds"].toNumber() > 0)
{
    add<Shape>(u"background"_s, QRectF(0, kTop, width, kBottom - kTop),
               sharedOnly_ ? theme::kPaperSelected : theme::kPaper, theme::kControlRadius);
    addPicture(record["flashUrl"].toText(), glow);
    add<Text>(u"labelTextField"_s, record["name"].toText(), kFigure.sized(11).centered(), QRectF(0, 74, width, 16));

    tradeButton_ = addButton(u"tradeButton"_s, u"ProfilePanel/trade"_s, 0, u"Send to friend."_s, 75);
    // The event is made at the click through the virtual tradeEvent, so a friend's tile can add
    // the wishlist flag it holds at that moment.
    connect(tradeButton_, &Node::clicked, this, [this] { raise(tradeEvent()); });
}

void CollectionTile::addPicture(const QString& address, const QColor& glow)
{
    // Centres the picture across the tile: a width of 80 gives x = (80 - 54) / 2 = 13, and y is 17
    // + 5 = 22.
    const QPointF corner((width_ - kPictureArea.width()) / 2, kTop + 5);
    auto* halo = add<Art>(u"glowAnimation"_s, u"ProfilePanel/glow"_s);
    halo->setRect(kPictureArea.translated(corner).adjusted(-5, -5, 5, 5));
    halo->setColor(glow);
    glowAnimation_ = halo;

    auto* area = add<Shape>(u"imageContainer"_s, kPictureArea, profile::kCard, theme::kCardRadius);
    area->setPos(corner);
    area->setClip(area->path());
    SafeImageLoader* picture = profile::addPicture(*area, u"picture"_s, address);
    // Centring waits for the image, whose bounds it needs; toPoint then rounds the position to
    // whole units.
    connect(picture, &SafeImageLoader::complete, this,
            [picture] { picture->setPos((kPictureArea.center() - picture->bounds().center()).toPoint()); });
    picture_ = picture;
    shader_ = area->add<Shape>(u"shader"_s, kPictureArea, rgb(0xE8E5DC, 0.7));

    const QRectF figure(kPictureArea.bottomRight() - QPointF(20, 18), QSizeF(20, 18));
    area->add<Shape>(u"countPlate"_s, figure.adjusted(0, 1, 6, 6), rgb(0xFFFFFF, 0.9), theme::kCardRadius);
    countTextField_ = area->add<Text>(u"countTextField"_s, u"0"_s, kFigure.aligned(Align::Right),
                                      figure.adjusted(1, 1, -3, 0), Text::Overflow::Shrink);

    // The derived class gives text and width; the place depends only on the tile's width, so it is
    // filled in here.
    tips_.attach(area, [this] {
        HoverTips::Tip tip = pictureTip();
        tip.top = {width_ / 2, 98};
        return tip;
    });
}

Node* CollectionTile::addButton(const QString& name, const QString& icon, int column, const QString& tip, int tipWidth)
{
    // Columns count from the right. On a tile 80 wide, column 0 starts at 80 - 36 - 1 = 43 and
    // column 1 at 7, both with y = 128 - 6 - 22 = 100.
    const QPointF corner(width_ - (column + 1) * (kButtonSize.width() + 6) - 1, kBottom - 6 - kButtonSize.height());
    auto* holder = add<HintedButton>(name, QString(), QRectF(corner, kButtonSize), ButtonKind::Plain);
    holder->button->setIcon(icon);
    tips_.attach(holder, [this, tip, tipWidth] { return HoverTips::Tip{tip, tipWidth, {width_ / 2, 70}}; });
    return holder->button;
}

void CollectionTile::setCount(int count)
{
    count_ = count;
    countTextField_->setText(QString::number(count));
    redraw();
}

void CollectionTile::setLocked(bool locked)
{
    locked_ = locked;
    redraw();
}

void CollectionTile::redraw()
{
    // A locked tile is greyed by the tint instead of the shader, so the two never apply together.
    // The trade button ignores the lock: a locked tile with something to give can still send it.
    shader_->setVisible(count_ <= 0 && !locked_);
    picture_->setTint(locked_ ? kGreyedOut : Tint{});
    glowAnimation_->setVisible(glows() && !locked_);
    tradeButton_->setEnabled(canTrade());
}

ProfileEvent CollectionTile::tradeEvent() const
{
    return {.type = ProfileEvent::Type::TRADE_COLLECTION_ITEM, .itemId = id_};
}

ProfileCollectionItem::ProfileCollectionItem(const Value& record)
    : CollectionTile(record, 80, rgb(0xFFC929)),
      wishlistButton_(addButton(u"wishlistButton"_s, u"ProfilePanel/wish"_s, 1, u"Ask for item."_s, 65))
{
    raiseOnClick(wishlistButton_, {.type = ProfileEvent::Type::WISHLIST_COLLECTION_ITEM, .itemId = id()});
    // Draws the first state. The wishlist button has to exist by now, because this class's redraw
    // uses it.
    setFound(false);
}

void ProfileCollectionItem::setFound(bool found)
{
    found_ = found;
    redraw();
}

void ProfileCollectionItem::redraw()
{
    CollectionTile::redraw();
    wishlistButton_->setEnabled(!isLocked());
}

HoverTips::Tip ProfileCollectionItem::pictureTip() const
{
    QString news;
    if (found_) {
        news = senderFirstName_.isEmpty() ? u"Recently found.\n\n"_s
                                          : u"Recently received from %1.\n\n"_s.arg(senderFirstName_);
    }
    if (isSharedOnly())
        return {news + u"Special - found in Facebook newsfeeds your friends share."_s, 155};
    return {news + u"Found by winning hands."_s, 120};
}

// The own count ends at x = 71, just short of the trade button, which starts at 110 - 36 - 1 = 73.
ProfileCollectionItemFriend::ProfileCollectionItemFriend(const Value& record)
    : CollectionTile(record, 110, theme::kSuccess),
      ownCountTextField_(add<Text>(u"ownCountTextField"_s, QString(), kFigure, QRectF(6, kBottom - 26, 65, 18),
                                   Text::Overflow::Shrink))
{
    // Fills in the text that was created empty and draws the first state.
    setOwnCount(0);
}

void ProfileCollectionItemFriend::setOwnCount(int count)
{
    ownCount_ = count;
    ownCountTextField_->setText(u"You own: %1"_s.arg(count));
    redraw();
}

void ProfileCollectionItemFriend::setWishlist(bool wanted)
{
    wishlist_ = wanted;
    redraw();
}

ProfileEvent ProfileCollectionItemFriend::tradeEvent() const
{
    ProfileEvent event = CollectionTile::tradeEvent();
    event.wishlist = wishlist_;
    return event;
}

HoverTips::Tip ProfileCollectionItemFriend::pictureTip() const
{
    // An empty tip shows nothing, so the picture has a tooltip only while the item is wished for.
    if (!wishlist_)
        return {};
    return {u"Collectible needed - your friend has recently asked for this item."_s, 150};
}

} // namespace holdem
