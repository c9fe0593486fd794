#pragma once

#include "house/table/Table.h"

/// The layouts of what a table sends. Each reads the table as it is at that moment.
namespace holdem::house::messages {

/// The common form: the command, the room id, the values.
Value list(const Table& table, const char* command, std::vector<Value> values = {});
/// The same for a message that concerns no room.
Value list(const char* command, std::vector<Value> values);

/// The table's entry in the room list.
QString roomText(const Table& table);
Value pointsUpdate(const Account& account);

Value sitStructure(const Table& table);
Value sitJoined(const Table& table, int seat, bool returning);
/// For one seat, or for all.
Value updateChips(const Table& table, std::optional<int> seat = {});
Value boughtJackpot(const Table& table, int seat);
Value boughtEmo(const Table& table, int seat, int id, const QString& name);

/// The deal as seen from a seat; a spectator has none and gets no cards.
Value dealHoles(const Table& table, std::optional<int> seat);
Value option(const Table& table, const Choice& choice);
Value move(const Table& table, const Hand::Player& player);
Value pots(const Table& table, const char* command);
/// The card or cards that were turned last.
Value street(const Table& table);
Value allinwar(const Table& table);
/// The inner list of "winners".
Value winnerList(const Table& table, const Payout& payout, const std::map<int, Strength>& shown);

Value replayPlayers(const Table& table);
Value replayHoles(const Table& table, int seat);
Value replayCards(const Table& table);

} // namespace holdem::house::messages
