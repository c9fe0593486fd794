/*
 * Declares the registration form, a screen that keeps its input controls as members and has a
 * const method that sends them.
 */
#pragma once

#include "login/kit/FieldGroups.h"

namespace holdem::login {

class Registrar;
struct Configuration;

/// Opens a new account.
class RegistrationScreen : public FormScreen {
public:
    RegistrationScreen(Registrar& registrar, const Configuration& configuration, const QStringList& banks);

    int thisH() const override { return 500; }

private:
    Refusal doSendDaftar(Registrar& registrar) const;
    void showSuccess(const QString& userName);

    // Starts empty, as does `bank_`, so neither may be dereferenced before it has been filled.
    std::optional<PersonFields> person_;
    ComboBox* tiProvName;
    ComboBox* tiCityName;
    std::optional<BankFields> bank_;
    ComboBox* RQuestion;
    TextInput* RAnswer;
};

} // namespace holdem::login
