/*
 * Makes buddies and turns a new buddy into one later invitation to a table. acceptBuddy leaves the
 * asker in the account's `inviter`; scheduleInvitation, which join calls when the user enters the
 * lobby, spends it when its timer fires. friendList tells where the buddies are, for the account
 * data.
 */
#include "house/table/Messages.h"
#include "house/zone/Commands.h"

namespace holdem::house {
namespace {

constexpr Milliseconds invitationDelay = 20s;
constexpr int inLobby = -1;
constexpr int elsewhere = -2;

Refusal acceptBuddy(const Request& request)
{
    Account* asker = request.backend.accounts.find(request.text("qid"));
    // Erasing the request also uses it up, so accepting the same player twice is refused.
    if (std::erase(request.account.buddyRequests, asker) == 0)
        return u"That player has not asked to be your buddy."_s;
    befriend(request.account, *asker);
    request.account.inviter = asker;
    return request.answer(messages::list("newBuddy", {asker->name, asker->fullName}));
}

void invite(Session& session, const Account& inviter)
{
    const auto& place = inviter.seat;
    if (!place || place->casino != session.casino().number())
        return;
    const TableInfo& info = session.casino().find(place->table)->info();
    if (info.kind == TableInfo::Kind::Private)
        return;
    session.send(messages::list("inviteSend", {inviter.name, info.name, "", info.blinds.big, info.number, inviter.id,
                                               "TXH", u"Come and play at %1!"_s.arg(info.name)}));
}

constexpr Command commands[] = {
    {"txh_ext", "acceptBuddy", acceptBuddy},
};

} // namespace

std::span<const Command> friendCommands()
{
    return commands;
}

Value friendList(const Request& request)
{
    Value list = Value::list();
    for (const Account* buddy : request.account.friends) {
        // An entry ends in table and casino: 7, 2 for a seat at table 7 of casino 2; -1, 2 for a
        // buddy playing there without a seat; -2, 0 otherwise.
        Account::Place place{.casino = 0, .table = elsewhere};
        if (buddy->seat)
            place = *buddy->seat;
        else if (const auto sessions = request.zone.playingSessionsOf(*buddy); !sessions.empty())
            place = {sessions.front()->casino().number(), inLobby};
        list.append(buddy->name).append(buddy->fullName).append(place.table).append(place.casino);
    }
    return list;
}

void scheduleInvitation(const Request& request)
{
    Session& session = request.session;
    if (!request.backend.options.housePlayers || !request.account.inviter)
        return;
    session.invitation().startOnce(request.backend.options.paced(invitationDelay), [&session] {
        // The inviter is read when the timer fires and cleared at once, so it is spent even when
        // invite sends nothing.
        if (const Account* inviter = std::exchange(session.account().inviter, nullptr))
            invite(session, *inviter);
    });
}

} // namespace holdem::house
