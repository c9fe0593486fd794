#include "poker/lobby/asset/BuzzAd.h"
#include "poker/lobby/asset/CollapseHeader.h"
#include "support/FakeWebServer.h"
#include "support/StageTest.h"

namespace holdem {
namespace {

using CollapseHeaderTest = StageTest;

TEST_F(CollapseHeaderTest, ACountReopensItUnlessTheUserClosedItOrItIsDisabled)
{
    auto* header = root.add<CollapseHeader>(u"header"_s, u"Playing Now"_s, CollapseHeader::kNoCount);
    const auto look = [&] {
        driver.advance(200ms);
        EXPECT_EQ(header->triCont->rotation(), header->bExpanded ? 90 : 0);
        return driver.textOf(u"header"_s) + (header->bExpanded ? " open" : "") + (header->bActive ? "" : " off");
    };
    EXPECT_EQ(look(), "Playing Now off");
    header->setQty(0);
    EXPECT_EQ(look(), "Playing Now (0) open");

    header->expand();
    header->setQty(1);
    EXPECT_EQ(look(), "Playing Now (1) open");
    header->headerPressed = true;
    header->expand();
    header->setQty(2);
    EXPECT_EQ(look(), "Playing Now (2)");

    header->disableHeader(true);
    header->setQty(5);
    EXPECT_EQ(look(), "Playing Now (5) off");
    header->setQty(0);
    header->disableHeader(false);
    EXPECT_EQ(look(), "Playing Now");
    EXPECT_FALSE(header->triCont->isVisible());
}

struct BuzzAdTest : StageTest {
    void show(const QByteArray& feed)
    {
        web.answer("/feed", feed.toPercentEncoding());
        auto* ad = root.add<BuzzAd>(u"buzzAd"_s, web.address(u"/feed"_s));
        QObject::connect(ad, &BuzzAd::adClicked, [this](const BuzzAdEvent& event) { link = event.sLink; });
        EXPECT_TRUE(waitUntil([this] { return http.requestsInFlight() == 0; }));
        driver.settle();
    }

    /// The link that a click leads to after that much more time.
    QString linkAfter(Milliseconds span)
    {
        driver.advance(span);
        link.clear();
        driver.clickAt({120, 60});
        return link;
    }

    FakeWebServer web;
    QString link;
};

TEST_F(BuzzAdTest, EachAdStaysItsOwnTimeFromTheEndOfItsFade)
{
    show(R"({"uSecFadeSlide": 5, "uSecSlideOnScreen": 2, "aAds": [
        {"sImageUrl": "images/avatar_default.jpg", "sLinkUrl": "a", "uSecOnScreen": -1},
        {"sImageUrl": "images/s1.gif", "sLinkUrl": "b", "uSecOnScreen": 10},
        {"sImageUrl": "images/s1.gif", "sLinkUrl": "c"}]})");
    EXPECT_EQ(web.requests().at(0).method, "POST");
    driver.keepShot(u"lobby-slideshow"_s);
    EXPECT_EQ(linkAfter(6900ms), "a");
    EXPECT_EQ(linkAfter(200ms), "b");
    EXPECT_EQ(linkAfter(14'500ms), "b");
    EXPECT_EQ(linkAfter(1s), "c");

    driver.click(u"btnNext"_s);
    EXPECT_EQ(linkAfter(6900ms), "a");
    driver.click(u"btnPrev"_s);
    EXPECT_EQ(linkAfter(0s), "c");
}

TEST_F(BuzzAdTest, AMissingPictureKeepsItFromRotating)
{
    show(R"({"uSecSlideOnScreen": 1, "aAds": [{"sImageUrl": "images/s1.gif", "sLinkUrl": "a"},
        {"sImageUrl": "images/s1.gif", "sLinkUrl": "b"}, {"sImageUrl": "images/none.png", "sLinkUrl": "c"}]})");
    EXPECT_EQ(linkAfter(30s), "a");
    driver.click(u"btnPrev"_s);
    EXPECT_EQ(linkAfter(0s), "a");
}

TEST_F(BuzzAdTest, AFeedWithoutAdsShowsNothing)
{
    show(R"({"aAds": []})");
    EXPECT_EQ(linkAfter(30s), "");
    EXPECT_FALSE(driver.isShown(u"btnNext"_s));
}

} // namespace
} // namespace holdem
