#pragma once

// Tweens move numbers over time, on the `Clock`. A tween reads its starting values and takes its properties over from
// other tweens when it *starts*, so a fade-in and a delayed fade-out can be set up together. One that has lost all its
// properties ends without `onComplete`. Setting a property directly does not stop its tween. A tween dies with its
// target, and none of its callbacks runs after that.

#include "platform/core/Clock.h"
#include "platform/scene/Node.h"

#include <functional>
#include <optional>

namespace holdem {

/// The period of tweens and of anything else that moves every frame (`Timer::startRepeating(kFramePeriod, ...)`).
inline constexpr Milliseconds kFramePeriod{16};

/// For a timer that keeps time with tweens. Anything but a positive number gives zero.
Milliseconds fromSeconds(double seconds);

enum class Ease { Linear, In, InSine, OutSine, InOutSine, OutBack, OutExpo };

struct Timing {
    double time = 0;  ///< seconds; with no time and no delay the tween is over before the call returns
    double delay = 0; ///< seconds
    Ease ease = Ease::OutExpo;
    std::function<void()> onStart;
    std::function<void()> onUpdate;
    std::function<void()> onComplete;
};

/// Where a node's properties are to go.
struct Goals {
    std::optional<double> x, y, alpha, rotation;
    std::optional<double> scale; ///< both directions
    std::optional<double> scaleX, scaleY;
    std::optional<Tint> tint;
    std::optional<double> blur;
    std::optional<Shadow> glow, shadow;
};

/// `tween(card, {.x = 300, .alpha = 1}, {.time = 0.4, .ease = Ease::OutSine})`
void tween(Node* target, const Goals& goals, Timing timing);

/// Tweens any other number of `target`, under a property name of the caller's choice.
void tweenValue(QObject* target, const QString& property, std::function<double()> get, std::function<void(double)> set,
                double goal, Timing timing);

/// Stops the running and waiting tweens of `target` where they are: all, or those of the named properties ("x").
void stopTweens(QObject* target, const QStringList& properties = {});

bool isTweening(const QObject* target);

} // namespace holdem
