/*
 * Fills the tournament and shootout popups and carries out what the player chooses in them. The
 * router has already opened the box when a method here runs, so a method that lacks its data has
 * to hide the box again. Handlers are connected anew at each showing and keep what they need from
 * the event by value. The congratulations also hold back the page's popups, and `postWin` allows
 * them again.
 */
#include "poker/popups/dialogs/TournamentDialogs.h"

#include "toolkit/format/StringUtility.h"

namespace holdem {

TournamentDialogs::TournamentDialogs(const PopupContext& context) : DialogRoads(context)
{
    using Self = TournamentDialogs;
    // The kind of module is deduced from the method's second parameter, so a type cannot be served
    // with a method for another module. Binding `this` leaves the popup, module and event for the
    // router to pass.
    const auto serve = [this]<class Module>(const QString& type,
                                            void (Self::*fill)(const Popup&, Module&, const PopupEvent&)) {
        dialogs.serveModule<Module>(type, std::bind_front(fill, this));
    };
    serve(kBuyIn, &Self::updateTournamentBuyIn);
    serve(u"showTournamentCongrats"_s, &Self::updateTournamentCongrats);
    serve(u"showTourneyPopup"_s, &Self::showTourneyPopup);
    serve(u"showShootoutCongrats"_s, &Self::updateShootoutCongrats);
    // Two types share one method, each with the module of its own box.
    serve(u"showShootoutHowToPlay"_s, &Self::showShootoutPage);
    serve(u"showShootoutLearnMore"_s, &Self::showShootoutPage);
}

void TournamentDialogs::updateTournamentBuyIn(const Popup& popup, TournamentBuyInModule& module,
                                              const PopupEvent& event)
{
    const std::optional<TableFacts> table = tControl.currentTable();
    // The terms come from the current table, so without one there is nothing to offer, and the box
    // that was just opened is closed.
    if (!table)
        return popup.popupRef->hide();
    const RoomItem& room = *table->room;
    const int sit = detailsOf<TourneyBuyInPopupEvent>(event).sit;
    module.fill({.tableName = room.roomName,
                 .players = room.maxPlayers,
                 .blindInterval = room.smallBlind,
                 .prizes = room.prizes,
                 .tournamentFee = room.entryFee,
                 .hostFee = room.hostFee,
                 .balance = pgData.points,
                 .sit = sit});
    // The seat is fixed by the event, but balance and price are read at the click, since the
    // balance may have changed while the box was open. An equal balance is enough: 5500 points pay
    // a total of 5500. With 5499 nothing is sent and the box stays open.
    hear(popup.confirmButton, &Node::clicked, [this, &popup, &module, sit] {
        if (pgData.points >= module.total()) {
            pControl.onBuyInAccept(module.total(), sit);
            popup.popupRef->hide();
        }
    });
}

void TournamentDialogs::updateTournamentCongrats(const Popup& popup, TournamentCongratsModule& module,
                                                 const PopupEvent& event)
{
    const auto result = detailsOf<TourneyCongratsPopupEvent>(event);
    pgData.tourneyResultsPlace = result.place;
    pgData.tourneyResultsWinnings = result.win;
    module.showCongrats(result.place, result.win, hasFeed());
    holdPagePopups();

    // The result is captured by value because the event is gone by the time of the click. This way
    // out leaves the tourney and posts the win unpublished.
    hear(popup.confirmButton, &Node::clicked, [this, result] {
        tControl.onLeaveTourney();
        postWin(result.place, result.win, false);
    });
    // Place and winnings are those the module sends with its signal, not the captured event's.
    hear(&module, &TournamentCongratsModule::feedPublish, [this, &popup](double place, Amount winnings) {
        popup.popupRef->hide();
        postWin(place, winnings, true);
    });
}

void TournamentDialogs::showTourneyPopup(const Popup& popup, TourneyPopupModule& module, const PopupEvent& event)
{
    module.fill(detailsOf<MSTourneyPopupEvent>(event));
    // The service has no request for a claim, so a choice only closes the offer.
    hear(&module, &TourneyPopupModule::chosen, [&popup] { popup.popupRef->hide(); });
}

void TournamentDialogs::updateShootoutCongrats(const Popup& popup, ShootoutCongratsModule& module,
                                               const PopupEvent& event)
{
    const auto reached = detailsOf<ShootoutCongratsPopupEvent>(event);
    const ShootoutConfig& shootout = pControl.soConfig;
    module.showBadge(pgData.isWSOP);
    // The braces fill `ShootoutResult` by position: round, total rounds, winnings, place. The
    // round comes from the user's state, the total from the configuration, and the last two from
    // the event. Reordering the fields of the struct would mix them up without an error.
    module.showCongrats({pControl.soUser.nRound, shootout.nRounds, reached.win, reached.place}, shootout.nBuyin,
                        shootout.aPayouts, hasFeed());
    holdPagePopups();

    // Shared by both ways back to the lobby. Each handler holds its own copy, as this local one
    // ends with the method.
    const auto leave = [this, &popup] {
        popup.popupRef->hide();
        tControl.onLeaveShootout();
    };
    hear(&module, &ShootoutModule::backToLobby, leave, Qt::SingleShotConnection);
    hear(&module, &ShootoutCongratsModule::signUp, [this, leave](bool wantsFeed, const ShootoutResult& result) {
        pgData.JSCall_SignUpWSOP(wantsFeed, result.nRound, result.nTotalRounds, result.nWinnings, result.nPlace);
        leave();
    });
    hear(&module, &ShootoutCongratsModule::shootoutFeedPublish, [this](const ShootoutResult& result) {
        pgData.EnablePHPPopups();
        pgData.JSCall_ShootoutWinFeed(result.nRound, result.nTotalRounds, result.nWinnings, result.nPlace, 1);
    });
}

void TournamentDialogs::showShootoutPage(const Popup& popup, ShootoutModule& module, const PopupEvent&)
{
    module.showBadge(pgData.isWSOP);
    // Only closes the page. Unlike the button of the same name in the congratulations, it leaves
    // no shootout.
    hear(&module, &ShootoutModule::backToLobby, [&popup] { popup.popupRef->hide(); });
}

void TournamentDialogs::holdPagePopups() const
{
    pgData.DisablePHPPopups();
    pgData.EnsurePHPPopupsAreClosed();
}

void TournamentDialogs::postWin(double place, Amount winnings, bool publish) const
{
    // Only the first three places are named. Place 2 goes out as its ordinal, while place 5, or
    // the 0 of empty details, goes out as "0".
    const bool placed = place >= 1 && place <= 3;
    pgData.EnablePHPPopups();
    pgData.JSCall_SitNGoWinFeed(PokerGlobalData::kJS_SITNGOWINFEED,
                                placed ? StringUtility::GetOrdinal(toWhole(place)) : u"0"_s,
                                StringUtility::StringToMoney(winnings), publish ? u"1"_s : u"0"_s);
}

} // namespace holdem
