/*
 * Puts the fixture's steps on top of one another. The constructor readies the house and points the
 * settings at it, start makes the program and its driver, and the login, play and lobby steps act
 * through that driver and then wait until the screen they lead to is shown.
 */
#include "journeys/Journey.h"

namespace holdem {

Journey::Journey(house::Options options) : house(std::move(options))
{
    EXPECT_EQ(house.start(), std::nullopt);
    EXPECT_EQ(environment.settings.useService(house.webAddress()), std::nullopt);
    environment.settings.domains.clear();
}

void Journey::start()
{
    // The driver was built on the old program's stage, so it goes first. The explicit reset of the
    // program matters too: a plain assignment would make the second one while the first still
    // lived.
    driver_.reset();
    application_.reset();
    application_ = makeApplication();
    driver_ = std::make_unique<Driver>(application_->stage());
    driver_->settle();
}

void Journey::sendLogin(const QString& name, const QString& password)
{
    if (!application_)
        start();
    driver_->fill(u"login_txt"_s, name);
    driver_->fill(u"password_txt"_s, password);
    driver_->click(u"btn_login"_s);
}

void Journey::logIn(const QString& name, const QString& password)
{
    sendLogin(name, password);
    ASSERT_TRUE(driver_->waitFor([this] { return driver_->isShown(u"mc_menu.lobby_btn"_s); }))
        << driver_->textOf({}).toStdString();
}

void Journey::play()
{
    driver_->click(u"lobby_btn"_s);
    ASSERT_TRUE(driver_->waitFor([this] { return driver_->isShown(u"txhGame"_s); }))
        << driver_->textOf({}).toStdString();
}

void Journey::enterLobby(const QString& name)
{
    logIn(name);
    play();
    awaitLobby();
}

void Journey::awaitLobby()
{
    // A grid behind the loading screen does not count as the lobby yet.
    ASSERT_TRUE(driver_->waitFor([this] {
        return driver_->isShown(u"lobbyGrid"_s) && !driver_->isShown(u"mc_loading"_s);
    })) << driver_->textOf({}).toStdString();
}

QString Journey::takeMessage()
{
    if (!driver_->isShown(u"front.error"_s))
        return {};
    const QString text = driver_->textOf(u"front.error.val"_s);
    driver_->click(u"front.error.btn_ok"_s);
    return text;
}

} // namespace holdem
