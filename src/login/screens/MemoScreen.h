#pragma once

#include "login/account/Memos.h"
#include "login/kit/Screen.h"

namespace holdem::login {

class AccountMenu;

/// What the four memo screens share: the bar that leads from one to the next, left of their content.
class MemoScreen : public Screen {
protected:
    static constexpr QRectF kContent{168, 62, 560, 280};

    /// The button of the `current` box is marked.
    MemoScreen(AccountMenu& menu, const QString& title, std::optional<MemoBox> current);

    /// The place of a button under the content, counted from the right.
    static QRectF buttonPlace(int index);
    /// Fills the content with the list of a box. Each filling lets the player open one memo.
    void addList(const QString& name, Memos& memos, MemoBox box);
    /// A well with a plain text of any length, which can be scrolled and copied.
    void addPassage(const QString& name, const QString& text, const QRectF& place, const QColor& color);

private:
    QList<MemoRow> openable_;
};

} // namespace holdem::login
