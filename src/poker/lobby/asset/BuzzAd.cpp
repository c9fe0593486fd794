/*
 * Fetches a list of ads and stacks their pictures in one container, with the current one in front.
 * Playback is a loop of callbacks: stay() waits out the slide's time, fadeBy() fades the next
 * picture in, and the end of that fade calls stay() again. The loop starts from checkLoads() or
 * from a button.
 */
#include "poker/lobby/asset/BuzzAd.h"

#include "platform/controls/Button.h"
#include "platform/core/UrlEscape.h"
#include "platform/core/Value.h"
#include "platform/net/Http.h"
#include "platform/scene/Shape.h"
#include "platform/scene/Theme.h"
#include "platform/scene/Tween.h"
#include "toolkit/SafeImageLoader.h"

#include <algorithm>

namespace holdem {
namespace {

constexpr Milliseconds kLoadCheckPeriod = 5s;
constexpr double kButtonSize = 22;

/// From 0, which also stands for no number, to a day.
double secondsOf(const Value& value)
{
    // A NaN fails this comparison as well and gives 0.
    const double seconds = value.toNumber();
    return seconds > 0 ? std::min(seconds, 86'400.0) : 0;
}

} // namespace

BuzzAd::BuzzAd(const QString& feedAddress)
{
    add<Shape>(u"well"_s, QRectF({}, kSize), theme::kWell, theme::kCardRadius);
    mcContainer_ = add(u"mcContainer"_s);
    mcContainer_->setHandCursor(true);
    connect(mcContainer_, &Node::clicked, this, [this] { emit adClicked(slides_.at(current_).link); });

    btnPrev_ = addButton(u"btnPrev"_s, u"common/chevronLeft"_s, 6, -1);
    btnNext_ = addButton(u"btnNext"_s, u"common/chevronRight"_s, kSize.width() - 6 - kButtonSize, 1);
    Http::current().post(feedAddress, {}, this, [this](const HttpReply& reply) { onFeed(reply); });
}

Button* BuzzAd::addButton(const QString& name, const QString& icon, double x, int step)
{
    auto* button =
        add<Button>(name, QString(), QRectF(x, (kSize.height() - kButtonSize) / 2, kButtonSize, kButtonSize));
    button->setIcon(icon);
    connect(button, &Node::clicked, this, [this, step] { fadeBy(step); });
    return button;
}

void BuzzAd::onFeed(const HttpReply& reply)
{
    // The reply is URL-escaped as a whole, so it is unescaped before it is parsed.
    const Value feed = Value::parseJson(urlUnescape(reply.text()).toUtf8());
    fadeSeconds_ = secondsOf(feed["uSecFadeSlide"]);
    for (const Value& ad : feed["aAds"].elements())
        addSlide(ad, secondsOf(feed["uSecSlideOnScreen"]));

    btnPrev_->setVisible(slides_.size() > 1);
    btnNext_->setVisible(slides_.size() > 1);
    if (!slides_.empty())
        loadCheck_.startRepeating(kLoadCheckPeriod, [this] { checkLoads(); });
}

void BuzzAd::addSlide(const Value& ad, double defaultSeconds)
{
    const double ownSeconds = secondsOf(ad["uSecOnScreen"]);
    auto* picture = mcContainer_->add<SafeImageLoader>(u"buzzSlide%1"_s.arg(slides_.size()));
    picture->dropDefault();
    picture->hide();
    picture->setOpacity(slides_.empty() ? 1 : 0);
    picture->fitTo(kSize, theme::kCardRadius);
    // Connected before load(), so that a picture that completes at once is not missed.
    connect(picture, &SafeImageLoader::complete, picture, [picture] { picture->show(); });
    picture->load(ad["sImageUrl"].toText());
    slides_.push_back({.link = {ad["sLinkUrl"].toText(), ad["sUrlTarget"].toText()},
                       .secondsOnScreen = ownSeconds > 0 ? ownSeconds : defaultSeconds,
                       .picture = picture});
}

// The visible flag doubles as the mark of a loaded picture, so nothing else may show or hide one.
bool BuzzAd::isLoaded(const BuzzSlide& slide) const
{
    return slide.picture->isVisibleTo(mcContainer_);
}

void BuzzAd::checkLoads()
{
    const bool allLoaded = std::ranges::all_of(slides_, [this](const BuzzSlide& slide) { return isLoaded(slide); });
    // The count drops only when a picture is still absent, so checking ends at the third try,
    // after 15 seconds.
    if (allLoaded || --checksLeft_ == 0)
        loadCheck_.stop();
    if (allLoaded)
        stay();
}

void BuzzAd::stay()
{
    // With a time of 0 no timer starts, and the slide stays until a button moves it on.
    const Milliseconds span(qRound64(slides_.at(current_).secondsOnScreen * 1000));
    if (span > 0ms)
        stay_.startOnce(span, [this] { fadeBy(1); });
}

void BuzzAd::fadeBy(int step)
{
    const auto count = static_cast<int>(slides_.size());
    if (count == 0)
        return;
    // Adding count keeps the sum from going negative: from slide 0 of 3, a step of -1 gives (0 - 1
    // + 3) % 3 = 2.
    const int next = (current_ + step + count) % count;
    if (!isLoaded(slides_.at(next)))
        return;

    stay_.stop();
    stopTweens(slides_.at(current_).picture); // The end of an earlier fade would start a stay of its own.
    current_ = next;
    Node* picture = slides_.at(current_).picture;
    // The old picture keeps its opacity underneath, so the new one fades in over it and not over
    // the bare well.
    picture->setOpacity(0);
    picture->bringToFront();
    tween(picture, {.alpha = 1}, {.time = fadeSeconds_, .onComplete = [this] { stay(); }});
}

} // namespace holdem
