/*
 * Feeds the loader pictures from a scripted web server, local files and bad addresses, and records
 * the image size at each completion. The sizes differ by source, so a size tells which picture was
 * shown. A list with one element also proves that the loader reported once.
 */
#include "toolkit/SafeImageLoader.h"
#include "support/FakeWebServer.h"
#include "support/StageTest.h"

#include <QBuffer>
#include <QFile>

namespace holdem {
namespace {

using testing::ElementsAre;

QByteArray picture(QSize size, const char* format)
{
    QImage image(size, QImage::Format_Mono);
    image.fill(0);
    QBuffer buffer;
    image.save(&buffer, format);
    return buffer.data();
}

struct SafeImageLoaderTest : StageTest {
    static constexpr QSize kDefault{100, 100};

    FakeWebServer web;
    QList<QSize> completed;
    // The initialiser calls make(), which needs root from the base class; its callback fills
    // completed, declared above.
    SafeImageLoader* loader = make(u"../images/s1.gif"_s);

    SafeImageLoader* make(const QString& fallback)
    {
        auto* made = root.add<SafeImageLoader>(u"picture"_s, fallback);
        QObject::connect(made, &SafeImageLoader::complete, [this, made] { completed.append(made->image().size()); });
        return made;
    }

    QList<QSize> load(const QString& address)
    {
        completed.clear();
        loader->load(address);
        EXPECT_TRUE(completed.isEmpty());
        EXPECT_TRUE(waitUntil([this] { return !completed.isEmpty(); }));
        // Events are drained after the first completion so that a second one would also land in
        // the returned list.
        drainEvents();
        return completed;
    }
};

TEST_F(SafeImageLoaderTest, ShowsPicturesByTheirBytes)
{
    // The path ends in .jpg but the bytes are PNG, so the name cannot decide the format.
    web.answer("/png.jpg", picture({7, 5}, "png"));
    web.answer("/jpeg", picture({9, 4}, "jpeg"));
    loader->fitTo({50, 50});

    EXPECT_THAT(load(web.address(u"/png.jpg?d=Sat Feb 6 14:05:09 GMT+0700 2010"_s)), ElementsAre(QSize(7, 5)));
    EXPECT_THAT(load(web.address(u"/jpeg"_s)), ElementsAre(QSize(9, 4)));
    EXPECT_THAT(load(u"images/avatar_default.jpg?d=14:05"_s), ElementsAre(QSize(200, 200)));
    EXPECT_THAT(load(SafeImageLoader::DEFAULT_PROFILE_IMAGE_URL), ElementsAre(QSize(200, 200)));
    EXPECT_EQ(loader->bounds(), QRectF(0, 0, 50, 50));
}

TEST_F(SafeImageLoaderTest, AnythingElseGivesTheDefaultOnce)
{
    const QByteArray png = picture({7, 5}, "png");
    web.answer("/page", "<html></html>");
    web.answer("/bitmap", picture({7, 5}, "bmp"));
    web.answer("/cut", png.left(30));
    // A blank one-bit image of 16 million pixels compresses well, so this case is about
    // dimensions, while /bytes is a valid picture followed by too much padding.
    web.answer("/pixels", picture({4000, 4000}, "png"));
    web.answer("/bytes", png + QByteArray(SafeImageLoader::kMostBytes, 0));
    const QString outside = folder.filePath(u"private.png"_s);
    ASSERT_TRUE(QImage::fromData(png).save(outside));

    // The empty address comes twice because a repeated load must complete again. The file at
    // outside is a valid picture, so its default comes from its location and not from its
    // contents.
    QStringList addresses{{}, {}, outside, u"file://"_s + outside, u"../images/"_s + u"../"_s.repeated(20) + outside};
    for (const char* path : {"/page", "/bitmap", "/cut", "/pixels", "/bytes", "/missing"})
        addresses.append(web.address(path));
    for (const QString& address : addresses)
        EXPECT_THAT(load(address), ElementsAre(kDefault)) << address.toStdString();
}

TEST_F(SafeImageLoaderTest, ALatePictureGivesTheDefaultAndAReplacedOneNeverShows)
{
    web.script("/late", {.manner = FakeWebServer::Answer::Manner::Hang});
    loader->load(web.address(u"/late"_s));
    // The request must have arrived before the fake clock moves, or the wait would not be measured
    // from a running request.
    ASSERT_TRUE(waitUntil([&] { return web.requests().size() == 1; }));
    clock.advance(Http::kTimeout - 1ms);
    drainEvents();
    EXPECT_THAT(completed, ElementsAre());
    clock.advance(1ms);
    drainEvents();
    EXPECT_THAT(completed, ElementsAre(kDefault));

    web.answer("/first", picture({1, 1}, "png"));
    web.answer("/second", picture({2, 2}, "png"));
    // Nothing waits for /first: load() starts /second at once, and only the 2 by 2 picture may
    // complete.
    loader->load(web.address(u"/first"_s));
    EXPECT_TRUE(loader->image().isNull());
    EXPECT_THAT(load(web.address(u"/second"_s)), ElementsAre(QSize(2, 2)));
}

TEST_F(SafeImageLoaderTest, AFailingDefaultIsTriedOnceAndReportsNothing)
{
    // Neither address has an answer, so the default fails as well; the single request shows that
    // it is not retried.
    make(web.address(u"/default"_s))->load(web.address(u"/missing"_s));
    driver.settle();
    EXPECT_EQ(web.requestsTo("/default").size(), 1U);
    EXPECT_THAT(completed, ElementsAre());
}

} // namespace
} // namespace holdem
