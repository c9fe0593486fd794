#pragma once

#include "poker/popups/kit/AmountInput.h"
#include "poker/popups/kit/FormPanel.h"

namespace holdem {

/// Asks how much of the account balance to turn into chips, and shows how many chips that gives.
class TransferChips : public FormPanel {
    Q_OBJECT

public:
    static constexpr QStringView kClassName = u"com.quarven.poker.popups.modules.TransferChips";

    struct Offer {
        Amount minimum = 0;
        Amount transfer = 0; ///< The proposal.
        Amount balance = 0;
        double convert = 0; ///< Chips for one unit of balance.
    };

    explicit TransferChips(const PopupStyleBox& styles);

    /// Also clears the warning.
    void setOffer(const Offer& offer);
    void setFieldFocus() { field_->offerForTyping(); }

signals:
    void transAccept(holdem::Amount transfer);
    void transCancel();

private:
    Text* addTwoLines(const QString& name);
    void showPreview();
    void accept();
    /// Empty when that amount can be taken.
    QString warningFor(Amount amount) const;

    Offer offer_;
    Text* balanceField_;
    AmountInput* field_;
    Text* minmaxField_;
    Text* warner_;
};

} // namespace holdem
