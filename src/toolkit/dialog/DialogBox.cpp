/*
 * Builds a framed box around a body text or a module and tells the dialog layers what happens to
 * it through `DialogBus`. Text, module and buttons are given first; `init` then settles the size,
 * lays the skin's pieces around the content and places the buttons. Everything visible hangs below
 * `parts_`, which `disable` switches off as a whole. `show` and `hide` change this box alone and
 * leave the panel and the other boxes to whoever hears the event.
 */
#include "toolkit/dialog/DialogBox.h"

#include "platform/core/Convert.h"
#include "platform/scene/Shape.h"
#include "toolkit/dialog/DialogEvent.h"

#include <algorithm>

namespace holdem {
namespace {

/// Brings a band to `size`, by scaling it or by repeating its picture.
void extend(Node& band, const DialogSkinItem& item, QSizeF size)
{
    // A band without a picture has no size to divide by below.
    if (band.bounds().isEmpty())
        return;
    if (item.skintype == DialogSkinItem::TILE)
        band.add<Shape>(u"tiles"_s, QRectF({}, size), QBrush(band.snapshot()));
    else
        band.setScale(size.width() / band.width(), size.height() / band.height());
}

} // namespace

DialogBox::DialogBox(DialogSkin skin, double width, double height)
    : skin_(std::move(skin)), askedSize_(width, height), wide_(width), high_(height), parts_(add(u"parts"_s)),
      content_(parts_->add(u"content"_s)), title_(parts_->add<Text>(u"title"_s, QString(), skin_.titleItem)),
      body_(content_->add<Text>(u"body"_s, QString(), skin_.bodyItem))
{
    connect(this, &Node::clicked, this, [this] { DialogBus::quickThrow({DialogEvent::ACTIVE, this}); });
}

void DialogBox::setBodyText(const QString& text)
{
    const double padding = skin_.defaultPadding;
    // Wrapping needs a definite width, so an automatic one gives way to the skin's here.
    if (wide_ == AUTOSIZE)
        wide_ = skin_.defaultwidth;
    body_->setText(text);
    body_->setBox({padding, padding, wide_ - 2 * padding, high_ == AUTOSIZE ? 0 : high_ - padding},
                  Text::Overflow::Wrap);
    // The height can be measured only after the text has been wrapped: 60 units of text with a
    // padding of 10 make 80.
    if (high_ == AUTOSIZE)
        high_ = body_->textSize().height() + 2 * padding;
}

void DialogBox::setModule(std::unique_ptr<Node> module)
{
    if (module_)
        module_->dispose();
    module_ = content_->addChild(std::move(module));
}

void DialogBox::addButton(DialogButton button)
{
    // The room the button row takes, reckoned from the button added last: 24 high with a padding
    // of 10 gives 34.
    buttonOffset_ = button.button->height() + skin_.defaultPadding;
    buttons_.push_back({parts_->addChild(std::move(button.button)), button.action, button.offset});
}

void DialogBox::init()
{
    // The order matters: `buildContent` settles `wide_` and `high_`, from which the other two
    // place their pieces.
    buildContent();
    buildFrame();
    layoutButtons();
    setFilters(skin_.filterlist);
    content_->setFilters(skin_.contentFilterList);
}

void DialogBox::buildContent()
{
    body_->setVisible(type == SIMPLE && !module_);
    if (module_) {
        // Asks `askedSize_` and not `wide_`, in which `setBodyText` may already have replaced
        // AUTOSIZE.
        wide_ = askedSize_.width() == AUTOSIZE ? module_->width() : askedSize_.width();
        high_ = askedSize_.height() == AUTOSIZE ? module_->height() : askedSize_.height();
        // A module gets no extra room for the buttons, but the box is at least high enough for the
        // row with padding above and below: 34 + 10 = 44.
        high_ = std::max(high_, buttonOffset_ + skin_.defaultPadding);
        content_->setClip(QRectF(0, 0, wide_, high_));
    } else if (type == SIMPLE) {
        // Below a body text the row is added to the height: 80 + 34 = 114.
        high_ += buttonOffset_;
    }

    // A box of odd height is centred on half a unit; the overlap closes the seam that would leave.
    const int wholeHeight = toWhole(nearest(high_));
    // A height of 101 gives a fill from -0.25 to 101.25.
    const double overlap = wholeHeight % 2 != 0 ? 0.25 : 0;
    QColor color = skin_.bgColor;
    color.setAlphaF(static_cast<float>(skin_.bgOpacity));
    Node* fill = content_->add<Shape>(u"fill"_s, QRectF(0, -overlap, wide_, wholeHeight + 2 * overlap),
                                      skin_.bgBitmap.isNull() ? QBrush(color) : QBrush(skin_.bgBitmap));
    // Goes to the bottom, or it would cover the body text and the module, which were added
    // earlier.
    content_->insertChild(fill, 0);
}

Node* DialogBox::addPiece(const QString& name, const DialogSkinItem& item)
{
    // A piece the skin lacks becomes an empty node, so that the frame can be laid out without a
    // special case.
    Node* piece = parts_->addChild(item.resource ? item.resource() : std::make_unique<Node>());
    piece->setObjectName(name);
    return piece;
}

void DialogBox::buildFrame()
{
    Node* left = addPiece(u"LeftBand"_s, skin_.LeftBand);
    Node* right = addPiece(u"RightBand"_s, skin_.RightBand);
    Node* top = addPiece(u"TopBand"_s, skin_.TopBand);
    Node* bottom = addPiece(u"BottomBand"_s, skin_.BottomBand);
    Node* topLeft = addPiece(u"TopLeftCorner"_s, skin_.TopLeftCorner);
    Node* topRight = addPiece(u"TopRightCorner"_s, skin_.TopRightCorner);
    Node* bottomLeft = addPiece(u"BottomLeftCorner"_s, skin_.BottomLeftCorner);
    Node* bottomRight = addPiece(u"BottomRightCorner"_s, skin_.BottomRightCorner);

    left->setPos(-left->width(), 0);
    right->setPos(wide_, 0);
    // The top band starts where the left corner ends. With a left band 8 wide and a corner 20
    // wide, the corner spans -8 to 12 and the band starts at 12.
    top->setPos(topLeft->width() - left->width(), -top->height());
    bottom->setPos(0, high_);
    topLeft->setPos(-left->width(), -topLeft->height());
    // Lines the corner up with the outer edge of the right band: for a box 300 wide with the same
    // sizes, it spans 288 to 308.
    topRight->setPos(wide_ - topRight->width() + right->width(), -topRight->height());
    bottomLeft->setPos(-bottomLeft->width(), high_);
    bottomRight->setPos(wide_, high_);

    const bool topTiled = skin_.TopBand.skintype == DialogSkinItem::TILE;
    extend(*left, skin_.LeftBand, {left->width(), high_});
    extend(*right, skin_.RightBand, {right->width(), high_});
    // A scaled top band fills the gap between the corners exactly, here 288 - 12 = 276. A tiled
    // one gets the content's width.
    extend(*top, skin_.TopBand, {topTiled ? wide_ : topRight->x() - top->x(), top->height()});
    extend(*bottom, skin_.BottomBand, {wide_, bottom->height()});

    const double titleHeight = title_->textSize().height();
    // Centres the title on the top band: a band 30 high and a title 14 high give y -22, so both
    // have their middle at -15.
    title_->setBox({0, -(top->height() + titleHeight) / 2, wide_, titleHeight});
    // The frame's pieces were added after the title and would cover it.
    title_->bringToFront();

    if (cancelable) {
        Node* close = addPiece(u"closeButton"_s, {skin_.closeButton});
        close->setPos(wide_ - skin_.closeOffset.x(), -skin_.closeOffset.y());
        connect(close, &Node::clicked, this, [this] { hide(); });
    }
}

void DialogBox::layoutButtons()
{
    // The row is filled from right to left. With a box 300 wide, padding 10, button padding 5 and
    // buttons 60 wide, the first stands at x 230 and the second at 165.
    QPointF rowEnd(wide_ - skin_.defaultPadding, high_ - skin_.defaultPadding);
    for (const auto& [button, action, offset] : buttons_) {
        if (action == DialogButton::CLOSE)
            connect(button, &Node::clicked, this, [this] { hide(); });
        else if (action == DialogButton::DISABLE)
            connect(button, &Node::clicked, this, &DialogBox::disable);

        // A button with its own offset takes no room in the row.
        if (offset) {
            button->setPos(QPointF(wide_, high_) - *offset);
        } else {
            button->setPos(rowEnd - QPointF(button->width(), button->height()));
            rowEnd.rx() -= button->width() + skin_.buttonPadding;
        }
        button->bringToFront();
    }
}

void DialogBox::show(bool alone)
{
    setVisible(true);
    // Set before the event is thrown, because a layer reads `shown()` to decide on its panel.
    shown_ = true;
    DialogBus::quickThrow({DialogEvent::OPEN, this});
    if (alone)
        DialogBus::quickThrow({DialogEvent::ALONE, this});
    if (skin_.showEffect)
        skin_.showEffect(*this);
}

void DialogBox::hide(bool immediate)
{
    // A hide effect has to make the box invisible itself, since nothing here does so afterwards.
    if (skin_.hideEffect && !immediate)
        skin_.hideEffect(*this);
    else
        setVisible(false);
    // The box counts as hidden from here on, even if an effect is still playing, so that the layer
    // doesn't keep its panel up for it.
    shown_ = false;
    DialogBus::quickThrow({DialogEvent::CLOSED, this});
}

void DialogBox::disable()
{
    parts_->setEnabled(false);
    setOpacity(0.5);
}

void DialogBox::enable()
{
    parts_->setEnabled(true);
    setOpacity(1);
}

void DialogBox::isolate()
{
    DialogBus::quickThrow({DialogEvent::ISOLATE, this});
}

void DialogBox::release()
{
    DialogBus::quickThrow({DialogEvent::RELEASE, this});
}

} // namespace holdem
