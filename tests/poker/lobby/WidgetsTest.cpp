/*
 * Plays the ad slideshow from a feed on a fake web server, moves the test clock and clicks the
 * picture to learn from the reported link which ad is in front.
 */
#include "poker/lobby/asset/BuzzAd.h"
#include "support/FakeWebServer.h"
#include "support/StageTest.h"

namespace holdem {
namespace {

struct BuzzAdTest : StageTest {
    void show(const QByteArray& feed)
    {
        // The feed travels percent-encoded, so the widget has to decode it before it can read the
        // JSON.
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
        // Without this, a click that hits no ad would return the link of the click before.
        link.clear();
        driver.clickAt({120, 60});
        return link;
    }

    FakeWebServer web;
    QString link;
};

TEST_F(BuzzAdTest, EachAdStaysItsOwnTimeFromTheEndOfItsFade)
{
    // The numbers act as seconds. Ad a has -1 and so takes the general 2: 5 of fade and 2 of rest
    // end at 7.0, between the clicks at 6.9 and 7.1. Ad b lasts 5 + 10 more, to 22.0, between the
    // clicks at 21.6 and 22.6.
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
    // Next wraps from c to a and gives it a full 7 seconds again; Prev then wraps back to c.
    EXPECT_EQ(linkAfter(6900ms), "a");
    driver.click(u"btnPrev"_s);
    EXPECT_EQ(linkAfter(0s), "c");
}

TEST_F(BuzzAdTest, AMissingPictureKeepsItFromRotating)
{
    show(R"({"uSecSlideOnScreen": 1, "aAds": [{"sImageUrl": "images/s1.gif", "sLinkUrl": "a"},
        {"sImageUrl": "images/s1.gif", "sLinkUrl": "b"}, {"sImageUrl": "images/none.png", "sLinkUrl": "c"}]})");
    // One failed picture stops the whole show: after 30 seconds at 1 second a slide, a is still in
    // front, and the button cannot move it either.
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
