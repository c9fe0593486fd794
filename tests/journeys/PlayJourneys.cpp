/*
 * Goes from the menu into the game and back twice, checking that each return destroys the game
 * client and that no client keeps polling afterwards.
 */
#include "journeys/Journey.h"
#include "poker/client/PokerController.h"
#include "poker/client/PokerLoader.h"

namespace holdem {
namespace {

using PlayJourney = Journey;

TEST_F(PlayJourney, EachPlayEntersTheLobbyWithANewClientAndEachReturnEndsIt)
{
    logIn();
    // The second balance exceeds 32 bits, so it would not survive a narrower integer.
    for (const house::Chips balance : {777'000LL, 5'000'000'001LL}) {
        house.account(u"demo"_s).balance = balance;
        // Without this, the room list request of the first round would satisfy the second round's
        // wait at once.
        house.clearLog();
        play();
        ASSERT_TRUE(driver().waitFor([this] { return !house.gameRequests(u"displayRoomList"_s).empty(); }));
        driver().settle();

        // QPointer turns null when its object is destroyed, which the check after the return
        // relies on.
        const QPointer client = driver().find<PokerLoader>(u"txhGame"_s);
        ASSERT_TRUE(client && client->controller());
        EXPECT_FALSE(driver().isShown(u"mc_loading"_s));
        EXPECT_EQ(client->controller()->pgData().points, balance);

        client->controller()->toLoginMenu();
        driver().settle();
        EXPECT_TRUE(client.isNull());
        EXPECT_TRUE(driver().isShown(u"txt_balance"_s));
    }

    house.clearLog();
    driver().advance(61s);
    EXPECT_TRUE(house.gameRequests(u"cekUserData"_s).empty()) << "no client is left to refresh the account";
    EXPECT_FALSE(environment.desktop.exited);
}

} // namespace
} // namespace holdem
