/*
 * Formats an amount through `MoneyText`, handing millions and above to `StringToMoney` when
 * abbreviating.
 */
#include "toolkit/format/AsDollars.h"

#include "toolkit/format/MoneyText.h"
#include "toolkit/format/StringUtility.h"

#include <cmath>

namespace holdem::AsDollars {

QString giveMe(Amount amount, bool abbreviate, bool withCents)
{
    const MoneyText money(amount);
    // An empty band compares as less than 0, so small and oversized amounts stay in full.
    if (abbreviate && money.band() > 0U)
        return StringUtility::StringToMoney(amount, true);
    return withCents && std::isfinite(amount) ? money.groupedWithCents() : money.grouped();
}

} // namespace holdem::AsDollars
