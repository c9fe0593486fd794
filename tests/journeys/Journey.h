#pragma once

#include "app/Application.h"
#include "house/House.h"
#include "support/Driver.h"
#include "support/Environment.h"

#include <gmock/gmock.h>

#include <memory>

namespace holdem {

/// The whole program in its window, against a house in the same process and under a frozen clock.
///
/// Nothing runs until `start`, so a test can first arrange the house and the settings:
///
///     house.account("demo").balance = 5'000;
///     logIn();
///     play();
///     driver().clickText("Emerald");
class Journey : public testing::Test {
protected:
    explicit Journey(house::Options options = {});

    /// Opens the window and lets the front-end find the back end.
    void start();
    /// Fills in the login form and presses Login, starting the program first if need be.
    void sendLogin(const QString& name = u"demo"_s, const QString& password = u"poker"_s);
    /// Logs in and waits for the account menu's home screen.
    void logIn(const QString& name = u"demo"_s, const QString& password = u"poker"_s);
    /// Presses Play and waits for the poker client.
    void play();
    /// Logs in, presses Play and waits for the list of tables.
    void enterLobby(const QString& name = u"demo"_s);
    void awaitLobby();

    /// The text of the front-end's error box, which is then closed with OK. Empty when none shows.
    QString takeMessage();

    // Both need `start`.
    Application& application() { return *application_; }
    Driver& driver() { return *driver_; }

    /// Override it to put something else in the place of the poker client.
    virtual std::unique_ptr<Application> makeApplication() { return std::make_unique<Application>(); }

    Environment environment;
    house::House house;

private:
    std::unique_ptr<Application> application_;
    std::unique_ptr<Driver> driver_;
};

} // namespace holdem
