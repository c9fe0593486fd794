/*
 * Plays drawings frame by frame on a repeating timer and hangs small behaviours on that clock:
 * stars, a dancer, a falling drop and smoke. While a FrameArt is shown, each tick runs step, which
 * moves to the next frame through enter and then calls onStep. Behaviours use onEnterFrame to act
 * on certain frames and onStep to move things on every tick. Hiding stops the timer but keeps the
 * frame.
 */
#include "poker/catalog/ArtBehaviours.h"

#include "platform/core/Convert.h"
#include "platform/core/Random.h"

#include <array>

namespace holdem {
namespace {

constexpr Milliseconds kDisplayFrame = 40ms;

constexpr int kBlinkFrame = 2;
constexpr int kTurnFrame = 29;

constexpr double DisapearSpeed = 0.1;
constexpr double ScaleSpeed = 0.005;
constexpr double WindSpeed = 0.3;
constexpr double UpSpeed = 2.5;
constexpr int kCloudFrames = 60; ///< From scale 0.2 to 0.5.

/// Counts a pass, and says whether it completes a round of `length`.
bool completesRound(int& passes, int length)
{
    // With a length of 3, passes runs through 1, 2 and 0, so every third call says true.
    passes = (passes + 1) % length;
    return passes == 0;
}

} // namespace

FrameArt::FrameArt()
{
    connect(this, &Node::shownChanged, this, [this](bool shown) {
        if (!shown)
            return timer_.stop();
        timer_.startRepeating(kDisplayFrame, [this] { step(); });
        // Only the first showing announces a frame here, and it need not be frame 1, as
        // gotoAndPlay may have been called before.
        if (!std::exchange(started_, true))
            enter(frame_);
    });
}

FrameArt::FrameArt(const QString& name) : FrameArt()
{
    setArt(name);
    stop();
}

void FrameArt::gotoAndPlay(int frame)
{
    held_ = false;
    frame_ = frame;
    stopAt((frame - 1) * kDisplayFrame);
}

void FrameArt::step()
{
    // A drawing of 400 ms has 10 frames: 9 * 40 is below 400 and leads to frame 10, while 10 * 40
    // is not and leads back to 1.
    if (!held_ && duration() > 0ms)
        enter(frame_ * kDisplayFrame < duration() ? frame_ + 1 : 1);
    if (onStep)
        onStep();
}

void FrameArt::enter(int frame)
{
    // The frame is set before the callback runs, so a jump made inside it, as the stars make at
    // frame 1, is the one that stays. gotoAndPlay does not call onEnterFrame, so such a jump
    // cannot recurse.
    gotoAndPlay(frame);
    if (onEnterFrame)
        onEnterFrame(frame);
}

void addStars(Art& sky)
{
    constexpr std::array<QPointF, 6> kSpots{{{.12, .2}, {.88, .16}, {.1, .72}, {.9, .62}, {.28, .1}, {.78, .88}}};
    const QRectF area = sky.bounds();
    for (const QPointF spot : kSpots) {
        auto* star = sky.add<FrameArt>(u"star"_s, u"catalog/star"_s);
        star->setPos(area.x() + spot.x() * area.width(), area.y() + spot.y() * area.height());
        star->onEnterFrame = [star](int frame) {
            if (frame == 1)
                star->gotoAndPlay(1 + Random::current().below(20));
        };
    }
}

Dancer::Dancer(const QByteArray& body)
{
    auto* figure = add<FrameArt>(u"body"_s);
    figure->setSvg(body);
    figure->stop();
    figure->onEnterFrame = [this](int frame) {
        if ((frame == 1 && completesRound(firstFramePasses_, 3)) ||
            (frame == kTurnFrame && completesRound(turnPasses_, 7)))
            blink = true;
    };

    auto* eyes = add<FrameArt>(u"eyes"_s, u"catalog/eyes"_s);
    eyes->setPos(figure->bounds().center().x(), figure->bounds().top() + figure->height() / 4);
    eyes->onEnterFrame = [this, eyes](int frame) {
        if (frame != 1)
            return;
        if (std::exchange(blink, false))
            eyes->gotoAndPlay(kBlinkFrame);
        else
            eyes->hold();
    };
}

BeerDrop::BeerDrop()
{
    restart();
    onStep = [this] {
        mc->moveBy(0, fallSpeed_);
        if (mc->y() > 500)
            restart();
        mc->setRotation(mc->rotation() + turnSpeed_);
    };
}

void BeerDrop::restart()
{
    mc->setPos(-1, 9);
    // A draw of 0 becomes 0.5, so that the drop still falls. At that speed the way from 9 to past
    // 500 takes 983 steps, at a speed of 4 it takes 123.
    fallSpeed_ = std::max<double>(0.5, Random::current().below(5));
    turnSpeed_ = 1 + Random::current().below(6);
}

SmokeEmitter::SmokeEmitter()
{
    onStep = [this] { addCloud(); };
}

void SmokeEmitter::addCloud()
{
    Random& random = Random::current();
    auto cloud = std::make_unique<FrameArt>(u"catalog/smokeCloud"_s);
    cloud->setObjectName(u"smoke_cloud"_s);
    cloud->setScale(0.2);
    // Above 1 a cloud is simply opaque, so most fade only at the end.
    const double density = 10 - random.real() * 10;
    cloud->setOpacity(density);
    cloud->setY(random.real() * 5);
    cloud->gotoAndPlay(std::max(1, toWhole(nearest(random.real() * 20))));
    cloud->onStep = [puff = cloud.get(), density, age = 0]() mutable {
        // A density of 3 turns translucent after about 20 steps and is gone after about 30; one of
        // 10 still has 4 left when step 60 ends it.
        const double left = density - ++age * DisapearSpeed;
        puff->setOpacity(left);
        puff->setScale(0.2 + age * ScaleSpeed);
        puff->moveBy(WindSpeed, -UpSpeed);
        if (age == kCloudFrames || left <= 0)
            puff->dispose();
    };
    addChild(std::move(cloud));
}

} // namespace holdem
