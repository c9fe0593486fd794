#pragma once

#include "login/kit/Notice.h"

namespace holdem::login {

/// Stands in for the deposit form while a deposit is pending or the account may not make one.
class DepositNotice : public Notice {
public:
    explicit DepositNotice(const QString& text)
        : Notice(u"Deposit"_s, u"login/deposit"_s, text, u"Questions about a deposit? Send the operator a memo."_s)
    {
    }
};

} // namespace holdem::login
