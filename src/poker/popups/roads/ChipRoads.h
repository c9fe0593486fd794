#pragma once

#include "poker/popups/roads/Roads.h"

namespace holdem {

class TableCashier;
class TransferChips;

/// The forms that move chips: the buy-in at a table, and the transfer from the account balance.
class ChipRoads : public Roads {
public:
    explicit ChipRoads(const PopupContext& context);

    void show(const TableBuyInRequest& request);
    void show(const TransferChipsRequest&);
    void seatLeft() override;

private:
    TableCashier& pptcView_;
    TransferChips& pptrView_;
};

} // namespace holdem
