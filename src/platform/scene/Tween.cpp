/*
 * Runs tweens as child objects of their target, which makes the target's list of children the only
 * register of them. `tween` and `tweenValue` turn each goal into a track and schedule one object
 * for the lot; when its delay is over it fixes the starting values, takes its properties from
 * tweens already running and then steps from timer to timer until its time is up. Setters and
 * callbacks may end the very tween that calls them, so the code checks that it is still alive
 * after each before it touches a member.
 */
#include "platform/scene/Tween.h"

#include "platform/core/Convert.h"
#include "platform/core/Timer.h"

#include <QEasingCurve>
#include <QPointer>

#include <algorithm>
#include <array>
#include <cmath>

namespace holdem {
namespace {

/// Sets a property to its value at a progress from 0 to 1.
using Step = std::function<void(double)>;

// `step` stays empty until the tween starts and `begin` makes it, with the starting value held
// inside.
struct Track {
    QString property;
    std::function<Step()> begin; ///< reads the starting value
    Step step;
};

double eased(Ease ease, double part)
{
    using Curve = QEasingCurve;
    // Indexed by the number of the `Ease`, so the order here must be that of the enum.
    static const std::array kCurves{Curve(Curve::Linear),  Curve(Curve::InQuad),    Curve(Curve::InSine),
                                    Curve(Curve::OutSine), Curve(Curve::InOutSine), Curve(Curve::OutBack),
                                    Curve(Curve::OutExpo)};
    return part >= 1 ? 1 : kCurves[static_cast<size_t>(ease)].valueForProgress(part);
}

/// One tween: a child of its target that deletes itself when it is done.
class Tween final : public QObject {
public:
    Tween(QObject* target, std::vector<Track> tracks, Timing timing)
        : QObject(target), tracks_(std::move(tracks)), timing_(std::move(timing))
    {
    }

    // The list is a copy, because releasing a tween may delete it and so change the target's
    // children under a loop. The guarded pointers turn null for those that have gone by their
    // turn.
    static QList<QPointer<Tween>> of(const QObject* target)
    {
        QList<QPointer<Tween>> tweens;
        for (QObject* child : target->children()) {
            if (auto* tween = dynamic_cast<Tween*>(child))
                tweens.append(tween);
        }
        return tweens;
    }

    // Without a delay the tween may run and delete itself before this returns, so the caller must
    // not use it afterwards.
    void schedule()
    {
        if (const Milliseconds delay = fromSeconds(timing_.delay); delay > 0ms)
            timer_.startOnce(delay, [this] { start(); });
        else
            start();
    }

    /// Gives up the named properties, or all; with the last of them the tween ends.
    void release(const QStringList& properties)
    {
        const auto dropped =
            std::erase_if(tracks_, [&](const Track& track) { return properties.contains(track.property); });
        // A tween that had no tracks to begin with drops nothing here, so naming properties never
        // ends it; only an empty list does.
        if (properties.isEmpty() || (dropped > 0 && tracks_.empty()))
            delete this;
    }

private:
    void start()
    {
        QStringList properties;
        for (Track& track : tracks_) {
            properties.append(track.property);
            track.step = track.begin();
        }
        for (const auto& other : of(parent())) {
            // This tween is among the children too, but its `startedAt_` is still empty, which
            // keeps it from releasing itself. An empty list must not be passed on, as it would end
            // the others whole.
            if (other && other->startedAt_ && !properties.isEmpty())
                other->release(properties);
        }
        startedAt_ = Clock::current().now();
        if (!call(timing_.onStart))
            return;
        if (fromSeconds(timing_.time) == 0ms)
            advance();
        else
            awaitFrame();
    }

    /// All tweens step on the same beat, so that one repaint serves them all.
    void awaitFrame()
    {
        const Milliseconds now = Clock::current().now();
        const Milliseconds end = *startedAt_ + fromSeconds(timing_.time);
        // Wakes at the next multiple of the period on the clock, or at the end if that is sooner:
        // at 1000 ms the wait is 8 ms, to 1008, and a tween that ends at 1003 waits only 3.
        timer_.startOnce(std::min(kFramePeriod - now % kFramePeriod, end - now), [this] { advance(); });
    }

    void advance()
    {
        const Milliseconds length = fromSeconds(timing_.time);
        const Milliseconds elapsed = Clock::current().now() - *startedAt_;
        const bool over = elapsed >= length;
        // A tween of no length is over at once, so the division never meets a zero.
        const double progress = eased(timing_.ease, over ? 1 : double(elapsed.count()) / double(length.count()));

        const QPointer<Tween> alive(this);
        // Each step is copied before it runs, since a setter may release this track or the whole
        // tween and would destroy the function being executed.
        for (size_t index = 0; alive && index < tracks_.size(); ++index)
            Step(tracks_[index].step)(progress);
        if (!alive || !call(timing_.onUpdate))
            return;
        if (!over) {
            awaitFrame();
            return;
        }
        // Taken out before the tween goes, so that the callback finds it no longer among the
        // target's children and may start another or delete the target.
        const auto onComplete = std::move(timing_.onComplete);
        delete this;
        if (onComplete)
            onComplete();
    }

    /// Runs a callback, which may end this tween; false when it did.
    bool call(const std::function<void()>& callback)
    {
        // The copy below keeps the callback alive while it runs, even if it deletes the tween that
        // owns it. An empty callback counts as run.
        const QPointer<Tween> alive(this);
        if (const auto copy = callback)
            copy();
        return alive;
    }

    std::vector<Track> tracks_;
    Timing timing_;
    // Empty while the tween waits out its delay; until then it claims no property from others.
    std::optional<Milliseconds> startedAt_;
    Timer timer_;
};

double mix(double from, double to, double part)
{
    return std::lerp(from, to, part);
}

QColor mix(const QColor& from, const QColor& to, double part)
{
    // `OutBack` passes its goal on the way, so a channel can leave its range: from 100 to 250 at
    // 1.1 gives 265, held at 255.
    const auto channel = [part](int start, int goal) { return std::clamp(qRound(mix(start, goal, part)), 0, 255); };
    return {channel(from.red(), to.red()), channel(from.green(), to.green()), channel(from.blue(), to.blue())};
}

/// A tint that is off has no colour of its own, so fading one in or out keeps the other's colour.
Tint mix(const Tint& from, const Tint& to, double part)
{
    return {mix(from.amount > 0 ? from.color : to.color, to.amount > 0 ? to.color : from.color, part),
            mix(from.amount, to.amount, part)};
}

// `inner` has no halfway, so it takes the goal's value from the first step.
Shadow mix(const Shadow& from, const Shadow& to, double part)
{
    return {.color = mix(from.color, to.color, part),
            .alpha = mix(from.alpha, to.alpha, part),
            .blur = mix(from.blur, to.blur, part),
            .distance = mix(from.distance, to.distance, part),
            .angle = mix(from.angle, to.angle, part),
            .strength = mix(from.strength, to.strength, part),
            .inner = to.inner};
}

/// Where a shadow starts from when the node has none yet.
Shadow unseen(Shadow shadow)
{
    // Colour, blur and distance stay those of the goal, so only the opacity changes as it fades
    // in.
    shadow.alpha = 0;
    return shadow;
}

template <class Kind, class Get, class Set>
Track track(const QString& property, Kind goal, Get get, Set set)
{
    // The getter is called when `begin` runs, not here, so a delayed tween sets out from where the
    // property is by then.
    auto begin = [goal, get = std::move(get), set = std::move(set)] {
        return Step([=, from = Kind(get())](double part) { set(mix(from, goal, part)); });
    };
    return {property, std::move(begin), {}};
}

} // namespace

Milliseconds fromSeconds(double seconds)
{
    // 0.4 gives 400 ms; a negative time gives 0.
    return Milliseconds(std::max(0, toWhole(nearest(seconds * 1000))));
}

void tween(Node* node, const Goals& goals, Timing timing)
{
    std::vector<Track> tracks;
    const auto add = [&](const QString& property, const auto& goal, auto get, auto set) {
        if (goal)
            tracks.push_back(track(property, *goal, get, set));
    };
    // Changes a copy of all the filters, so that the tint, glow and shadow stay as they are.
    const auto setBlur = [node](double blur) {
        Filters filters = node->filters();
        filters.blur = blur;
        node->setFilters(filters);
    };
    // clang-format off
    add(u"x"_s, goals.x, [=] { return node->x(); }, [=](double x) { node->setX(x); });
    add(u"y"_s, goals.y, [=] { return node->y(); }, [=](double y) { node->setY(y); });
    add(u"alpha"_s, goals.alpha, [=] { return node->opacity(); }, [=](double alpha) { node->setOpacity(alpha); });
    add(u"rotation"_s, goals.rotation, [=] { return node->rotation(); }, [=](double angle) { node->setRotation(angle); });
    // `scaleX` and `scaleY` win over `scale`: with `.scale = 2, .scaleX = 1` only the height
    // doubles. Each setter passes on the other direction's current value, so that the two tracks
    // do not undo each other.
    add(u"scaleX"_s, goals.scaleX ? goals.scaleX : goals.scale,
        [=] { return node->scaleX(); }, [=](double scale) { node->setScale(scale, node->scaleY()); });
    add(u"scaleY"_s, goals.scaleY ? goals.scaleY : goals.scale,
        [=] { return node->scaleY(); }, [=](double scale) { node->setScale(node->scaleX(), scale); });
    add(u"tint"_s, goals.tint, [=] { return node->filters().tint; }, [=](const Tint& tint) { node->setTint(tint); });
    add(u"blur"_s, goals.blur, [=] { return node->filters().blur; }, setBlur);
    add(u"glow"_s, goals.glow, [node, goal = goals.glow] { return node->filters().glow.value_or(unseen(*goal)); },
        [=](const Shadow& glow) { node->setGlow(glow); });
    add(u"shadow"_s, goals.shadow, [node, goal = goals.shadow] { return node->filters().shadow.value_or(unseen(*goal)); },
        [=](const Shadow& shadow) { node->setShadow(shadow); });
    // clang-format on
    (new Tween(node, std::move(tracks), std::move(timing)))->schedule();
}

void tweenValue(QObject* target, const QString& property, std::function<double()> get, std::function<void(double)> set,
                double goal, Timing timing)
{
    (new Tween(target, {track(property, goal, std::move(get), std::move(set))}, std::move(timing)))->schedule();
}

void stopTweens(QObject* target, const QStringList& properties)
{
    for (const auto& tween : Tween::of(target)) {
        if (tween)
            tween->release(properties);
    }
}

// Counts tweens that still wait for their delay as well.
bool isTweening(const QObject* target)
{
    return !Tween::of(target).isEmpty();
}

} // namespace holdem
