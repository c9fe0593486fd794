/*
 * Sets up one seat widget and one win panel for each seat index, and passes presses on them to the
 * outside as signals. The widgets stay for the life of the table; sitting down, leaving and acting
 * only change what they show. Whether a free seat is offered or blank is decided by the caller
 * through showAvailableSits, or by clearSit for a single seat.
 */
#include "poker/table/view/ChickletController.h"

#include "poker/table/asset/Chicklet.h"
#include "poker/table/view/TableLayout.h"

namespace holdem {

using namespace table_layout;

std::optional<QString> actionWord(const Langs& langs, const QString& action)
{
    static const QHash<QString, const char*> kKeys{{u"fold"_s, "l_fold"},   {u"call"_s, "l_call"},
                                                   {u"check"_s, "l_cek"},   {u"allin"_s, "l_allin"},
                                                   {u"raise"_s, "l_raise"}, {u"winner"_s, "l_winner"}};
    // A missing key gives a null pointer, which becomes nullopt, so callers can tell an unknown
    // keyword from a translated word.
    const char* key = kKeys.value(action);
    return key ? std::optional(langs[key]) : std::nullopt;
}

ChickletController::ChickletController(const TableModel& model, Node& seatCont, Node& winCont)
    : model_(model), seatCont_(seatCont), winCont_(winCont)
{
    for (int index = 0; index < kSeatCount; ++index) {
        Chicklet* widget = seats_[index] = seatCont.add<Chicklet>(u"dp%1"_s.arg(index));
        widget->setPos(kSeats[index].clock + kSeatFromClock);
        // In a room for six, the widgets 6 to 8 are made but hidden, so every seat index still has
        // a widget behind it.
        widget->setVisible(!(index >= model.room->maxPlayers));
        if (const PokerUser* player = model.getUserBySit(index))
            widget->setPlayerInfo(*player);
        connect(widget, &Chicklet::seatPressed, this, [this, index] { emit sitPressed(index); });
        connect(widget, &Chicklet::vipBadgeClicked, this, &ChickletController::vipBadgePressed);

        winPanels_[index] = winCont.add<WinPanel>(u"winbg%1"_s.arg(index));
        winPanels_[index]->setPos(kWinPanels[index]);
    }
    const bool tournamentRuns = model.room->gameType == u"Tournament" && model.sTourneyMode != u"reg";
    // Runs after the players have been put in, because showAvailableSits passes over seated
    // widgets. A free seat is offered only outside shootouts and running tournaments, and only to
    // a viewer who has no seat yet.
    showAvailableSits(!model.isShootout && !tournamentRuns && !model.viewerUser());
}

ChickletController::~ChickletController()
{
    seatCont_.disposeChildren();
    winCont_.disposeChildren();
}

void ChickletController::showAvailableSits(bool offered)
{
    for (Chicklet* widget : seats_) {
        if (widget->isSeated())
            continue;
        if (offered)
            widget->showSit();
        else
            widget->showLeave();
    }
}

void ChickletController::setPlayerAction(int index, const QString& action)
{
    // The keyword "hand" is not in actionWord's table, so it is caught first; without that the raw
    // keyword would be shown.
    seats_[index]->showAction(action == u"hand" ? u"Winner"_s : actionWord(model_.langs, action).value_or(action));
}

void ChickletController::resetSitAction(int index)
{
    seats_[index]->showAction({});
    winPanels_[index]->hide();
}

void ChickletController::resetSitActions()
{
    for (int index = 0; index < kSeatCount; ++index)
        resetSitAction(index);
}

void ChickletController::clearSit(int index)
{
    Chicklet& widget = *seats_[index];
    widget.updateChips(0);
    // The model is asked at this moment, so it must still know the viewer's seat when that seat is
    // being cleared.
    if (model_.isViewerSeat(index))
        widget.showLeave();
    else
        widget.showSit();
}

} // namespace holdem
