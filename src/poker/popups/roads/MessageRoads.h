#pragma once

#include "poker/popups/roads/Roads.h"

namespace holdem {

class ErrorPop;
class EventPanel;
class ReportErrorPanel;

/// Word from and to the operator: the error popup with its follow-up, the leaderboard and the error report.
class MessageRoads : public Roads {
public:
    explicit MessageRoads(const PopupContext& context);

    /// Replaces the message that is open, its action too.
    void show(const ErrorPopupRequest& request);
    void show(const TopEventRequest& request);
    void show(const ReportRequest&);

private:
    void onErrorOk();
    void joinInviter(const JoinTarget& inviter);
    void onReportOk();

    PopupStack& stack_;
    ErrorPop& ppepView_;
    ReportErrorPanel& ppreView_;
    EventPanel& ppeiView_;
    ErrorPopupRequest shownError_;
};

} // namespace holdem
