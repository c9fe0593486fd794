#pragma once

#include "platform/controls/Look.h"
#include "poker/popups/PopupStyleBox.h"
#include "poker/popups/modules/buddy/InviteListItem.h"

#include <array>

namespace holdem {

class PageButton;

/// Lists the pending buddy requests, three to a page. The viewer marks them one by one and answers with Done, or
/// gives one answer to all of them.
class BuddyDialog : public Node {
    Q_OBJECT

public:
    static constexpr QStringView kClassName = u"com.quarven.poker.popups.modules.buddy.BuddyDialog";

    explicit BuddyDialog(const PopupStyleBox& styles);

    /// Starts on the first page, without marks.
    void populate(const QList<BuddyInvite>& invites);

signals:
    /// Both lists are in the order of the rows. A request that is in neither stays pending.
    void answered(const QList<holdem::BuddyInvite>& aApproved, const QList<holdem::BuddyInvite>& aDenied);
    void ignoreAll();

private:
    using Mark = InviteListItem::Mark;
    static constexpr int kSlots = 3;

    Node* addButton(const QString& name, const QString& label, QPointF place, ButtonKind kind);
    void addList();
    void addSlotButtons(int slot);
    void addAnswerButtons();

    int pageCount() const;
    /// Null where the page shows a filler.
    InviteListItem* rowAt(int slot) const;
    void turnPage(int step);
    void updateButtons();
    /// Without `forAll` each row answers by its own mark.
    void answer(std::optional<Mark> forAll);

    std::vector<InviteListItem*> aInviteList_;
    int onList_ = 0; ///< The page, from 0.
    Node* listCont_ = nullptr;
    PageButton* pageUp_ = nullptr;
    PageButton* pageDown_ = nullptr;
    std::array<std::array<Node*, 2>, kSlots> slotButtons_{};
};

} // namespace holdem
