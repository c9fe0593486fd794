/*
 * Lays out a card whose background starts 10 units left of and above the origin. The constructor
 * and `updateHtmlText` both end in `fitBackground`, because the card's height follows the text's.
 */
#include "toolkit/Tooltip.h"

#include "toolkit/draw/Box.h"

namespace holdem {
namespace {

constexpr ComplexBox::Form kCard{.type = ComplexBox::Form::Type::RoundRect, .corners = 9};

} // namespace

Tooltip::Tooltip(int width, const QString& text, const QString& title)
    : width_(width), background_(add<ComplexBox>(u"background"_s, 0, 0, Qt::white, kCard))
{
    setPointerEnabled(false);
    background_->setPos(-10, -10);
    background_->setShadow(Shadow{.blur = 5, .distance = 0.75, .strength = 0.75});
    if (!title.isEmpty())
        add<HtmlTextBox>(u"title"_s, u"Main"_s, title, 12, theme::kInk)->setY(6);
    text_ = add<HtmlTextBox>(u"text"_s, u"MainLight"_s, text, 11, theme::kInk, Align::Left, true, true, false, width);
    text_->setY(title.isEmpty() ? -5 : 14);
    fitBackground();
}

Tooltip::Tooltip(int width, const QList<FontRun>& runs, const QString& title)
    : Tooltip(width, HtmlTextBox::getHtmlString(runs), title)
{
}

void Tooltip::updateHtmlText(const QList<FontRun>& runs)
{
    text_->updateHtmlText(HtmlTextBox::getHtmlString(runs));
    fitBackground();
}

void Tooltip::fitBackground()
{
    // With a width of 200 and a text 30 high under a title, the card is 220 by 60. It then ends at
    // y 50, 6 below the text.
    background_->updateGraphics(width_ + 20, text_->y() + text_->height() + 16, Qt::white, kCard);
}

} // namespace holdem
