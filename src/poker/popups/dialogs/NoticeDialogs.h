#pragma once

#include "platform/net/LoadUrlVars.h"
#include "poker/popups/dialogs/DialogRoads.h"

namespace holdem {

/// The dialog popups that bring a text, a bonus or a promotion, and the one that reports another player.
class NoticeDialogs : public DialogRoads {
public:
    explicit NoticeDialogs(const PopupContext& context);

    /// Hides the promotion, and hears it no more until its next showing.
    void resetVipPromo();

private:
    void serveTexts();
    void servePromotions();
    void serveReportUser();
    void report(const QString& sQid, const QString& reason);

    LoadUrlVars reports_;
};

} // namespace holdem
