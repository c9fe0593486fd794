/*
 * Times the way into the lobby and a refresh of its room list, and gauges the processor time that
 * a lobby left alone takes. Each function builds its own Rig, whose constructor returns only after
 * the login, so the login is in no figure. Two functions let a running clock go on by itself,
 * while the room list steps a frozen one by hand.
 */
#include "bench/client/Figures.h"
#include "bench/client/Measuring.h"
#include "bench/client/Rig.h"

#include <QEventLoop>

namespace holdem::bench {
namespace {

void runEventLoop(Milliseconds span)
{
    QEventLoop loop;
    QTimer::singleShot(span, &loop, &QEventLoop::quit);
    loop.exec();
}

} // namespace

double playToLobbyMs()
{
    Rig rig({.clock = Clock::Mode::Running});
    runEventLoop(500ms);
    return rig.timeToPaint([&] { rig.driver().click(u"lobby_btn"_s); }, [&] { return rig.showsLobby(); });
}

double roomListMs()
{
    Rig rig({.house = {.tables = 2'000, .friends = 40}});
    Driver& driver = rig.driver();
    rig.enterLobby();
    driver.click(u"lobbyGrid.header.Players"_s);
    driver.click(u"lobbyGrid.header.Players"_s); // the fullest first, so that each new list shows other tables

    Samples samples;
    while (samples.size() < 20) {
        rig.house().stir();
        // The house stays mute while the click and the step send the request; look() then returns
        // once it is answered. The new list thus waits in the socket, and the stopwatch covers
        // reading and painting alone.
        rig.house().hold();
        driver.click(u"refresh_btn"_s);
        rig.step(1s);
        const QStringList before = driver.texts(u"lobbyGrid"_s);
        rig.house().look();
        samples.push_back(rig.timeToPaint([] {}, [&] { return driver.texts(u"lobbyGrid"_s) != before; }));
    }
    noteSpread(samples);
    return median(samples);
}

double idleCpuPercent()
{
    Rig rig({.clock = Clock::Mode::Running});
    rig.enterLobby();
    runEventLoop(6s); // the running text starts beyond the right edge

    const double cpu = cpuSeconds();
    const int paints = rig.paints();
    // timeOf() gives milliseconds, hence the division: 1.5 s of processor time over 15 s makes 10
    // percent.
    const double seconds = timeOf([] { runEventLoop(15s); }) / 1000;
    const double percent = 100 * (cpuSeconds() - cpu) / seconds;
    const double rate = (rig.paints() - paints) / seconds;
    require(rate > 15, u"the running text stood still"_s);
    note(QString::asprintf("%.1f paints a second", rate));
    return percent;
}

} // namespace holdem::bench
