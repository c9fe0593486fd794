/*
 * Cycles a clip between playing and resting by having StopClip() and ReplayClip() each arm the one
 * timer for the other, so stopping that timer ends the cycle.
 */
#include "poker/catalog/ItemInstAnim.h"

#include "platform/core/Convert.h"
#include "platform/core/Random.h"
#include "platform/scene/Art.h"

namespace holdem {
namespace {

Milliseconds between(Milliseconds shortest, Milliseconds longest)
{
    // For 4 s to 8 s, a draw of 0.25 gives 5 s.
    const auto spread = static_cast<double>((longest - shortest).count());
    return shortest + Milliseconds(toWhole(nearest(Random::current().real() * spread)));
}

} // namespace

ItemInstAnim::ItemInstAnim(std::unique_ptr<Node> art)
{
    // Null without a fitting child; Wake() then never arms the timer, so the callbacks may use
    // clip_ unchecked.
    clip_ = dynamic_cast<Art*>(addChild(std::move(art))->childNamed(u"clip"));
    Wake();
}

void ItemInstAnim::Wake()
{
    if (clip_)
        timer_.startOnce(between(4s, 8s), [this] { StopClip(); });
}

void ItemInstAnim::StopClip()
{
    clip_->stop();
    timer_.startOnce(between(10s, 25s), [this] { ReplayClip(); });
}

void ItemInstAnim::ReplayClip()
{
    clip_->play();
    timer_.startOnce(between(10s, 25s), [this] { StopClip(); });
}

} // namespace holdem
