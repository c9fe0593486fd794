#pragma once

#include "poker/popups/kit/AmountInput.h"
#include "poker/popups/kit/FormPanel.h"

namespace holdem {

class Langs;

/// Asks how many chips to bring to the table. Only an amount within the bounds and the balance leaves the form.
class TableCashier : public FormPanel {
    Q_OBJECT

public:
    static constexpr QStringView kClassName = u"com.quarven.poker.popups.modules.TableCashier";

    struct Offer {
        Amount minimum = 0;
        Amount maximum = 0;
        Amount buyin = 0; ///< The proposal.
        int sit = 0;
        Amount balance = 0;
        Amount buyfee = 0; ///< Comes on top of the amount. It is not shown.
    };

    TableCashier(const PopupStyleBox& styles, const Langs& langs);

    /// Also clears the warning.
    void setOffer(const Offer& offer);
    void setFieldFocus() { field_->offerForTyping(); }

signals:
    void buyinAccept(holdem::Amount buyIn, int sit);
    void buyinCancel();

private:
    void addButtons(const Langs& langs);
    void accept();
    /// Why that amount cannot be taken; nothing when it can.
    std::optional<QString> refusalOf(Amount amount) const;

    QString notEnoughChips_;
    Offer offer_;
    Text* balanceField_;
    Text* minField_;
    Text* maxField_;
    AmountInput* field_;
    Text* warner_;
};

} // namespace holdem
