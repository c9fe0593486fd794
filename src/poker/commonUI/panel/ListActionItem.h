#pragma once

#include "platform/scene/Node.h"

namespace holdem {

/// A row under a section of the friends panel: a message, or a prompt whose owner listens for clicks on the whole row.
class ListActionItem : public Node {
public:
    enum class Routine {
        EmptyPoker,
        EmptyFacebook,
        LoadMorePoker,
        LoadMoreFacebook,
        TellAll,
        InviteAction,
        InviteDone
    };

    static constexpr double tX = 220;
    static constexpr double tY = 43;

    /// The rows that load more show `additional` as their total.
    explicit ListActionItem(Routine routine, const QString& additional = {});
};

} // namespace holdem
