/*
 * Splits an amount once into sign, whole digits and cents, all as text. The formats then only cut
 * and join these strings, so they do no rounding of their own.
 */
#include "toolkit/format/MoneyText.h"

#include "platform/core/Literals.h"

#include <cmath>

namespace holdem {
namespace {

QString inThrees(QString digits)
{
    // Works from the right, so an inserted comma does not shift the places still to come:
    // "1234567" gets one at 4, then at 1.
    for (qsizetype place = digits.size() - 3; place > 0; place -= 3)
        digits.insert(place, u',');
    return digits;
}

} // namespace

QString shownNumber(double number)
{
    return std::isfinite(number) ? numberText(number) : u"0"_s;
}

MoneyText::MoneyText(Amount amount)
{
    if (!std::isfinite(amount))
        amount = 0;
    // A large whole amount would not survive the trip through cents.
    if (amount != std::trunc(amount))
        amount = nearest(amount * 100) / 100;
    const QString text = numberText(std::abs(amount));
    // The sign is taken after rounding, so -0.001 does not keep a minus.
    sign_ = amount < 0 ? u"-"_s : QString();
    digits_ = text.section(u'.', 0, 0);
    cents_ = text.section(u'.', 1).leftJustified(2, u'0', true);
}

QString MoneyText::grouped() const
{
    return digits_ == u"0" ? digits_ : sign_ + inThrees(digits_);
}

QString MoneyText::groupedWithCents() const
{
    return sign_ + inThrees(digits_) + u'.' + cents_;
}

std::optional<size_t> MoneyText::band() const
{
    // "999" gives 0 groups and no band, "1234" gives 1 and band 0.
    const auto groupsBehind = static_cast<size_t>(digits_.size() - 1) / 3;
    return groupsBehind >= 1 && groupsBehind <= kBands ? std::optional(groupsBehind - 1) : std::nullopt;
}

QString MoneyText::leadingPart() const
{
    // One to three digits lead: "12345" gives (5 - 1) % 3 + 1 = 2, so "12.3".
    const qsizetype wholeDigits = (digits_.size() - 1) % 3 + 1;
    const QString whole = sign_ + digits_.left(wholeDigits);
    const QString tenth = digits_.mid(wholeDigits, 1);
    return !band() || (band() == 0U && tenth == u"0") ? whole : whole + u'.' + tenth;
}

} // namespace holdem
