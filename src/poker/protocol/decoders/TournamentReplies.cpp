/*
 * Turns tournament and shootout replies, whose fields are read from index 2 on, into typed
 * records. Two of the decoders unpack JSON text from field 2 and share `readProgress`; the others
 * take their numbers straight from fixed positions. When the JSON as a whole is no collection the
 * result is empty, so callers must test it before use.
 */
#include "poker/protocol/decoders/TournamentReplies.h"

#include "poker/protocol/decoders/Reading.h"

namespace holdem::replies {
namespace {

std::optional<ShootoutConfig> readConfig(const Value& config)
{
    if (!config.isCollection())
        return std::nullopt;
    return ShootoutConfig{.nId = config["id"].toNumber(),
                          .nIdVersion = config["idVersion"].toNumber(),
                          .sLastModified = config["last_modified"].toText(),
                          .nBuyin = config["buyin"].toNumber(),
                          .nRounds = config["rounds"].toNumber(),
                          .nPlayers = config["players"].toNumber(),
                          .aWinnersCount = readNumbers(config["winner_count"], 0),
                          .aPayouts = readNumbers(config["payouts"], 0)};
}

std::optional<ShootoutUser> readProgress(const Value& user)
{
    if (!user.isCollection())
        return std::nullopt;
    // The server's 0 stands for a player who is playing.
    return ShootoutUser{.bPlaying = user["playing"].toNumber() == 0,
                        .sLastPlayed = user["last_played"].toText(),
                        .nRound = user["round"].toNumber(),
                        .nWonCount = user["won_count"].toNumber(),
                        .nShootoutId = user["shootout_id"].toNumber(),
                        .nBuyin = user["buyin"].toNumber()};
}

} // namespace

RTourneyOver onTourneyOver(const Value& reply)
{
    // The word is tested before the number is read, so "nothing." is never converted. With fields
    // 2 and 3 as 4 and "nothing." the result is place 4, win 0; with 4 and 5000 it is place 4, win
    // 5000.
    const bool noPrize = reply[3].isAbsent() || reply[3].toText() == u"nothing.";
    return {.place = reply[2].toNumber(), .win = noPrize ? 0 : reply[3].toNumber()};
}

std::optional<RShootoutConfig> onShootoutConfig(const Value& reply)
{
    const Value json = readEscapedJson(reply[2]);
    if (!json.isCollection())
        return std::nullopt;
    // The two parts are read independently: one that is no collection leaves only its own optional
    // empty, and the record is still returned.
    return RShootoutConfig{.shootoutObj = readConfig(json["shootout"]), .userObj = readProgress(json["user"])};
}

std::optional<RUserShootoutState> onUserShootoutState(const Value& reply)
{
    const Value json = readEscapedJson(reply[2]);
    if (!json.isCollection())
        return std::nullopt;
    // A returned record can still hold an empty `userObj`, so both levels need a test.
    return RUserShootoutState{readProgress(json["user"])};
}

RShootoutBuyinChanged onShootoutBuyinChanged(const Value& reply)
{
    return {.nRefund = reply[2].toNumber(), .nNewBuyIn = reply[3].toNumber(), .nOldBuyIn = reply[4].toNumber()};
}

RWrongRound onWrongRound(const Value& reply)
{
    return {.nUserRound = reply[2].toNumber(), .nRoomRound = reply[3].toNumber()};
}

} // namespace holdem::replies
