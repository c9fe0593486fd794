/*
 * Plays a quiet minute at a table for a viewer with hundreds of friends, then reads what the house
 * and a second fake server were asked for. The client's outside addresses point at that second
 * server, so its empty request list shows that none was called. The test reaches the client's
 * hidden parts through findIn, a depth-first search of the scene.
 */
#include "journeys/TableJourney.h"
#include "poker/client/PokerController.h"
#include "poker/client/PokerLoader.h"
#include "poker/commonUI/CommonUIView.h"
#include "support/FakeWebServer.h"

namespace holdem {
namespace {

using QuietJourney = TableJourney;

/// The first node of that kind in a tree, shown or not.
template <class Kind>
Kind* findIn(Node& node)
{
    auto* found = dynamic_cast<Kind*>(&node);
    for (Node* child : node.childNodes())
        found = found ? found : findIn<Kind>(*child);
    return found;
}

TEST_F(QuietJourney, ARunWithFiveHundredFriendsReachesNoThirdPartyAndFetchesNoHiddenPicture)
{
    FakeWebServer thirdParty;
    environment.settings.trackingAddress = thirdParty.address();
    for (int index = 0; index < 500; ++index)
        house::befriend(house.account(u"demo"_s), house.addAccount(u"pal%1"_s.arg(index)));
    goToTable();

    Node& root = application().stage().root();
    PokerController& client = *findIn<PokerLoader>(root)->controller();
    // The addresses change after the client has loaded, so the late friend and the 61 seconds are
    // what could bring a request to them.
    client.pgData().buzz_url = client.pgData().presence_url = thirdParty.address(u"/"_s);
    house::befriend(house.account(u"demo"_s), house.addAccount(u"palLate"_s));
    driver().advance(61s);

    const FriendSelector& panel = *findIn<CommonUIView>(root)->panel;
    EXPECT_FALSE(panel.isShown());
    EXPECT_EQ(panel.playingNowDP().size(), house.account(u"demo"_s).friends.size());
    EXPECT_TRUE(thirdParty.requests().empty());
    EXPECT_TRUE(client.friends().quadrinControl.isNull());
    for (const house::WebRequest& request : house.webRequests())
        EXPECT_THAT(request.path.toStdString(), testing::Not(testing::ContainsRegex("/pal|presence|buzz|link")));
}

} // namespace
} // namespace holdem
