/*
 * Measures the client at a poker table: the time until something is painted, the length of single
 * turns of the event loop, and the memory in use. For the first kind, the house puts its messages
 * into the socket while the client stands still, and the stopwatch starts only then. For the
 * second, the loop is turned by hand and every turn is timed, since a long one is how long the
 * window would not respond. playUntil() supplies the play for the figures that need many hands.
 */
#include "bench/client/Figures.h"
#include "bench/client/Measuring.h"
#include "bench/client/Rig.h"
#include "platform/scene/Tween.h"
#include "poker/client/PokerController.h"
#include "poker/client/PokerLoader.h"
#include "poker/friends/QshimModel.h"
#include "support/HostileFrames.h"

#include <QAbstractEventDispatcher>
#include <QElapsedTimer>

#include <numeric>

namespace holdem::bench {
namespace {

constexpr int kBuyIn = 40'000;

/// Calls whatever is bet and buys in again when the chips are gone, until that many hands have been played.
/// The window is painted before and after each event of the house. `showTurn` reads the messages of the viewer's turn.
void playUntil(Rig& rig, int hands, const std::function<void()>& showTurn = {})
{
    // `hands` is compared with the total that the house reports, not with a count from this call
    // on, so a caller that goes on playing must raise it. Each branch has to fetch a new state, or
    // the loop would repeat the same move.
    for (RemoteHouse::State state = rig.house().deal(); state.hands < hands;) {
        if (state.ownTurn) {
            // Comes before any step, because the messages of the turn are still unread here and a
            // step would take them from `showTurn`.
            if (showTurn)
                showTurn();
            rig.step();
            rig.step(1s);
            rig.driver().click(u"callButton"_s);
            // The house has answered the call once this returns, so the state is that after the
            // move.
            state = rig.house().look();
        } else if (!state.seated) {
            rig.step();
            rig.buyIn(kBuyIn);
            state = rig.house().look();
        } else {
            rig.step();
            rig.approachNextEvent(state);
        }
    }
    // Reads what the last event sent; the loop ends with those messages still in the socket.
    rig.step();
}

double growthOverPlays(Rig& rig)
{
    const auto playAndReturn = [&rig](int rounds) {
        for (int round = 0; round < rounds; ++round) {
            rig.enterLobby();
            rig.driver().click(u"mainmenu_btn"_s);
            rig.awaitMenu();
        }
        return residentMib();
    };
    // The first round goes into the baseline, so that what is loaded once and kept does not count
    // as growth. The 50 rounds after it are the measurement.
    const double before = playAndReturn(1);
    return playAndReturn(50) - before;
}

double growthOverHands(Rig& rig)
{
    rig.enterLobby();
    rig.takeSeat(u"playing"_s, kBuyIn);
    // Painting takes most of the time, so only the last hand of every ten is painted.
    auto playOn = [&rig, hands = 0](int goal) mutable {
        for (; hands < goal; hands += 10) {
            // Nothing in playUntil() waits for a paint here, so play goes on with the updates off.
            Stage::current().viewport()->setUpdatesEnabled(false);
            playUntil(rig, hands + 9);
            Stage::current().viewport()->setUpdatesEnabled(true);
            playUntil(rig, hands + 10);
        }
        return residentMib();
    };
    // The lambda keeps `hands` between the two calls, so the second goes on from 500. The growth
    // is that of the 4,500 hands in between.
    const double before = playOn(500);
    return playOn(5'000) - before;
}

} // namespace

double turnToPaintMs()
{
    Rig rig({});
    rig.enterLobby();
    rig.takeSeat(u"calling"_s, kBuyIn);

    Samples samples;
    const auto showsButtons = [&rig] {
        const Node* call = rig.driver().find(u"callButton"_s);
        // The button may be in the scene and yet be transparent, so being found is not enough.
        return call && call->effectiveOpacity() > 0;
    };
    // Gives one sample for each turn of the viewer, not for each hand. There is nothing to begin,
    // as the messages already wait in the socket.
    playUntil(rig, 100, [&] { samples.push_back(rig.timeToPaint([] {}, showsButtons)); });
    noteSpread(samples);
    return percentile(samples, 99);
}

double frameP99Ms(double scale)
{
    Rig rig({.scale = scale});
    rig.enterLobby();
    rig.takeSeat(u"all-in"_s, 9'000);

    Samples samples;
    int pots = 0;
    for (RemoteHouse::State state = rig.house().deal(); state.hands == 0;) {
        // House and client move by the same period in turn, so their clocks keep pace through the
        // whole hand.
        state = rig.house().advance(kFramePeriod);
        const int paints = rig.paints();
        const double time = timeOf([&rig] { rig.step(kFramePeriod); });
        // A step that painted nothing is no frame, and its short time would pull the percentile
        // down.
        if (rig.paints() != paints)
            samples.push_back(time);
        if (state.ownTurn)
            rig.driver().click(u"callButton"_s);
        pots = std::max(pots, state.pots);
    }
    // Nine players who are all in for nine different amounts contest eight pots, as nobody matches
    // the top of the largest stack. Fewer would mean that the scene was lighter than the figure
    // claims.
    require(pots == 8, u"the hand had %1 pots"_s.arg(pots));
    noteSpread(samples);
    return percentile(samples, 99);
}

double friendsRefreshMs()
{
    Rig rig({.house = {.friends = 500}});
    rig.enterLobby();
    rig.takeSeat(u"calling"_s, kBuyIn);
    PokerController& client = *rig.driver().find<PokerLoader>(u"txhGame"_s)->controller();
    // Reads the model instead of the screen. timeToPaint() asks only after a paint, so a change
    // seen here has had a paint in the same step.
    const auto places = [&client] {
        QList<double> tables;
        for (const UserPresence& buddy : client.quadrinModel().friendsList)
            tables.append(buddy.nRoomId);
        return tables;
    };

    Samples samples;
    while (samples.size() < 20) {
        rig.house().stir();
        // Has to come before the step, in which the client asks: the answer would otherwise be
        // read there, outside the stopwatch and before the old places are noted.
        rig.house().hold();
        rig.step(1min); // the client asks once a minute
        const QList<double> before = places();
        rig.house().look();
        samples.push_back(rig.timeToPaint([] {}, [&] { return places() != before; }));
    }
    noteSpread(samples);
    return median(samples);
}

double longLineMs()
{
    // That is 88 bytes short of 1,048,576, which leaves room for the rest of the frame.
    constexpr qsizetype kLetters = 1'048'488; // a frame of one mebibyte
    Rig rig({});
    rig.enterLobby();
    rig.takeSeat(u"calling"_s, kBuyIn);

    Samples samples;
    // The letter moves on in step with the house, which says "BBB…" first and "CCC…" next. There
    // must be exactly one say() for each pass.
    for (char16_t letter = u'B'; samples.size() < 5; ++letter) {
        rig.step(5s); // the last bubble has gone
        rig.house().say(kLetters);
        // Ten letters are enough to tell this line from the one before, which has another letter.
        // Both the chat and the bubble must show it.
        const QString start(10, letter);
        samples.push_back(rig.timeToPaint([] {},
                                          [&] {
                                              return rig.driver().textOf(u"curChat"_s).startsWith(start) &&
                                                     rig.driver().textOf(u"bubble0"_s).startsWith(start);
                                          }));
    }
    noteSpread(samples);
    return median(samples);
}

double tableRssMib()
{
    Rig rig({});
    rig.enterLobby();
    rig.takeSeat(u"playing"_s, kBuyIn);
    playUntil(rig, 100);
    return residentMib();
}

double burstStallMs()
{
    constexpr int kLines = 20'000;
    Rig rig({});
    rig.enterLobby();
    rig.takeSeat(u"playing"_s, kBuyIn);
    rig.step();
    const double memory = residentMib();

    // All the lines are in the socket when this returns, so the turns below time the client and
    // not the house.
    rig.house().chatter(kLines);
    const QString last = u"line %1"_s.arg(kLines);
    Samples turns;
    while (rig.driver().textOf(u"curChat"_s) != last) {
        require(turns.size() < 100'000, u"the lines never all arrived"_s);
        // One turn at a time, where rig.step() would go on until no timer is due and blend several
        // turns into one. The frozen clock stands still meanwhile.
        turns.push_back(timeOf([] { QAbstractEventDispatcher::instance()->processEvents(QEventLoop::AllEvents); }));
    }
    note(QString::asprintf("%zu turns, %.0f ms in all, %.1f MiB more", turns.size(),
                           std::accumulate(turns.begin(), turns.end(), 0.0), residentMib() - memory));
    return *std::ranges::max_element(turns);
}

namespace {

/// The longest turn of the event loop while the house sends each of that many frames, each followed by a chat line
/// "NAME KIND", which the client shows once it has read the frame.
double slowestTurnOverFrames(const QString& name, int frames, void (RemoteHouse::*send)(int kind))
{
    // One client takes all the frames one after another, so each is read in the state that those
    // before it have left.
    Rig rig({});
    rig.enterLobby();
    rig.takeSeat(u"playing"_s, kBuyIn);
    rig.step();

    double slowest = 0;
    for (int kind = 0; kind < frames; ++kind) {
        const double memory = residentMib();
        (rig.house().*send)(kind);
        const QString after = u"%1 %2"_s.arg(name).arg(kind);
        Samples turns;
        // The line differs for each kind, so the last frame's line cannot end the loop early, and
        // `turns` has at least one entry for max_element().
        while (rig.driver().textOf(u"curChat"_s) != after) {
            require(turns.size() < 100'000, u"the frame's chat line never arrived"_s);
            turns.push_back(timeOf([] { QAbstractEventDispatcher::instance()->processEvents(QEventLoop::AllEvents); }));
        }
        const double peak = residentMib() - memory;
        // Five seconds of the client's clock, not of real time, before the memory is read again
        // for the note.
        rig.step(5s);
        note(QString::asprintf("frame %d: %zu turns, %.0f ms in all, the slowest %.1f ms, %.1f MiB more once read, "
                               "%.1f MiB more 5 s later",
                               kind, turns.size(), std::accumulate(turns.begin(), turns.end(), 0.0),
                               *std::ranges::max_element(turns), peak, residentMib() - memory));
        slowest = std::max(slowest, *std::ranges::max_element(turns));
    }
    return slowest;
}

} // namespace

double fatFrameMs()
{
    return slowestTurnOverFrames(u"fat"_s, 6, &RemoteHouse::sendFatFrame);
}

double hostileFrameMs()
{
    // The count comes from the list itself, so a frame added there is measured too.
    return slowestTurnOverFrames(u"hostile"_s, int(hostile::frames().size()), &RemoteHouse::sendHostileFrame);
}

double largestListMs()
{
    constexpr int kLists = 5;
    // The client at the table is gone when this returns, before the one for the lobby is built.
    const double atTable = slowestTurnOverFrames(u"list"_s, kLists, &RemoteHouse::sendListFrame);

    // In the lobby no line shows that a frame has been read, so each is given a second for it and for all that it
    // sets off: a join asks for the tables again, and the grid shows them.
    Rig rig({});
    rig.enterLobby();
    rig.step();
    double inLobby = 0;
    for (int kind = 0; kind < kLists; ++kind) {
        rig.house().sendListFrameToLobby(kind);
        Samples turns;
        QElapsedTimer second;
        for (second.start(); second.elapsed() < 1'000;)
            turns.push_back(timeOf([] { QAbstractEventDispatcher::instance()->processEvents(QEventLoop::AllEvents); }));
        note(QString::asprintf("in the lobby, frame %d: the slowest turn %.1f ms", kind,
                               *std::ranges::max_element(turns)));
        inLobby = std::max(inLobby, *std::ranges::max_element(turns));
    }
    // Without a chat line to wait for, this is the check that the client still shows its lobby
    // after all the frames.
    require(rig.showsLobby(), u"the lobby is gone"_s);
    return std::max(atTable, inLobby);
}

double soakGrowthMib()
{
    Rig rig({});
    // The order matters: the rounds of Play end in the menu, from which growthOverHands() enters
    // the lobby.
    const double plays = growthOverPlays(rig);
    const double hands = growthOverHands(rig);
    note(QString::asprintf("%.2f MiB over the rounds of Play, %.2f MiB over the hands", plays, hands));
    return std::max(plays, hands);
}

} // namespace holdem::bench
