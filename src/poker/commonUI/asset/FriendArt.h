#pragma once

// The art of the friends panel and the notices. It has no behaviour: its owners show, move and listen to the parts.

#include "platform/controls/Button.h"

namespace holdem {

/// The lamp that says whether a friend is online.
class PlayerStatus : public Node {
public:
    PlayerStatus();

    void setOnline(bool online) const;

    Node* const psOff;
    Node* const psOn;
};

/// The calls to action of a row, around the origin. All are hidden at first.
class PlayerCTA : public Node {
public:
    PlayerCTA();

    void hideAll() const;
    /// Chooses between the two states of `ctaLiveInvite`.
    void setInvited(bool isInvited) const;

    Button* const ctaJoin;
    Node* const ctaLiveInvite;
    Button* const invite;
    Node* const invited;
    Node* const ctaCards; ///< Marks a friend at the viewer's table.
    Button* const ctaNotify;
    Button* const ctaInvite;
};

class CloseButton : public Button {
public:
    explicit CloseButton(QPointF position);
};

/// The space at the foot of the friends panel that is kept for an advertisement.
class adMC : public Node {
public:
    adMC();
};

} // namespace holdem
