/*
 * Moves a test clock past a stack of friend notices and checks which are shown, at what height,
 * and how they leave. At most three are up at once, further ones wait, and a notice's ten seconds
 * start when it appears. Invitations report their departure through closeInvite, which the fixture
 * collects in closed.
 */
#include "poker/commonUI/notifs/Notifications.h"

#include "support/StageTest.h"

namespace holdem {
namespace {

using testing::ElementsAre;

FriendEntryPtr entryOf(const QString& uid, const QString& label = u"Ann Lee"_s)
{
    return std::make_shared<FriendEntry>(FriendEntry{
        .label = label, .source = u"../images/txh/ladder_default_user.png"_s, .tableStakes = u"50/100"_s, .uid = uid});
}

struct Notices : StageTest {
    Notices()
    {
        stack.setX(40);
        QObject::connect(&stack, &Notifications::closeInvite, [this](InviteNotif* one) { closed.append(one->qid()); });
    }

    /// The notices that are fully shown, each with its height on the stage.
    QStringList shown() const
    {
        QStringList lines;
        for (const Node* child : stack.childNodes()) {
            if (child->opacity() == 1)
                lines.append(static_cast<const BaseNotif*>(child)->qid() + u'@' + QString::number(child->y()));
        }
        return lines;
    }

    Notifications& stack = *root.add<Notifications>(u"notifs"_s);
    QStringList closed;
};

TEST_F(Notices, ThreeShowAtATimeInvitationsFirstEachForItsOwnTenSeconds)
{
    for (const QString& uid : {u"a"_s, u"b"_s})
        stack.addInviteNotif(entryOf(uid));
    // The second c is dropped as a duplicate, and d has to wait because a, b and c fill the three
    // places.
    for (const QString& uid : {u"c"_s, u"c"_s, u"d"_s})
        stack.addJoinedNotif(entryOf(uid));
    driver.advance(9900ms);
    // Notices stand 30 apart, with later ones higher up.
    EXPECT_THAT(shown(), ElementsAre("a@400", "b@370", "c@340"));
    driver.advance(10s);
    // At 19.9 s the first three are gone and d has taken the lowest place. Its time began late, so
    // it is still up now and gone at 21.9 s.
    EXPECT_THAT(shown(), ElementsAre("d@400"));
    driver.advance(2s);
    EXPECT_EQ(stack.childCount(), 0);
    EXPECT_THAT(closed, ElementsAre("a", "b"));
}

TEST_F(Notices, ANoticeAnsweredJustBeforeItsTimeDepartsOnce)
{
    stack.addInviteNotif(entryOf(u"a"_s));
    QStringList joins;
    QObject::connect(driver.find<InviteNotif>(u"inviteNotif"_s), &InviteNotif::joinUser,
                     [&](const FriendEntryPtr& entry) { joins.append(entry->uid); });
    // The click comes 0.1 s before the notice would expire, so the expiry falls into its departure
    // and must not report a second close.
    driver.advance(9900ms);
    driver.click(u"NotifJoinButton"_s);
    driver.advance(1s);
    EXPECT_THAT(joins, ElementsAre("a"));
    EXPECT_THAT(closed, ElementsAre("a"));
    EXPECT_EQ(stack.childCount(), 0);
}

TEST_F(Notices, ShowNamesLiterallyAndOfferInviteOnlyAtATable)
{
    stack.addInviteNotif(entryOf(u"a"_s, u"<b>Al</b> & Co"_s));
    stack.addJoinedNotif(entryOf(u"b"_s, u"Dolores Montgomery II"_s));
    driver.advance(1s);
    EXPECT_EQ(driver.textOf(u"inviteNotif"_s), "<b>Al</b> & Co invites you to a table! Blinds: 50/100 Join");
    // The name is cut to 16 characters plus dots.
    EXPECT_EQ(driver.textOf(u"joinedNotif"_s), "Dolores Montgome... joined your table!");

    stack.updateNotifButtons(Notifications::Place::Table);
    EXPECT_TRUE(driver.isShown(u"NotifInviteTableButton"_s));
    driver.clickAt({240, 475});
    // The click puts a behind b in the child list, though it was added first; the heights stay as
    // they were.
    EXPECT_THAT(shown(), ElementsAre("b@370", "a@400"));
    driver.setScale(1.5);
    driver.keepShot(u"friends-notices"_s);
}

} // namespace
} // namespace holdem
