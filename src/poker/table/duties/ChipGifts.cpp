/*
 * Caps a chip gift by the big blind and by what the giver owns, and keeps a flag that drops when
 * the pause timer is started and rises again when it fires or is stopped.
 */
#include "poker/table/duties/ChipGifts.h"

#include "poker/core/PokerGlobalData.h"
#include "poker/table/TableModel.h"

namespace holdem {

Amount ChipGifts::getMaxGiftSend() const
{
    // A big blind of 10 gives a cap of 200; from 50 upwards the cap stays at 1000.
    return std::min<Amount>(1000, 20 * model().nBigblind);
}

bool ChipGifts::checkValidGift(Amount amount) const
{
    return amount > 0 && amount <= getMaxGiftSend() && amount < model().getPlayerTotalChips(model().viewer.qid);
}

void ChipGifts::startGiveChipsTimer()
{
    if (!giveChipsTimer_.isRunning())
        giveChipsTimer_.startRepeating(Milliseconds(PokerGlobalData::GIVE_CHIPS_TIME), [this] { bGiveChips_ = true; });
    bGiveChips_ = false;
}

void ChipGifts::stopGiveChipsTimer()
{
    giveChipsTimer_.stop();
    bGiveChips_ = true;
}

void ChipGifts::fireFBFeedChipGift(const QString& qid)
{
    feed_.post(PokerGlobalData::kJS_BASEBALLCARDFEED_GAVECHIPS, -1, qid);
}

} // namespace holdem
