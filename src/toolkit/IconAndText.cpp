/*
 * Keeps the label placed by the icon's size, so each change of icon places it anew.
 */
#include "toolkit/IconAndText.h"

#include <array>

namespace holdem {
namespace {

constexpr std::array kTextSizes{11, 12, 14};

} // namespace

// `at` throws for a size index outside 0 to 2.
IconAndText::IconAndText(std::unique_ptr<Node> icon, const QString& text, int sizeIndex)
    : label_(add<HtmlTextBox>(u"label"_s, u"Main"_s, text, kTextSizes.at(sizeIndex), theme::kInk))
{
    setIcon(std::move(icon));
}

void IconAndText::setIcon(std::unique_ptr<Node> icon)
{
    if (icon_)
        icon_->dispose();
    icon_ = addChild(std::move(icon), 0);
    icon_->setPos(0, 0);
    // An icon 20 wide and 16 high puts the label at (22, 10).
    label_->setPos(icon_->width() + 2, icon_->height() / 2 + 2);
}

} // namespace holdem
