#include "login/kit/RunningText.h"

#include "login/kit/Layout.h"
#include "platform/scene/Shape.h"

namespace holdem::login {
namespace {

constexpr Milliseconds kPeriod = 30ms;
constexpr double kStep = 1.5;

} // namespace

RunningText::RunningText(Course course) : course_(course)
{
    setClip(kStrip);
    add<Shape>(u"strip"_s, kStrip, theme::kBar);
    // Position 0 is the strip's right end.
    Node* track = add(u"track"_s);
    track->setPos(kStrip.right(), kStrip.y() + 8);
    run_txt = track->add<Text>(u"run_txt"_s, QString(), theme::kLabel.sized(13));
    connect(this, &Node::shownChanged, this, &RunningText::updateTimer);
}

void RunningText::setText(const QString& text)
{
    length_ = text.size();
    run_txt->setText(QString(text).replace(u'\r', u' ').replace(u'\n', u' '));
    updateTimer();
}

void RunningText::setPaused(bool paused)
{
    paused_ = paused;
    updateTimer();
}

void RunningText::updateTimer()
{
    if (paused_ || length_ == 0 || !isShown())
        timer_.stop();
    else if (!timer_.isRunning())
        timer_.startRepeating(kPeriod, [this] { run(); });
}

void RunningText::run()
{
    const double end = -(course_.perCharacter * double(length_) + course_.extra);
    // A short course ends in the middle of the strip, where the text must not vanish.
    const bool done = run_txt->x() < end && run_txt->x() + run_txt->textSize().width() < -kStrip.width();
    run_txt->setX(done ? 0 : run_txt->x() - kStep);
}

} // namespace holdem::login
