#pragma once

#include "app/Application.h"
#include "app/SystemDesktop.h"
#include "assetlib/LibraryManager.h"
#include "bench/client/RemoteHouse.h"
#include "platform/audio/Speaker.h"
#include "platform/core/Assets.h"
#include "platform/core/LocalStore.h"
#include "platform/core/Random.h"
#include "platform/core/Settings.h"
#include "platform/net/Http.h"
#include "support/Driver.h"

#include <QTemporaryDir>

namespace holdem::bench {

/// The whole client with its real services, logged in to a house in another process and showing the account menu.
class Rig : private QObject {
public:
    struct Setup {
        RemoteHouse::Size house;
        Clock::Mode clock = Clock::Mode::Frozen;
        double scale = 1;
    };

    explicit Rig(const Setup& setup);

    RemoteHouse& house() { return house_; }
    Driver& driver() { return *driver_; }
    /// How often the window has been painted.
    int paints() const { return paints_; }

    void awaitMenu();
    void enterLobby();
    bool showsLobby() const;
    /// From the lobby to the last free seat of a table whose other players have that manner.
    void takeSeat(const QString& manner, int chips);
    void buyIn(int chips);

    /// Lets the client and the house talk, and a frozen clock move, until `done` holds.
    void await(const std::function<bool()>& done);
    /// Moves the client's clock on, handles what has arrived, and paints.
    void step(Milliseconds span = 0ms);
    /// The milliseconds from the start of `begin` until the window has been painted with `done` holding.
    double timeToPaint(const std::function<void()>& begin, const std::function<bool()>& done);
    /// Lets the client and the house reach the house's next event, whose messages are left unread.
    void approachNextEvent(RemoteHouse::State& state);

private:
    bool eventFilter(QObject* watched, QEvent* event) override;

    RemoteHouse house_;
    QTemporaryDir folder_;
    Settings settings_;
    Clock clock_;
    Random random_{1};
    LocalStore store_{folder_.filePath(u"records"_s)};
    Assets assets_;
    SystemDesktop desktop_;
    Http http_;
    LibraryManager libraries_;
    Speaker speaker_;
    std::optional<Application> application_;
    std::optional<Driver> driver_;
    int paints_ = 0;
};

} // namespace holdem::bench
