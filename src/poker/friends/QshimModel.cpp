/*
 * Edits the two lists of people and signals the list concerned afterwards. Each editing method
 * picks its list with `playersOf`, changes it in place and ends in `announce`, which passes the
 * list itself. People are found by qid while the order follows the first name, so a lookup walks
 * the list from the front.
 */
#include "poker/friends/QshimModel.h"

#include <algorithm>

namespace holdem {

void QshimModel::addPlayer(const UserPresence& player, List list)
{
    QList<UserPresence>& players = playersOf(list);
    // `upper_bound` needs a list that is already sorted and returns the place behind equal names:
    // a second "Bob" in Ann, Bob, Carl goes between Bob and Carl.
    players.insert(std::ranges::upper_bound(players, player.sFirstName, {}, &UserPresence::sFirstName), player);
    announce(list);
}

void QshimModel::deletePlayer(const UserPresence& player, List list)
{
    QList<UserPresence>& players = playersOf(list);
    const auto entry = std::ranges::find(players, player.sQid, &UserPresence::sQid);
    if (entry == players.end())
        return;
    players.erase(entry);
    announce(list);
}

void QshimModel::updatePlayer(const UserPresence& player, List list)
{
    QList<UserPresence>& players = playersOf(list);
    // The name is left alone, so the entry keeps its sorted place and need not be moved.
    if (const auto entry = std::ranges::find(players, player.sQid, &UserPresence::sQid); entry != players.end()) {
        entry->nServerId = player.nServerId;
        entry->nRoomId = player.nRoomId;
        entry->sRoomDesc = player.sRoomDesc;
        entry->tableStakes = player.tableStakes;
    }
    announce(list);
}

void QshimModel::clearPlayer(List list)
{
    playersOf(list).clear();
    announce(list);
}

bool QshimModel::isPlayerExist(const UserPresence& player, const QList<UserPresence>& players)
{
    return std::ranges::find(players, player.sQid, &UserPresence::sQid) != players.end();
}

void QshimModel::announce(List list)
{
    if (list == List::Friends)
        emit friendsUpdated(friendsList);
    else
        emit networkUpdated(networkList);
}

} // namespace holdem
