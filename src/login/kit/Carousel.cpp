#include "login/kit/Carousel.h"

#include "login/Format.h"
#include "platform/scene/Raster.h"
#include "platform/scene/Shape.h"
#include "platform/scene/Text.h"

namespace holdem::login {

Carousel::Carousel(std::vector<Mention> entries) : entries_(std::move(entries))
{
    showEntry();
}

void Carousel::slide()
{
    ++current_;
    if (current_ >= entries_.size() || entries_[current_].name.isEmpty())
        current_ = 0;
    showEntry();
}

void Carousel::showEntry()
{
    constexpr auto shrink = Text::Overflow::Shrink;
    const Mention entry = entries_.empty() ? Mention() : entries_[current_];

    disposeChildren();
    add<Panel>(u"plate"_s, QRectF(0, 0, 260, 90));
    add<Bitmap>(u"picture"_s, entry.picture)->setPos(12, 12);
    add<Text>(u"name"_s, entry.name, theme::kStrong, QRectF(74, 16, 84, 20));
    add<Text>(u"win"_s, entry.win, theme::kLabel, QRectF(74, 38, 84, 20));
    add<Text>(u"total"_s, Comma(toNumber(entry.total)), theme::kAmount.sized(13).aligned(Align::Right),
              QRectF(162, 16, 86, 20), shrink);
    add<Text>(u"coins"_s, Comma(toNumber(entry.coins)), theme::kLabel.aligned(Align::Right), QRectF(162, 38, 86, 20),
              shrink);
    for (size_t i = 0; i < entries_.size(); ++i) {
        add<Shape>(u"btn%1"_s.arg(i), QRectF(103 + 12 * double(i), 73, 6, 6),
                   i == current_ ? theme::kGold : theme::kControlOutline, 3);
    }
}

} // namespace holdem::login
