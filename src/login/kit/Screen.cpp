#include "login/kit/Screen.h"

#include "platform/scene/Shape.h"
#include "platform/scene/Stage.h"

namespace holdem::login {

Screen::Screen(const QString& title, const QRectF& sheet) : sheet_(sheet.size())
{
    setPos(sheet.topLeft());
    add<Panel>(u"sheet"_s, QRectF({}, sheet_));
    add<Text>(u"title"_s, title, theme::kTitle.sized(20), QRectF(kPadding, 16, sheet_.width() - 130, 30));
    addButton(u"btn_close"_s, u"Close"_s, {sheet_.width() - kPadding - 76, 17, 76, 28}, [this] {
        emit closed();
    })->setIcon(u"common/close"_s, 12);
}

void Screen::focusFirstField()
{
    if (firstField_ && Stage::current().isReachable(*firstField_))
        firstField_->takeFocus();
}

TextInput* Screen::addField(const QString& name, const QString& label, const QRectF& place, const QString& allowed)
{
    if (!label.isEmpty())
        addLabel(*this, label, place);
    auto* field = add<TextInput>(name, place);
    field->setRestrict(allowed);
    appendToTabOrder(field);
    if (!firstField_)
        firstField_ = field;
    return field;
}

TextInput* Screen::addPassword(const QString& name, const QString& label, const QRectF& place)
{
    TextInput* field = addField(name, label, place);
    field->setMasked(true);
    return field;
}

ComboBox* Screen::addChoice(const QString& name, const QString& label, const QRectF& place, const QStringList& entries,
                            Surface surface)
{
    if (!label.isEmpty())
        addLabel(*this, label, place);
    auto* choice = add<ComboBox>(name, place, surface);
    choice->setItems(itemsOf(entries));
    appendToTabOrder(choice);
    return choice;
}

Text* Screen::addReadout(const QString& name, const QString& label, const QRectF& place, const QString& value)
{
    addLabel(*this, label, place);
    add<Shape>({}, QRectF(place.x(), place.bottom() - 1, place.width(), 1), theme::kOutline);
    return add<Text>(name, value, theme::kStrong.sized(14), place.adjusted(0, 0, 0, -4), Text::Overflow::Shrink);
}

void Screen::addHeading(const QString& text, Column& column)
{
    add<Text>({}, text.toUpper(), theme::kCaption.colored(theme::kGold),
              QRectF(column.x, column.y - 22, column.width, 14));
    column.y += 22;
}

Text* Screen::addParagraph(const QString& text, const QRectF& box)
{
    TextStyle style = theme::kLabel;
    style.leading = 3;
    return add<Text>({}, text, style, box, Text::Overflow::Wrap);
}

Button* Screen::addButton(const QString& name, const QString& label, const QRectF& rect, std::function<void()> action,
                          ButtonKind kind)
{
    auto* button = add<Button>(name, label, rect, kind);
    connect(button, &Node::clicked, this, std::move(action));
    return button;
}

void Screen::appendToTabOrder(Node* control)
{
    control->setTabIndex(++tabStops_);
}

void FormScreen::addFooter(const QString& buttonName, const QString& label, SendButton::WhileWaiting manner,
                           std::function<Refusal()> send, const QString& lineName)
{
    const QRectF button(sheetSize().width() - kPadding - 140, sheetSize().height() - 58, 140, 38);
    alert_ = add<MessageLine>(lineName, QRectF(kPadding, button.y() - 5, button.x() - kPadding - 16, 48));
    send_ = add<SendButton>(buttonName, label, button, manner);
    appendToTabOrder(send_);

    connect(send_, &Node::clicked, this, [this, send = std::move(send)] {
        emit topWanted();
        const Refusal refusal = send();
        alert_->warn(refusal.value_or(QString()));
        send_->setWaiting(!refusal);
    });
}

void FormScreen::showAnswer(const QString& text, bool good)
{
    alert_->report(text, good);
    send_->setWaiting(false);
}

void FormScreen::showInformation(const QString& text)
{
    alert_->inform(text);
    send_->setWaiting(false);
}

QList<ComboBox::Item> itemsOf(const QStringList& labels)
{
    QList<ComboBox::Item> items;
    for (const QString& label : labels)
        items.append({label, label});
    return items;
}

} // namespace holdem::login
