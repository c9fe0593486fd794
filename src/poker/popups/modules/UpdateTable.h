#pragma once

#include "poker/popups/kit/PasswordSection.h"
#include "poker/popups/kit/RentalForm.h"

namespace holdem {

/// Extends the rental of a private table, and lets its owner change the password.
class UpdateTable : public RentalForm {
public:
    static constexpr QStringView kClassName = u"com.quarven.poker.popups.modules.UpdateTable";

    UpdateTable(const PopupStyleBox& styles, const Langs& langs);

    void setDateout(const QString& expiry) { txtdate_->setText(expiry); }
    /// Only the owner sees the password section.
    void checkOwner(bool isOwner);
    /// Heightens the old password's input.
    void setMultiline(bool multiline);
    PasswordSection& passwords() const { return *passwords_; }

    /// Also resets the password section.
    void reset() override;

private:
    Text* txtdate_;
    double upperPartEnd_ = 0;
    Node* rule_ = nullptr;
    PasswordSection* passwords_ = nullptr;
};

} // namespace holdem
