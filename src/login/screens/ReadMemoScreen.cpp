/*
 * Shows one memo and, if it quotes earlier ones, a second passage below it. Reply opens the
 * compose screen with the memo.
 */
#include "login/screens/ReadMemoScreen.h"

#include "login/AccountMenu.h"
#include "login/MCMenuList.h"
#include "login/screens/ComposeScreen.h"

namespace holdem::login {

ReadMemoScreen::ReadMemoScreen(AccountMenu& menu, const Memo& memo) : MemoScreen(menu, u"Memo"_s, std::nullopt)
{
    TextStyle head = theme::kStrong;
    head.leading = 3;
    add<Text>(u"val_subj"_s, memo.head(), head, QRectF(kContent.topLeft(), QSizeF(kContent.width(), 60)));

    // The body spans y 152 to 342. With a quote it ends at 252, and the quote starts at 280, which
    // leaves 28 for its label.
    QRectF body = kContent.adjusted(0, 90, 0, 0);
    if (!memo.quote.isEmpty()) {
        body.setHeight(100);
        const QRectF quote = kContent.adjusted(0, 218, 0, 0);
        addLabel(*this, u"Earlier"_s, quote);
        addPassage(u"quotex"_s, memo.quote, quote, theme::kMuted);
    }
    addLabel(*this, u"Message :"_s, body)->setObjectName(u"val_mess"_s);
    addPassage(u"val_comment"_s, memo.body, body, theme::kText);

    // The memo is captured by copy, because the parameter is a reference.
    addButton(
        u"btnReply"_s, u"Reply"_s, buttonPlace(0), [&menu, memo] { menu.screens().open<ComposeScreen>(menu, memo); },
        ButtonKind::Gold);
}

} // namespace holdem::login
