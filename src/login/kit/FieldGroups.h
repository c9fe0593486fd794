#pragma once

// Groups of fields that more than one form asks for.

#include "login/entry/Applications.h"
#include "login/kit/Screen.h"

namespace holdem::login {

/// The name, the password and the contact data of a new account.
class PersonFields {
public:
    /// The first three fields go into `account`, the other three into `contact`.
    PersonFields(Screen& screen, Column& account, Column& contact);

    RegistrationForm read() const;

private:
    TextInput* tiUName;
    TextInput* tiPass;
    TextInput* tiCPass;
    TextInput* tiFName;
    TextInput* tiEmail;
    TextInput* tiPhone;
};

/// A bank account. The focus leaves the first and the second box of its number at three digits.
class BankFields {
public:
    BankFields(Screen& screen, Column& column, const QStringList& banks);

    BankDetails read() const;

private:
    ComboBox* tiBName;
    TextInput* tiAName;
    std::array<TextInput*, 3> tiANo;
};

/// A day, a month and a year, each list headed by today's.
class DateFields {
public:
    /// The lists are named `prefix` followed by "date", "mont" and "year".
    DateFields(Screen& screen, const QString& prefix, const QString& label, const QRectF& place);

    /// "7 Jan 2024"
    QString text() const;
    /// "1/7/2024"
    QString numericText() const;

private:
    ComboBox* day_;
    ComboBox* month_;
    ComboBox* year_;
};

} // namespace holdem::login
