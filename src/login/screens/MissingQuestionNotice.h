#pragma once

#include "login/kit/Notice.h"

namespace holdem::login {

/// Stands in for the password change of an account that has no security question.
class MissingQuestionNotice : public Notice {
public:
    MissingQuestionNotice()
        : Notice(u"Change password"_s, u"login/lock"_s, u"Your account has no security question yet."_s,
                 u"Log in on the web site and set one. After that you can change your password here."_s)
    {
    }
};

} // namespace holdem::login
