#pragma once

#include "login/account/Cashier.h"
#include "login/kit/FieldGroups.h"

namespace holdem::login {

/// Reports a bank transfer to the operator, to have it credited.
class DepositScreen : public FormScreen {
public:
    DepositScreen(Cashier& cashier, const Account& account);

private:
    void addDestination(Column column);
    std::optional<Destination> chosenDestination() const;
    void showDestination(const Destination& destination);

    const QList<Destination> destinations_; ///< as they were at the entry: the chooser counts in them
    ComboBox* val_bnt_x = nullptr;
    Text* val_acct_x = nullptr;
    Text* val_rekt_x = nullptr;
};

} // namespace holdem::login
