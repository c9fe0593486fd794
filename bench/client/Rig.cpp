/*
 * Builds the client against a house in a child process, logs in, and drives both from one thread.
 * The client moves only inside step(), which advances its clock and handles events, or in an event
 * loop that the caller runs; the house works when a command reaches it. await() alternates the two
 * until a condition holds, and timeToPaint() steps the client alone against a stopwatch. Whatever
 * goes wrong ends the process through require().
 */
#include "bench/client/Rig.h"

#include "bench/client/Measuring.h"
#include "support/Environment.h"

#include <QDeadlineTimer>
#include <QEvent>

namespace holdem::bench {
namespace {

constexpr auto kPatience = 20s;

} // namespace

Rig::Rig(const Setup& setup) : house_(setup.house), clock_(setup.clock)
{
    require(!settings_.useService(house_.address()), u"the house has no address"_s);
    settings_.domains.clear();
    // Paints are counted from here on by eventFilter().
    application_.emplace().stage().viewport()->installEventFilter(this);
    driver_.emplace(application_->stage(), setup.scale).onFailure = [](const QString& why) { require(false, why); };

    await([this] { return http_.requestsInFlight() == 0; });
    driver_->fill(u"login_txt"_s, u"demo"_s);
    driver_->fill(u"password_txt"_s, u"poker"_s);
    driver_->click(u"btn_login"_s);
    awaitMenu();
}

void Rig::awaitMenu()
{
    // The menu opens its home screen anew when its last answer arrives, so a few more exchanges must pass first.
    int exchanges = 0;
    // The count goes up only on passes that find the button shown, since && stops before it
    // otherwise.
    await([&] { return driver_->isShown(u"mc_menu.lobby_btn"_s) && ++exchanges == 10; });
}

void Rig::enterLobby()
{
    driver_->click(u"lobby_btn"_s);
    await([this] { return showsLobby(); });
}

bool Rig::showsLobby() const
{
    return !driver_->isShown(u"mc_loading"_s) && driver_->textOf(u"lobbyGrid"_s).contains(u" / 9");
}

void Rig::takeSeat(const QString& manner, int chips)
{
    house_.seatOthers(manner);
    driver_->click(u"lobbyGrid.header.NO"_s);
    driver_->clickText(u"Opal"_s);
    await([this] { return driver_->isShown(u"dp7.playerSit"_s) && driver_->isShown(u"dp8.chipsTF"_s); });
    buyIn(chips);
}

void Rig::buyIn(int chips)
{
    driver_->click(u"dp7"_s);
    await([this] { return driver_->isShown(u"TableCashier.field"_s); });
    driver_->fill(u"TableCashier.field"_s, QString::number(chips));
    driver_->click(u"btnBuyinAccept"_s);
    await([&] { return driver_->textOf(u"dp7.chipsTF"_s) == QString::number(chips); });
}

void Rig::await(const std::function<bool()>& done)
{
    const QDeadlineTimer deadline(kPatience);
    // The condition is first tested after one full exchange, so a state left over from before the
    // call is not enough unless it outlasts that exchange. The deadline runs in real time even
    // when the client's clock is frozen.
    do {
        if (deadline.hasExpired())
            require(false, u"stuck at: "_s + driver_->textOf({}));
        house_.look();
        step(clock_.mode() == Clock::Mode::Frozen ? 20ms : 0ms);
        driver_->settle();
    } while (!done());
}

void Rig::step(Milliseconds span)
{
    clock_.advance(span);
    do {
        clock_.advance(0ms); // work that a handler has put off until it has returned
        drainEvents();
    } while (clock_.untilNextTimer() == 0ms);
}

double Rig::timeToPaint(const std::function<void()>& begin, const std::function<bool()>& done)
{
    const QDeadlineTimer deadline(kPatience);
    QElapsedTimer timer;
    timer.start();
    int seen = paints_;
    begin();
    for (;;) {
        require(!deadline.hasExpired(), u"the awaited picture was never painted"_s);
        step();
        const double elapsed = double(timer.nsecsElapsed()) / 1e6;
        // `seen` is brought up to date on every pass, and `done` is asked only after a new paint:
        // a condition that already holds counts for nothing until the window shows it. The time is
        // taken before `done` runs, so that this last check is not in it.
        if (std::exchange(seen, paints_) != paints_ && done())
            return elapsed;
    }
}

void Rig::approachNextEvent(RemoteHouse::State& state)
{
    // The client goes first, so that its clock has reached the moment of the event before the
    // house sends it. With 1500 ms to go, both move by 1500 ms, and the new messages wait for the
    // next step().
    step(state.untilNextEvent);
    state = house_.advance(state.untilNextEvent);
}

bool Rig::eventFilter(QObject*, QEvent* event)
{
    paints_ += event->type() == QEvent::Paint;
    return false;
}

} // namespace holdem::bench
