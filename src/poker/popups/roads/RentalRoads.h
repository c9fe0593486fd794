#pragma once

#include "poker/popups/roads/Roads.h"

namespace holdem {

class ChangePass;
class CreateTable;
class PasswordSection;
class UpdateTable;

/// Renting a private table, extending the rental and changing the table's password.
class RentalRoads : public Roads {
public:
    explicit RentalRoads(const PopupContext& context);

    void show(const CreateTableRequest& request);
    void show(const UpdateTableRequest& request);
    void show(const EditTableRequest&);

    void seatLeft() override;

private:
    void onPrivateTableSubmit();
    /// Shows the last fault of the entries, and moves the focus to the last faulty entry. True when there is none.
    bool checkRental(const RentalPackage& package);
    void onPrivateUpTableSubmit();
    /// Sends the change, or says in the section why not. True when it was sent.
    bool changePassword(PasswordSection& section);

    CreateTable& ppctView_;
    ChangePass& ppcpView_;
    UpdateTable& pputView_;
    double maxPlayers_ = 0; ///< Of the table that the rental form shows.
};

} // namespace holdem
