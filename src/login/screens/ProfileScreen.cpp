/*
 * Shows the account's picture, name and join date as they stand when the screen is built, and
 * leads on to the picture screen.
 */
#include "login/screens/ProfileScreen.h"

#include "login/AccountMenu.h"
#include "login/MCMenuList.h"
#include "login/kit/Portrait.h"
#include "login/screens/PictureScreen.h"

namespace holdem::login {

ProfileScreen::ProfileScreen(AccountMenu& menu) : Screen(u"Profile"_s, centredSheet(460, 256))
{
    add<Portrait>(u"avatarPanel"_s, QRectF(kPadding, 68, 100, 100))->load(menu.pictures.ownAddresses());

    Column column{148, 288, 86, 54};
    addReadout(u"user"_s, u"User name"_s, column.next(), menu.account().login);
    addReadout(u"waktu"_s, u"Member since"_s, column.next(), menu.account().joindate2());

    const auto browseBox = [&menu] {
        // PictureScreen connects to Pictures in its constructor, so it would not receive a signal
        // emitted during this call.
        menu.pictures.selAvatar();
        menu.screens().open<PictureScreen>(menu.pictures);
    };
    addButton(u"avatar_btn"_s, u"Change picture"_s, {276, 196, 160, 38}, browseBox, ButtonKind::Gold);
}

} // namespace holdem::login
