#include "poker/protocol/decoders/SocialReplies.h"

#include "platform/core/UrlEscape.h"
#include "poker/protocol/decoders/Reading.h"

namespace holdem::replies {

RCardOptions onCardOptions(const Value& reply)
{
    return {.qid = reply[2].toText(), .msgType = reply[3].toText()};
}

RBuddyRequest onBuddyRequest(const Value& reply)
{
    return {.shoutId = reply[2].toWhole(), .qid = reply[3].toText(), .name = reply[4].toText()};
}

RNewBuddy onNewBuddy(const Value& reply)
{
    return {.qid = reply[2].toText(), .name = reply[3].toText()};
}

RInviteSend onInviteSend(const Value& reply)
{
    return {.uid = reply[2].toText(),
            .label = reply[3].toText(),
            .source = reply[4].toText(),
            .tableStakes = reply[5].toWhole(),
            .tabid = reply[6].toWhole(),
            .fromid = reply[7].toWhole(),
            .game = reply[8].toText(),
            .msg = reply[9].toText()};
}

RUserVip onUserVip(const Value& reply)
{
    return {.qid = reply[2].toText(), .hideFlag = reply[3].toNumber()};
}

RUserLevelUp onUserLevelUp(const Value& reply)
{
    return {.qId = reply[2].toNumber(), .rank = reply[3].toNumber(), .showBurst = reply[4].toNumber()};
}

std::optional<RAchieved> onAchieved(const Value& reply)
{
    const Value json = readEscapedJson(reply[2]);
    if (!json.isCollection())
        return std::nullopt;
    return RAchieved{.nSit = readSeat(json["sit"]),
                     .sQid = json["qid"].toText(),
                     .nAchievmentId = static_cast<double>(json["achievementId"].toWhole()),
                     .sAchievmentName = json["achievementName"].toText(),
                     .nRewardBonus = json["rewardBonus"].toNumber(),
                     .nPoints = json["nPoints"].toNumber(),
                     .sPicUrl = json["picUrl"].toText(),
                     .sPlayerText = json["playerText"].toText(),
                     .sIconUrl = json["iconUrl"].toText()};
}

RAlert onAlert(const Value& reply)
{
    return {.sJSON = urlUnescape(reply[2].toText()), .oJSON = readEscapedJson(reply[2])};
}

RShowEvents onShowEvents(const Value& reply)
{
    const auto readEvent = [](Run run) {
        return RShowEvents::Event{.eType = run[0].toNumber(),
                                  .fQid = run[1].toText(),
                                  .fName = run[2].toText(),
                                  .tQid = run[3].toText(),
                                  .tName = run[4].toText(),
                                  .gType = run[5].toNumber(),
                                  .gNum = run[6].toNumber()};
    };
    return {readRuns(reply, kFirstValue, 7, readEvent)};
}

} // namespace holdem::replies
