#pragma once

#include "platform/core/Timer.h"
#include "poker/client/duties/Duty.h"

namespace holdem {

class FriendKeeping;
class RunningText;
struct AccountData;
struct RLogData;
struct RLogin;

/// Keeps the viewer's account in the shared state: whole from each login answer, and refreshed every minute.
class AccountKeeping : Duty {
public:
    AccountKeeping(const ClientContext& context, const Screens& screens, FriendKeeping& friends,
                   RunningText& runningText)
        : Duty(context, screens), friends_(friends), runningText_(runningText)
    {
    }

    void onMessage(const Message& message);

    void startRefreshing();
    void stopRefreshing() { timerUserPresence_.stop(); }

private:
    void handleLogin(const RLogin& login);
    void handleData(const RLogData& data);
    void copy(const AccountData& account);

    FriendKeeping& friends_;
    RunningText& runningText_;
    Timer timerUserPresence_;
};

} // namespace holdem
