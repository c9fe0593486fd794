/*
 * Asks for a buy-in within the limits of an offer. setOffer() fills the fields and keeps the
 * offer, against which accept() later checks the typed amount. An amount that passes is reported
 * with the offer's sit; a refused one leaves only a warning, and the player can try again.
 */
#include "poker/popups/modules/TableCashier.h"

#include "platform/controls/Button.h"
#include "poker/records/Langs.h"
#include "toolkit/format/StringUtility.h"

namespace holdem {

TableCashier::TableCashier(const PopupStyleBox& styles, const Langs& langs)
    : FormPanel(styles, {u"txtchange"_s, langs["l_changechip"]}), notEnoughChips_(langs["l_nochip"])
{
    balanceField_ =
        addFigure({u"txtchip"_s, langs["l_chip"]}, u"balanceField"_s, takeRow(44), theme::kAmount.sized(22));

    const QRectF bounds = takeRow(36, 10);
    // Half the row plus 4, taken off opposite sides, leaves a gap of 8 between the two columns.
    const double half = kRowWidth / 2 + 4;
    const TextStyle bound = theme::kAmount.sized(14).colored(theme::kText);
    minField_ = addFigure({u"txtmin"_s, langs["l_min"]}, u"minField"_s, bounds.adjusted(0, 0, -half, 0), bound);
    maxField_ = addFigure({u"txtmax"_s, langs["l_max"]}, u"maxField"_s, bounds.adjusted(half, 0, 0, 0),
                          bound.aligned(Align::Right));

    field_ = add<AmountInput>(u"field"_s, takeRow(38, 6), styles.input3.sized(20).centered());
    // The input's entered signal leads to the same check as the Buy button.
    connect(field_, &AmountInput::entered, this, &TableCashier::accept);
    warner_ = addMessageLine(u"warner"_s);
    addButtons(langs);
    fitFrame();
}

void TableCashier::addButtons(const Langs& langs)
{
    const QRectF row = takeRow(34, kMargin);
    // Taking this off one side leaves a button of kButtonWidth at each end of the row.
    const double rest = kRowWidth - kButtonWidth;
    auto* cancel = add<Button>(u"btnBuyinCancel"_s, u"Cancel"_s, row.adjusted(0, 0, -rest, 0));
    auto* buy = add<Button>(u"btnBuyinAccept"_s, langs["l_buy"], row.adjusted(rest, 0, 0, 0), ButtonKind::Gold);
    connect(cancel, &Node::clicked, this, &TableCashier::buyinCancel);
    connect(buy, &Node::clicked, this, &TableCashier::accept);
}

void TableCashier::setOffer(const Offer& offer)
{
    offer_ = offer;
    balanceField_->setText(StringUtility::StringToMoney(offer.balance));
    minField_->setText(StringUtility::StringToMoney(offer.minimum));
    maxField_->setText(StringUtility::StringToMoney(offer.maximum));
    field_->setAmount(offer.buyin);
    // A warning about the previous offer must not stand beside the new one.
    warner_->setText({});
}

void TableCashier::accept()
{
    const Amount amount = field_->amount();
    const std::optional<QString> refusal = refusalOf(amount);
    // Also clears an earlier warning when the amount passes.
    warner_->setText(refusal.value_or(QString()));
    if (!refusal)
        emit buyinAccept(amount, offer_.sit);
}

// Returns the first reason that applies, or nothing when the amount passes. Both limits are
// themselves allowed.
std::optional<QString> TableCashier::refusalOf(Amount amount) const
{
    if (amount < 1)
        return u"Please enter a valid buy-in amount!"_s;
    if (amount > offer_.maximum)
        return u"That value is above the maximum buy-in."_s;
    if (amount < offer_.minimum)
        return u"That value is below the minimum buy-in."_s;
    // The fee comes on top of the buy-in. With a balance of 500 and a fee of 5, 495 just passes
    // and 496 is refused.
    if (amount + offer_.buyfee > offer_.balance)
        return notEnoughChips_;
    return std::nullopt;
}

} // namespace holdem
