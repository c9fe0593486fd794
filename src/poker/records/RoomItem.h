#pragma once

#include "platform/core/Convert.h"

#include <QDate>
#include <QList>
#include <QStringList>

#include <memory>

namespace holdem {

struct RoomItem;

/// The room list, the lobby and the table hold the same records, so that each sees the others' changes.
using RoomItemPtr = std::shared_ptr<RoomItem>;
using RoomList = QList<RoomItemPtr>;

/// One poker table on the current server. A number that the server garbled is not-a-number.
struct RoomItem {
    struct Player {
        QString name;
        QString chips;
    };

    /// The record of a room text, whose 22 values are separated by ","; null when it is too short to describe a table.
    static RoomItemPtr fromText(const QString& text);

    RoomItem() = default;
    /// From the values of a room text. Missing texts are empty and missing numbers not-a-number.
    explicit RoomItem(const QStringList& values);

    /// Rebuilds `playersList` from names and chips in turn.
    void refresh(const QStringList& namesAndChips);

    /// Nobody rents it.
    bool isFree() const { return tabowner.isEmpty() || tabowner == u"null"; }
    bool isRentable() const { return pubId > 500 && pubId < 800; }
    bool isOpen() const { return _status == u"1"; }
    Amount minBuyin() const { return 10 * bigBlind; }
    /// `expDate` read by position, so that a day of one digit is found too. Invalid when it names no date.
    QDate expiryDate() const;

    QString roomName;
    double id = 0; ///< The table's room on the game server is "TXH" and this number.
    double users = 0;
    double maxUsers = 0;
    double players = 0; ///< Seated now.
    Amount smallBlind = 0;
    Amount bigBlind = 0;
    QString gameType; ///< "Challenge" or "Tournament".
    Amount entryFee = 0;
    Amount hostFee = 0;
    Amount maxBuyin = 0;
    double maxPlayers = 0;
    Amount jackpot = 0;
    QString _prizes;
    QString _status;   ///< The number that the server's text begins with, in its shortest form.
    QString tableType; ///< "Public", "Fast", "Private" or "VIP".
    double gid = 0;
    Amount lastPot = 0;
    double no = 0;    ///< The number the lobby shows.
    QString tabowner; ///< The qid of the player who rents it.
    double pubId = 0;
    QString expDate; ///< The end of the rental: "2010-02-06".

    QStringList prizes;
    bool status = false; ///< Whether a tournament runs: anything but a `_status` of "0".
    QList<Player> playersList;
};

} // namespace holdem
