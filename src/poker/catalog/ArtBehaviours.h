#pragma once

// What a few art modules do beyond playing their drawing. All of it stands still while it is not shown.

#include "platform/scene/Art.h"

namespace holdem {

/// A drawing that is played frame by frame, so that something can happen on the way. Frames count from 1.
class FrameArt : public Art {
public:
    /// Hears the first frame when the drawing is first shown, and again at every loop.
    std::function<void(int frame)> onEnterFrame;
    /// Runs on every display frame, whether the drawing plays or not.
    std::function<void()> onStep;

    FrameArt();
    explicit FrameArt(const QString& name);

    int currentFrame() const { return frame_; }
    void gotoAndPlay(int frame);
    void hold() { held_ = true; }

private:
    void step();
    void enter(int frame);

    int frame_ = 1;
    bool held_ = false;
    bool started_ = false;
    Timer timer_;
};

/// Scatters twinkling stars over the drawing. Every pass of each begins somewhere in its first twenty frames.
void addStars(Art& sky);

/// A dancer whose body makes a blink due now and then. The eyes take it when they next enter their first frame.
class Dancer : public Node {
public:
    explicit Dancer(const QByteArray& body);

    bool blink = true;

private:
    int firstFramePasses_ = 0;
    int turnPasses_ = 0;
};

/// A drop that falls and turns, and then starts again from the top with new speeds.
class BeerDrop : public FrameArt {
public:
    BeerDrop();

private:
    void restart();

    Art* mc = add<Art>(u"mc"_s, u"catalog/drop"_s);
    double fallSpeed_ = 0;
    double turnSpeed_ = 0;
};

/// Lets out one cloud of smoke on every display frame; each rises, grows and fades.
class SmokeEmitter : public FrameArt {
public:
    SmokeEmitter();

private:
    void addCloud();
};

} // namespace holdem
