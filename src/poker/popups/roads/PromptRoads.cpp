/*
 * Runs one input panel in two modes, told apart by whether an invited player's qid is held. Each
 * request sets or clears that qid before opening the panel, because opening reads it to choose the
 * password mode. The answer reads it again to choose between an invitation and a password.
 */
#include "poker/popups/roads/PromptRoads.h"

#include "poker/popups/modules/SingleInputGenericPanel.h"

namespace holdem {

PromptRoads::PromptRoads(const PopupContext& context)
    : Roads(context), ppsiView_(context.stack.place<SingleInputGenericPanel>(PopupLevel::SingleInputGenericPanel))
{
    connect(&ppsiView_, &SingleInputGenericPanel::enterPass, this, &PromptRoads::onEnterPass);
    connect(&ppsiView_, &SingleInputGenericPanel::cancelPass, this, &PromptRoads::close);
}

void PromptRoads::show(const EnterPasswordRequest&)
{
    invitedQid_.reset();
    open(pgData.langs["l_tablepass"]);
    const RoomItemPtr room = pgData.getRoomById(pgData.gameRoomId);
    ppsiView_.setOwn(room ? room->tabowner : QString());
}

void PromptRoads::show(const InviteMessagesRequest& request)
{
    invitedQid_ = request.qid;
    open(pgData.langs["l_insertmes"]);
}

void PromptRoads::close()
{
    ppsiView_.hide();
}

void PromptRoads::open(const QString& body)
{
    ppsiView_.reset();
    ppsiView_.setPassword(!invitedQid_);
    ppsiView_.setBody(body);
    ppsiView_.show();
    ppsiView_.setFieldFocus();
}

void PromptRoads::onEnterPass()
{
    const QString text = ppsiView_.value();
    // Only a password has to be filled in; an invitation may go out without text. The panel stays
    // open for another try.
    if (!invitedQid_ && text.isEmpty())
        return ppsiView_.setCaption(pgData.langs["l_wrongpassword"]);

    // Closing leaves `invitedQid_` as it is, and the choice below depends on that.
    close();
    if (invitedQid_)
        pControl.onSentQuadrinTableInvitation(*invitedQid_, text);
    else
        pControl.submitPassword(text);
}

} // namespace holdem
