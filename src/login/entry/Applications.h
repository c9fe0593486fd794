#pragma once

// What a player fills in to open an account or to get back into one, and the tests that it must pass to be sent.

#include "login/Checks.h"

#include <array>

namespace holdem::login {

/// A player's bank account as the forms take it: the number comes in three boxes.
struct BankDetails {
    QString bank;
    QString holder;
    std::array<QString, 3> number;
};

struct RegistrationForm {
    QString userName;
    QString password;
    QString confirmation;
    QString fullName;
    QString email;
    QString phone;
    QString province;
    QString city;
    BankDetails bank;
    QString question;
    QString answer;

    Refusal check() const;
    /// For an account that one player opens for another: any length of name, and no security answer.
    Refusal checkAsReferral() const;
};

struct RecoveryForm {
    QString userName;
    QString email;
    BankDetails bank;
    bool secondStep = false;
    QString answer;

    Refusal check() const;
};

} // namespace holdem::login
