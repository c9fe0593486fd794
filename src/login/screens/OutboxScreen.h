/*
 * Lists the outbox with the base class's grid and adds a button that deletes the memos of that
 * box.
 */
#pragma once

#include "login/AccountMenu.h"
#include "login/screens/MemoScreen.h"

namespace holdem::login {

/// The memos that the player has sent.
class OutboxScreen : public MemoScreen {
public:
    explicit OutboxScreen(AccountMenu& menu) : MemoScreen(menu, u"Outbox"_s, MemoBox::Outbox)
    {
        // The handler below refers to the menu's object through this, so the menu must outlive the
        // button.
        Memos& memos = menu.memos;
        addList(u"memo_outboxlist"_s, memos, MemoBox::Outbox);
        addButton(
            u"btn_delete2"_s, u"Delete all"_s, buttonPlace(0), [&memos] { memos.deletememo(MemoBox::Outbox); },
            ButtonKind::Fold);
    }
};

} // namespace holdem::login
