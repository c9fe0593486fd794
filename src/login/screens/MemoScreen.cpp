/*
 * Builds the bar of box buttons for the memo screens and gives them a shared list and a text
 * passage. A list fills itself when Memos announces rows for its box, and a selected row goes back
 * to Memos as the Id to read.
 */
#include "login/screens/MemoScreen.h"

#include "login/AccountMenu.h"
#include "login/MCMenuList.h"
#include "login/screens/ComposeScreen.h"
#include "platform/controls/DataGrid.h"
#include "platform/controls/TextArea.h"

namespace holdem::login {

MemoScreen::MemoScreen(AccountMenu& menu, const QString& title, std::optional<MemoBox> current)
    : Screen(title, kFullSheet)
{
    // Buttons are 36 high at a pitch of 44, which leaves 8 between them. An empty `current` equals
    // no box, so a screen without one marks no button.
    const auto addTab = [&](const QString& name, const QString& label, int index, MemoBox box, auto action) {
        addButton(name, label, {kPadding, kContent.y() + index * 44, 124, 36}, action,
                  box == current ? ButtonKind::Call : ButtonKind::Plain);
    };
    addTab(u"btn_compose"_s, u"Compose"_s, 0, MemoBox::Compose, [&menu] { menu.screens().open<ComposeScreen>(menu); });
    addTab(u"btn_inbox"_s, u"Inbox"_s, 1, MemoBox::Inbox, [&menu] { menu.onInbox(); });
    addTab(u"btn_outbox"_s, u"Outbox"_s, 2, MemoBox::Outbox, [&menu] { menu.onOutbox(); });
}

QRectF MemoScreen::buttonPlace(int index)
{
    // The content's right edge is at 728, so index 0 starts at x 588 and index 1 at 438, with 10
    // between them.
    return {kContent.right() - 140 - index * 150, kContent.bottom() + 14, 140, 38};
}

void MemoScreen::addPassage(const QString& name, const QString& text, const QRectF& place, const QColor& color)
{
    auto* passage = add<TextArea>(name, place);
    passage->setStyle(theme::kBody.colored(color));
    passage->setReadOnly(true);
    passage->setText(text);
}

void MemoScreen::addList(const QString& name, Memos& memos, MemoBox box)
{
    constexpr double kDateWidth = 115;
    auto* grid = add<DataGrid>(name, kContent);
    grid->setColumns({{u"Subject"_s, u"Subject"_s, kContent.width() - kDateWidth}, {u"Date"_s, u"Date"_s, kDateWidth}});
    auto* empty =
        add<Text>(u"empty"_s, QString(), theme::kBody.colored(mutedInkOn(Surface::Paper)).centered(), kContent);

    connect(&memos, &Memos::listed, this, [=, this](MemoBox listed, const QList<MemoRow>& rows) {
        // Memos announces the rows of every box through the same signal.
        if (listed != box)
            return;
        QList<DataGrid::Row> shown;
        // No column shows "index". It carries the memo's position in `rows`, taken before the
        // append, so the first row gets 0.
        for (const MemoRow& row : rows)
            shown.append({{"Subject", row.Subject}, {"Date", row.Date}, {"index", QString::number(shown.size())}});
        grid->setRows(shown);
        empty->setText(rows.isEmpty() ? u"No memos"_s : QString());
        openable_ = rows;
    });
    connect(grid, &DataGrid::selectionChanged, this, [this, grid, &memos] {
        // The exchange empties openable_, so a second selection does nothing until the next
        // listing fills it again.
        const QList<MemoRow> rows = std::exchange(openable_, {});
        if (!rows.isEmpty())
            memos.readsmemo(rows[grid->selectedRow()[u"index"_s].toInt()].Id);
    });
}

} // namespace holdem::login
