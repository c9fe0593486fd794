/*
 * Builds the picture cells and fills them from lobby entries. The base class delays each fetch:
 * setSource() only notes the address, and loadIfShown() asks for it once the cell is on the
 * screen, whichever of the two happens last. The derived cells add a ground, and the friend's cell
 * also a highlight, a place line and a veil.
 */
#include "poker/lobby/view/ImageCells.h"

#include "platform/scene/Clip.h"
#include "platform/scene/Text.h"
#include "toolkit/SafeImageLoader.h"

namespace holdem {
namespace {

constexpr TextStyle kCellText{.size = 9, .color = theme::kInk, .align = Align::Center};
constexpr double kTextWidth = 65;

} // namespace

CustomCellBg::CustomCellBg(QSizeF size) : Shape(QRectF({}, size), theme::kPaper) {}

MyFriendsCellDimmer::MyFriendsCellDimmer() : Shape(QRectF(4, 4, 72, 97), rgb(0xFFFFFF, 0.6), 0, QPen(Qt::white, 0))
{
    setPointerEnabled(false);
}

ImageCell::ImageCell(const QString& defaultPicture, double titleX, QFont::Weight titleWeight)
    : picture_(add<SafeImageLoader>(u"picture"_s, defaultPicture)),
      title_(add<Text>(u"title"_s, QString(), kCellText.weighted(titleWeight), QRectF(titleX, 56, kTextWidth, 0),
                       Text::Overflow::Wrap))
{
    picture_->setPos(10, 5);
    picture_->fitTo({50, 50}, 4);
    // Presses on the picture go to the cell instead.
    picture_->setPointerEnabled(false);
    connect(this, &Node::shownChanged, this, &ImageCell::loadIfShown);
}

void ImageCell::setSource(const QString& address)
{
    source_ = address.isEmpty() ? SafeImageLoader::DEFAULT_PROFILE_IMAGE_URL : address;
    loadIfShown();
}

// A cell given two addresses while off the screen fetches only the second when it appears.
void ImageCell::loadIfShown()
{
    if (isShown() && loaded_ != source_) {
        // Noted at the request and not at its success, so a failed address is not fetched again
        // until another has taken its place.
        loaded_ = source_;
        picture_->load(source_);
    }
}

SeatedPlayersImageCell::SeatedPlayersImageCell() : ImageCell(u"../images/s1.gif"_s, 2, QFont::Normal)
{
    // The base class has already added the picture and title, so the ground must be moved beneath
    // them.
    insertChild(add<CustomCellBg>(u"background"_s, kSize), 0);
}

void SeatedPlayersImageCell::fill(const PlayerTile& player)
{
    setSource(player.source);
    title()->setText(player.label);
}

MyFriendsImageCell::MyFriendsImageCell()
    : ImageCell(SafeImageLoader::DEFAULT_PROFILE_IMAGE_URL, 4, QFont::Bold), background_(add<Clip>(u"background"_s)),
      place_(add<Text>(u"place"_s, QString(), kCellText)), dimmer_(add<MyFriendsCellDimmer>(u"dimmer"_s))
{
    const QPen outline(rgb(0xA9D2F0));
    // A highlight reaches past its cell, so the plain look lets the list's ground show and covers no neighbour's.
    background_->addFrame<Shape>(u"CustomCellBg"_s, QRectF({}, kSize), Qt::transparent);
    background_->addFrame<Shape>(u"CustomCellBgOver"_s, QRectF(2, 2, 72, 99), rgb(0xDBF1FF), 0, outline);
    background_->addFrame<Shape>(u"CustomCellBgSelected"_s, QRectF(2, 2, 73, 99), rgb(0x9FD9FF), 0, outline);
    insertChild(background_, 0);
}

// Each property is set for both cases, lobby or not, so a cell can be filled again for another
// friend without traces of the last.
void MyFriendsImageCell::fill(const FriendTile& tile, CellState state)
{
    const bool inLobby = tile.isInLobby();
    setSource(tile.source);
    setHandCursor(!inLobby);
    dimmer_->setVisible(inLobby);
    // The order decides: the lobby outranks hovering, and hovering outranks selection.
    background_->gotoFrame(inLobby          ? u"CustomCellBg"_s
                           : state.hovered  ? u"CustomCellBgOver"_s
                           : state.selected ? u"CustomCellBgSelected"_s
                                            : u"CustomCellBg"_s);

    TextStyle style = title()->style();
    style.italic = inLobby;
    title()->setStyle(style);
    title()->setText(tile.label);
    // Measured after style and text are set, as both affect the height. If the title at 56 is 22
    // high, the place line starts at 78.
    place_->setBox({title()->x(), title()->y() + title()->textSize().height(), kTextWidth, 0}, Text::Overflow::Wrap);
    place_->setText(tile.playStatus);
}

} // namespace holdem
