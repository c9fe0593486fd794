/*
 * Builds a button from a painted plate at the back, the label and graphic above it, and a grey
 * cover on top. The constructor measures the content, fixes the size and then places the label;
 * later text changes only place the label again. `restyle` turns activity and pointer state into
 * the look of all three layers.
 */
#include "toolkit/PokerButton.h"

#include "toolkit/draw/Box.h"

#include <array>

namespace holdem {
namespace {

struct Metrics {
    double height;
    double textSize;
    double textY;
    double stroke;
    double corner;
};

const Metrics& metricsOf(PokerButton::Size size)
{
    static constexpr std::array<Metrics, 3> kMetrics{{{12, 11, 8, 1.5, 7}, {16, 12, 9, 1.5, 10}, {24, 14, 11, 2, 13}}};
    // The enum's value is the index, so the rows must stay in the order of `Size`.
    return kMetrics[static_cast<size_t>(size)];
}

/// Where the top of the label's line lies from its anchor, so that each size's offset centres it on the plate.
constexpr double kLineTop = -8;
constexpr double kLabelMargin = 3;

ButtonFace faceOf(std::optional<ButtonKind> kind)
{
    if (kind)
        return ButtonFace::of(*kind);
    // Without a theme kind the button gets this silver face.
    return {.fill = linearFill({{rgb(0xFFFFFF), 0}, {rgb(0xD6D6D6), 127}, {rgb(0xCACACA), 128}, {rgb(0x878787), 225}}),
            .ink = rgb(0x111111),
            .focusRing = theme::kGoldBottom};
}

} // namespace

class PokerButton::Plate : public Node {
public:
    Plate(const QRectF& rect, ButtonFace face, double radius) : face_(std::move(face)), radius_(radius)
    {
        setContentRect(rect);
    }

    void setState(ControlState state)
    {
        state_ = state;
        update();
    }

private:
    void paintContent(QPainter& painter) override { face_.paint(painter, contentRect(), radius_, state_); }

    ButtonFace face_;
    double radius_;
    ControlState state_;
};

PokerButton::PokerButton(Size size, const QString& label) : PokerButton(size, label, Options{}) {}

PokerButton::PokerButton(Size size, const QString& label, const Options& options, std::unique_ptr<Node> graphic)
    : size_(size), options_(options)
{
    const Metrics& metrics = metricsOf(size);
    const ButtonFace face = faceOf(options.kind);

    Node* cont = add(u"cont"_s);
    cont->setPointerEnabled(false);
    content_ = cont->add(u"content"_s);
    if (!label.isEmpty()) {
        label_ = content_->add<TextBox>(u"theText"_s, label, metrics.textSize, face.ink, Align::Left);
        label_->setX(options.textX.value_or(0));
    }
    if (graphic)
        graphic_ = content_->addChild(std::move(graphic));

    // A negative width means as wide as the content plus 10, so the label and graphic have to be
    // added before this. `placeLabel` reads the content rect, so it follows `setContentRect`.
    const double width = options.width >= 0 ? options.width : content_->width() + 10;
    const double height = options.height >= 0 ? options.height : metrics.height;
    setContentRect({0, 0, width, height});
    placeLabel();

    Node* bg = cont->addChild(std::make_unique<Node>(), 0);
    bg->setObjectName(u"bg"_s);
    bg_ = bg->add<Plate>(u"plate"_s, contentRect(), face, metrics.corner / 2);
    if (!options.kind)
        bg->setGlow(Shadow{.color = rgb(0x111111), .blur = metrics.stroke, .strength = 2});

    gray_ = cont->add<Box>(u"gray"_s, width + 2, height + 2, rgb(0xAAAAAA), false, metrics.corner + 1);
    gray_->setPos(-1, -1);
    gray_->setOpacity(0.66);
    // Comes last because `restyle` uses the plate, the cover and the content.
    setActivity(true);
}

void PokerButton::placeLabel()
{
    if (!label_)
        return;
    const QRectF& plate = contentRect();
    const bool stacked = label_->tf->text().contains(u'\n');
    label_->tf->setStyle(label_->tf->style().aligned(stacked && !options_.textX ? Align::Center : Align::Left));
    const double natural = label_->bounds().width();
    const double room = plate.width() - options_.textX.value_or(kLabelMargin) - kLabelMargin;
    // The label only ever shrinks. On a plate 60 wide without `textX`, the room is 60 - 3 - 3 =
    // 54; a label 80 wide gets scale 0.675 and starts at x = 3.
    const double scale = natural > room && room > 0 ? room / natural : 1;
    label_->setScale(scale);
    label_->setX(options_.textX.value_or((plate.width() - natural * scale) / 2));
    label_->setY(options_.textY ? metricsOf(size_).textY + *options_.textY : plate.height() / 2);
    if (options_.textY)
        label_->tf->setY(kLineTop);
    else if (stacked)
        label_->setPos(options_.textX.value_or(plate.width() / 2),
                       plate.height() / 2 - label_->bounds().center().y() * scale);
}

void PokerButton::setActivity(bool active)
{
    active_ = active;
    setHandCursor(active);
    setFocusable(active);
    restyle();
}

void PokerButton::changeText(const QString& text)
{
    // A button built with an empty label has no text box, so it stays without text.
    if (!label_)
        return;
    label_->updateText(text);
    placeLabel();
}

void PokerButton::setSelectquarvenLive(bool raised)
{
    constexpr Shadow kPressedIn{.alpha = 0.4, .blur = 13, .strength = 2, .inner = true};
    // Lowered, the plate gets a shadow inside its edge and looks pushed in; raised, it has no
    // glow.
    bg_->setGlow(raised ? std::nullopt : std::optional(kPressedIn));
    selected_ = !selected_;
}

void PokerButton::setQLStatus(int count)
{
    // Only a clip with a count of 0 or more reacts: 0 shows frame 1, and anything above shows
    // frame 2.
    if (auto* clip = dynamic_cast<Clip*>(graphic_); clip && count >= 0)
        clip->gotoFrame(count > 0 ? 2 : 1);
}

void PokerButton::restyle()
{
    const bool usable = active_ && isEnabled();
    const bool faded = !usable && options_.kind; // the theme's kinds fade where silver is greyed over
    // An unusable silver button keeps its normal plate under the grey cover. One of a theme kind
    // gets the disabled plate and content at 0.6, without the cover. While a usable button is
    // pressed, its content sits 1 lower.
    bg_->setState(usable ? state() : ControlState{.enabled = !faded});
    gray_->setVisible(!usable && !faded);
    content_->setOpacity(faded ? 0.6 : 1);
    content_->setY(usable && state().pressed ? 1 : 0);
}

} // namespace holdem
