#pragma once

#include "login/account/Account.h"
#include "login/kit/Notice.h"

namespace holdem::login {

/// Stands in for the withdrawal form while the account may not make one.
class WithdrawalNotice : public Notice {
public:
    explicit WithdrawalNotice(const AccountState& state)
        : Notice(u"Withdraw"_s, u"login/withdraw"_s, state.restriction().value_or(QString()),
                 u"Withdrawals are closed for this account. Send the operator a memo to learn more."_s)
    {
    }
};

} // namespace holdem::login
