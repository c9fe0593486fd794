#pragma once

#include "login/kit/Screen.h"

namespace holdem::login {

class AccountMenu;
struct HomeData;

/// The menu's first screen: the jackpots and Play, the top hands, the way to every other screen, and the banks.
class HomeScreen : public Screen {
public:
    explicit HomeScreen(AccountMenu& menu);

private:
    void addJackpots(AccountMenu& menu);
    void addTiles(AccountMenu& menu);
    void addBanks();
    void showFigures(const HomeData& home);

    Text* tjackpotTF = nullptr;
    Text* tMjackpotTF = nullptr;
    Text* tbcaTF = nullptr;
    Text* tmandiriTF = nullptr;
};

} // namespace holdem::login
