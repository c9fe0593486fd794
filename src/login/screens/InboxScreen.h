/*
 * Lists the inbox with the base class's grid and adds buttons that act on all of its memos at
 * once.
 */
#pragma once

#include "login/AccountMenu.h"
#include "login/screens/MemoScreen.h"

namespace holdem::login {

/// The memos that the player has received.
class InboxScreen : public MemoScreen {
public:
    explicit InboxScreen(AccountMenu& menu) : MemoScreen(menu, u"Inbox"_s, MemoBox::Inbox)
    {
        Memos& memos = menu.memos;
        addList(u"memo_inboxlist"_s, memos, MemoBox::Inbox);
        // The capture binds to the menu's own Memos object, not to the local name, so the handler
        // outlasts this constructor.
        addButton(u"btn_setall"_s, u"Mark all read"_s, buttonPlace(1), [&memos] { memos.setAllRead(); });
        addButton(
            u"btn_delete"_s, u"Delete all"_s, buttonPlace(0), [&memos] { memos.deletememo(MemoBox::Inbox); },
            ButtonKind::Fold);
    }
};

} // namespace holdem::login
