#pragma once

#include "login/kit/Notice.h"

namespace holdem::login {

/// Says how to reach the operator.
class HelpNotice : public Notice {
public:
    HelpNotice()
        : Notice(u"Help"_s, u"login/help"_s, u"The operator answers your questions by memo."_s,
                 u"Log in, then choose Help in the menu."_s)
    {
    }
};

} // namespace holdem::login
