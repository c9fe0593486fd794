/*
 * Fills a shared room item from a sketch whose members have defaults, so a test names just the
 * fields that matter to it.
 */
#pragma once

#include "platform/core/Literals.h"
#include "poker/records/RoomItem.h"

namespace holdem {

/// What a test says about a table; the rest is that of an open public one.
struct RoomSketch {
    double id = 1;
    QString name = u"Table"_s;
    double players = 0;
    double seats = 9;
    Amount bigBlind = 200;
    Amount maxBuyin = 40'000;
    Amount jackpot = 0;
    QString tableType = u"Public"_s;
    QString gameType = u"Challenge"_s;
    QString status = u"1"_s;
    double pubId = 0;
    QString owner;
};

inline RoomItemPtr room(const RoomSketch& sketch)
{
    auto item = std::make_shared<RoomItem>();
    item->id = item->no = sketch.id;
    item->roomName = sketch.name;
    item->players = sketch.players;
    item->maxPlayers = sketch.seats;
    // The default big blind of 200 gives a small blind of 100.
    item->smallBlind = sketch.bigBlind / 2;
    item->bigBlind = sketch.bigBlind;
    item->maxBuyin = sketch.maxBuyin;
    item->jackpot = sketch.jackpot;
    // Both fees are fixed; the sit-and-go test finds them on the screen as "100 + 10".
    item->entryFee = 100;
    item->hostFee = 10;
    item->tableType = sketch.tableType;
    item->gameType = sketch.gameType;
    item->_status = sketch.status;
    // Only the exact text "0" makes this false; an empty status gives true.
    item->status = sketch.status != u"0";
    item->pubId = sketch.pubId;
    item->tabowner = sketch.owner;
    return item;
}

} // namespace holdem
