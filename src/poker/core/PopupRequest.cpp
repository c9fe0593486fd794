/*
 * Turns an action word into its Goto value by an exact, case-sensitive table search, so "Menu" or
 * an empty text gives Nowhere.
 */
#include "poker/core/PopupRequest.h"

namespace holdem {

ErrorPopupRequest::Goto ErrorPopupRequest::gotoOf(QStringView word)
{
    static constexpr std::pair<QStringView, Goto> kWords[] = {
        {u"menu", Goto::Menu},     {u"logout", Goto::Logout},   {u"lobby", Goto::Lobby},
        {u"server", Goto::Server}, {u"invited", Goto::Invited},
    };
    for (const auto& [known, action] : kWords) {
        if (known == word)
            return action;
    }
    return Goto::Nowhere;
}

} // namespace holdem
