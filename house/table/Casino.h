#pragma once

#include "house/table/Table.h"

#include <deque>

namespace holdem::house {

/// The tables of one game server, numbered from 1.
class Casino {
public:
    static constexpr int kCount = 2;

    /// Lays out casino 1 or 2 and seats its house players.
    Casino(Backend& backend, int number);

    int number() const { return number_; }
    std::deque<Table>& tables() { return tables_; }
    Table* find(int table);

private:
    Table& add(Backend& backend, TableInfo info);

    int number_;
    std::deque<Table> tables_;
};

} // namespace holdem::house
