#pragma once

#include "login/screens/MemoScreen.h"

namespace holdem::login {

/// One memo, with the earlier ones that it quotes.
class ReadMemoScreen : public MemoScreen {
public:
    ReadMemoScreen(AccountMenu& menu, const Memo& memo);
};

} // namespace holdem::login
