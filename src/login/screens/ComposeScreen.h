#pragma once

#include "login/screens/MemoScreen.h"

namespace holdem::login {

/// Writes a new memo, or the answer to one.
class ComposeScreen : public MemoScreen {
public:
    explicit ComposeScreen(AccountMenu& menu, const std::optional<Memo>& answered = std::nullopt);

private:
    std::optional<Memo> answered_;
};

} // namespace holdem::login
