#pragma once

#include "poker/records/UserPresence.h"

#include <QList>
#include <QObject>

namespace holdem {

/// The friends store: the viewer's friends and network contacts, and where each of them is.
///
/// Both lists stay sorted by first name, case-sensitively, equal names in the order they were added. Readers use the
/// lists themselves, and may fill in a record's picture or stakes.
class QshimModel : public QObject {
    Q_OBJECT

public:
    enum class List { Friends, Network };

    /// Does not look for an entry of the same qid: adding a friend twice gives two entries.
    void addPlayer(const UserPresence& player, List list = List::Friends);
    /// Removes the first entry with that qid. Without one, nothing is signalled.
    void deletePlayer(const UserPresence& player, List list = List::Friends);
    /// Copies the whereabouts into the first entry with that qid. Signals even without one.
    void updatePlayer(const UserPresence& player, List list = List::Friends);
    void clearPlayer(List list = List::Friends);

    static bool isPlayerExist(const UserPresence& player, const QList<UserPresence>& players);

    QList<UserPresence> friendsList;
    QList<UserPresence> networkList;

signals:
    // `playerList` is the store's own list. An account refresh signals once for each friend, so react lazily.
    void friendsUpdated(const QList<holdem::UserPresence>& playerList);
    void networkUpdated(const QList<holdem::UserPresence>& playerList);

private:
    QList<UserPresence>& playersOf(List list) { return list == List::Friends ? friendsList : networkList; }
    void announce(List list);
};

} // namespace holdem
