#pragma once

#include "platform/scene/Node.h"
#include "poker/commonUI/FriendEntry.h"

namespace holdem {

class PlayerCTA;
class PlayerStatus;
class SafeImageLoader;
class TextBox;

/// One friend in the friends panel: picture, lamp, name, status line, and the calls to action of the play status.
///
/// A cell is reused, and keeps from its last entry whatever the new one does not set.
class FriendSelectorCell : public Node {
    Q_OBJECT

public:
    static constexpr QSizeF kSize{220, 59};

    FriendSelectorCell();

    void drawLayout(const FriendEntryPtr& entry);

signals:
    void joinUser(holdem::FriendEntryPtr entry);
    void inviteUser(holdem::FriendEntryPtr entry);

private:
    struct Look;

    static const Look* lookOf(const QString& status);
    void wear(const Look& look);
    void showActions(const Look& look);
    void fitPicture();

    FriendEntryPtr entry_;
    PlayerStatus* lamp_;
    Node* textBlock_;
    TextBox* name_;
    TextBox* status_;
    PlayerCTA* cta_;
    SafeImageLoader* picture_;
    std::optional<QString> source_; ///< The address that was asked for last.
};

} // namespace holdem
