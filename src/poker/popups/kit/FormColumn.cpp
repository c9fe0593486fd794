/*
 * Stacks rows by a running extent: `takeRow` returns the next rectangle and moves the extent past
 * it and its gap. Rows therefore appear in the order of the calls. Labels, figures and single
 * buttons go where the caller puts them and do not move the extent.
 */
#include "poker/popups/kit/FormColumn.h"

#include "platform/scene/Shape.h"
#include "toolkit/PokerButton.h"

namespace holdem {

// On an empty column, a row of 23 with a gap of 6 lies at y 0, and the next begins at y 29.
QRectF FormColumn::takeRow(double height, double gap)
{
    const QRectF row(kMargin, extent_, kRowWidth, height);
    extent_ += height + gap;
    return row;
}

Text* FormColumn::addLabel(const Named& label, const QRectF& box)
{
    return add<Text>(label.name, label.text, theme::kLabel, box, Text::Overflow::Shrink);
}

QRectF FormColumn::takeFieldRow(const Named& label, double width)
{
    const QRectF row = takeRow(kInputHeight, 6);
    // With an input 100 wide, the label runs from x 15 to 239 and the input from 245 to 345.
    addLabel(label, row.adjusted(0, 0, -width - 6, 0));
    return row.adjusted(kRowWidth - width, 0, 0, 0);
}

TextInput* FormColumn::addField(const Named& label, const QString& name, double width, const TextStyle& style)
{
    auto* input = add<TextInput>(name, takeFieldRow(label, width));
    input->setStyle(style);
    return input;
}

Text* FormColumn::addFigure(const Named& label, const QString& name, const QRectF& box, const TextStyle& style)
{
    constexpr double kLabelHeight = 16;
    addLabel(label, {box.topLeft(), QSizeF(box.width(), kLabelHeight)})->setStyle(theme::kLabel.aligned(style.align));
    return add<Text>(name, QString(), style, box.adjusted(0, kLabelHeight, 0, 0), Text::Overflow::Shrink);
}

Text* FormColumn::addMessageLine(const QString& name)
{
    return add<Text>(name, QString(), theme::kMessage, takeRow(18, 6), Text::Overflow::Shrink);
}

Node* FormColumn::addRule()
{
    return add<Shape>(u"rule"_s, takeRow(1, 11), theme::kOutline);
}

void FormColumn::resizeInput(TextInput& input, bool multiline)
{
    // The input must be a direct child, as its rectangle is compared with its siblings'. Going
    // from 23 to 69 moves everything at or under its old bottom by 46, and going back moves it by
    // -46; an unchanged height moves nothing. A frame around the column has to be fitted again
    // afterwards.
    const QRectF before = input.mapRectToParent(input.bounds());
    const double growth = (multiline ? 3 : 1) * kInputHeight - before.height();
    for (Node* child : childNodes()) {
        if (child->y() >= before.bottom())
            child->moveBy(0, growth);
    }
    input.setRect(before.adjusted(0, 0, 0, growth));
    extent_ += growth;
}

Node* FormColumn::addButton(const Named& button, QPointF position, ButtonKind kind, double width)
{
    auto* made = add<PokerButton>(button.name, PokerButton::Size::Large, button.text,
                                  PokerButton::Options{.width = width, .kind = kind});
    made->setPos(position);
    return made;
}

FormColumn::ButtonRow FormColumn::addButtonRow(const std::optional<Named>& left, const Named& right)
{
    const QRectF row = takeRow(kButtonHeight, kMargin);
    // A single button keeps the right place, from x 220 to 345.
    return {left ? addButton(*left, row.topLeft(), ButtonKind::Plain) : nullptr,
            addButton(right, row.topRight() - QPointF(kButtonWidth, 0), ButtonKind::Gold)};
}

} // namespace holdem
