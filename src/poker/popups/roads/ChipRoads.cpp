/*
 * Opens the two chip forms with figures taken from the page data and the current table, and passes
 * an accepted amount to the poker control after hiding the form. The buy-in's upper limit is
 * worked out first, because the proposed amount has to stay within it.
 */
#include "poker/popups/roads/ChipRoads.h"

#include "poker/popups/modules/TableCashier.h"
#include "poker/popups/modules/TransferChips.h"

namespace holdem {
namespace {

// With a room maximum of 1000 and a table minimum of 200, 600 chips give 600, 5000 chips give
// 1000, and 150 chips give 1000 as well.
Amount highestBuyIn(const TableFacts& table, Amount chips)
{
    const Amount affordable = std::min(chips, table.room->maxBuyin);
    // A player who cannot afford the table is shown its true range.
    return table.nMinBuyIn > affordable ? table.room->maxBuyin : affordable;
}

// Tries 100 big blinds, then 15, then takes the limit. For a big blind of 10, a limit of 1200
// gives 1000, 600 gives 150, and 100 gives 100.
Amount proposedBuyIn(Amount bigBlind, Amount highest)
{
    for (const int blinds : {100, 15}) {
        if (blinds * bigBlind <= highest)
            return blinds * bigBlind;
    }
    return highest;
}

} // namespace

ChipRoads::ChipRoads(const PopupContext& context)
    : Roads(context), pptcView_(context.stack.place<TableCashier>(PopupLevel::TableCashier, pgData.langs)),
      pptrView_(context.stack.place<TransferChips>(PopupLevel::TransferChips))
{
    connect(&pptcView_, &TableCashier::buyinCancel, this, [this] { pptcView_.hide(); });
    connect(&pptcView_, &TableCashier::buyinAccept, this, [this](Amount buyIn, int sit) {
        pptcView_.hide();
        pControl.onBuyInAccept(buyIn, sit);
    });
    connect(&pptrView_, &TransferChips::transCancel, this, [this] { pptrView_.hide(); });
    connect(&pptrView_, &TransferChips::transAccept, this, [this](Amount transfer) {
        pptrView_.hide();
        pControl.onTransAccept(transfer);
    });
}

void ChipRoads::show(const TableBuyInRequest& request)
{
    const std::optional<TableFacts> table = tControl.currentTable();
    // Without a table there are no limits to offer, so the form stays as it was.
    if (!table)
        return;
    const Amount highest = highestBuyIn(*table, pgData.points);
    pptcView_.setOffer({.minimum = table->nMinBuyIn,
                        .maximum = highest,
                        .buyin = proposedBuyIn(table->room->bigBlind, highest),
                        .sit = request.nSit,
                        .balance = pgData.points,
                        .buyfee = table->nBuyFee});
    pptcView_.show();
    pptcView_.setFieldFocus();
}

void ChipRoads::show(const TransferChipsRequest&)
{
    pptrView_.setOffer({.transfer = pgData.points, .balance = pgData.deposit, .convert = pgData.chipConvert});
    pptrView_.show();
    pptrView_.setFieldFocus();
}

void ChipRoads::seatLeft()
{
    pptcView_.hide();
    pptrView_.hide();
}

} // namespace holdem
