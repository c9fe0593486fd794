#pragma once

#include "login/account/Account.h"
#include "login/kit/Notice.h"

namespace holdem::login {

/// Says why an account is not open yet.
class AccountNotice : public Notice {
public:
    explicit AccountNotice(const AccountState& state)
        : Notice(u"Account"_s, u"login/profile"_s, state.isUnopened() ? *state.restriction() : QString(),
                 u"This page needs an account that the operator has validated."_s)
    {
    }
};

} // namespace holdem::login
