#pragma once

#include "login/AccountMenu.h"
#include "login/kit/HandList.h"
#include "login/kit/Screen.h"

namespace holdem::login {

/// The top hands, fetched afresh, and Play.
class GameListScreen : public Screen {
public:
    explicit GameListScreen(AccountMenu& menu) : Screen(u"Game list"_s, centredSheet(600, 394))
    {
        menu.gameList.clearLobby();
        add<HandList>(u"priceList"_s, menu.gameList, 552)->setPos(kPadding, 62);
        addButton(
            u"btn_play"_s, u"Play"_s, {220, 332, 160, 42}, [&menu] { menu.onLobby(); }, ButtonKind::Gold);
        menu.gameList.sendLobby();
    }
};

} // namespace holdem::login
