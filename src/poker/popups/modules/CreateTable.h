#pragma once

#include "poker/popups/kit/AmountInput.h"
#include "poker/popups/kit/RentalForm.h"

namespace holdem {

/// Rents a private table: its name, password and blinds, and a package of days.
class CreateTable : public RentalForm {
public:
    static constexpr QStringView kClassName = u"com.quarven.poker.popups.modules.CreateTable";

    CreateTable(const PopupStyleBox& styles, const Langs& langs);

    QString tablepassword() const { return tbpass_->text(); }
    void setPassFocus() { tbpass_->takeFocus(); }

    Amount small() const { return tbsmall_->amount(); }
    Amount large() const { return tbbig_->amount(); }
    /// A blind that is given is the table's own and cannot be changed; a missing one is left to be typed.
    void setBlinds(std::optional<Amount> small, std::optional<Amount> large);
    void setSmallFocus() { tbsmall_->takeFocus(); }
    /// Makes the big blind twice the small one, or both 1 and 2 when that is no number. No key leads here.
    void followSmallBlind();

    /// Also empties the password.
    void reset() override;

private:
    AmountInput* addBlind(const Named& label, const QString& name);

    TextInput* tbpass_;
    AmountInput* tbsmall_;
    AmountInput* tbbig_;
};

} // namespace holdem
