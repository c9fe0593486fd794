#pragma once

#include "poker/popups/roads/Roads.h"

namespace holdem {

class SingleInputGenericPanel;

/// The prompt in its two modes: a private table's password, and the message of an invitation.
class PromptRoads : public Roads {
public:
    explicit PromptRoads(const PopupContext& context);

    void show(const EnterPasswordRequest&);
    void show(const InviteMessagesRequest& request);
    void close();
    void seatLeft() override { close(); }

private:
    void open(const QString& body);
    void onEnterPass();

    SingleInputGenericPanel& ppsiView_;
    std::optional<QString> invitedQid_; ///< Nothing while the prompt asks for a password.
};

} // namespace holdem
