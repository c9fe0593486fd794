#pragma once

#include "platform/scene/Clip.h"
#include "poker/records/BuddyInvite.h"

namespace holdem {

/// One buddy request in the dialog's list: who asks, and how the viewer has marked it.
class InviteListItem : public Node {
public:
    enum class Mark { None, Approve, Deny, Ignore };

    static constexpr QRectF kRect{0, 0, 205, 60};

    explicit InviteListItem(const BuddyInvite& invite);

    const BuddyInvite& invite() const { return invite_; }
    Mark approved() const { return approved_; }
    void setApproval(Mark mark);

    // The dialog neither hovers nor selects, so its rows keep the look they start with, which is the selected one.
    void thisOver() { fadeHover(1); }
    void thisOut() { fadeHover(0); }
    /// Selecting clears the mark.
    void makeSelected(bool selected);

private:
    Node* addLayer(const QString& name, unsigned top, unsigned bottom);
    void addStatusIcon();
    void fadeHover(double alpha);

    BuddyInvite invite_;
    Mark approved_ = Mark::None;
    bool isSelected_ = false;
    Node* hover_ = nullptr;
    Node* selected_ = nullptr;
    Clip* statusIcon_ = nullptr; ///< A frame for each mark, in their order.
};

} // namespace holdem
