/*
 * Fills a small form from an offer, previews the chips that the typed amount converts to, and
 * emits an amount once it passes a check. setOffer supplies the rate, minimum and balance that the
 * preview and the check read, so it has to run before input means anything. A change in the field
 * redraws the preview, while the field's entered signal and the Transfer button share one path:
 * check, write the warning line, then emit if there is no warning.
 */
#include "poker/popups/modules/TransferChips.h"

#include "toolkit/format/StringUtility.h"

namespace holdem {
namespace {

/// A label, and under it the line that holds the amount.
QList<TextRun> labelled(const QString& label, const QString& figure)
{
    return {{label + u'\n', theme::kLabel, {}}, {figure, theme::kAmount, {}}};
}

} // namespace

TransferChips::TransferChips(const PopupStyleBox& styles)
    : FormPanel(styles, {u"title"_s, u"Transfer Balance"_s}), balanceField_(addTwoLines(u"balanceField"_s)),
      field_(add<AmountInput>(u"field"_s, takeRow(34, 10), styles.input3)), minmaxField_(addTwoLines(u"minmaxField"_s)),
      warner_(addMessageLine(u"warner"_s))
{
    const ButtonRow buttons =
        addButtonRow(Named{u"btnTransCancel"_s, u"Cancel"_s}, {u"btnTransAccept"_s, u"Transfer"_s});
    connect(buttons.left, &Node::clicked, this, &TransferChips::transCancel);
    connect(buttons.right, &Node::clicked, this, &TransferChips::accept);
    connect(field_, &AmountInput::entered, this, &TransferChips::accept);
    connect(field_, &TextField::changed, this, &TransferChips::showPreview);
    fitFrame();
}

Text* TransferChips::addTwoLines(const QString& name)
{
    return add<Text>(name, QString(), styles().font1, takeRow(38), Text::Overflow::Shrink);
}

void TransferChips::setOffer(const Offer& offer)
{
    offer_ = offer;
    balanceField_->setRuns(labelled(u"Your Account Balance:"_s, StringUtility::StringToMoney(offer.balance)));
    field_->setAmount(offer.transfer);
    warner_->setText({});
    // A new offer can bring another rate with the same amount, so the preview is redrawn here and
    // does not rely on the field reporting a change.
    showPreview();
}

void TransferChips::showPreview()
{
    const QString chips = StringUtility::StringToMoney(field_->amount() * offer_.convert);
    minmaxField_->setRuns(labelled(u"Convert To:"_s, u" PokerChip = "_s + chips));
}

void TransferChips::accept()
{
    const Amount amount = field_->amount();
    const QString warning = warningFor(amount);
    // Written on success too, which wipes the warning of an earlier refused try.
    warner_->setText(warning);
    if (warning.isEmpty())
        emit transAccept(amount);
}

QString TransferChips::warningFor(Amount amount) const
{
    // The first failing check picks the message. With minimum 50 and balance 30, an amount of 40
    // is reported as below the minimum, not as too much. Zero is refused even when the minimum is
    // 0.
    if (amount < 1)
        return u"Please enter a valid Chip amount!"_s;
    if (amount < offer_.minimum)
        return u"That value is below the minimum buy-in."_s;
    if (amount > offer_.balance)
        return u"You do not have enough balance."_s;
    return {};
}

} // namespace holdem
