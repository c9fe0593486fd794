/*
 * Moves one line of text leftwards in timer steps and puts it back at x 0 after a distance
 * reckoned from its length. A change of text or pause, or of being shown, goes through
 * updateTimer, which starts or stops the steps.
 */
#include "toolkit/RunningText.h"

namespace holdem {

RunningText::RunningText(Pace pace, Course course, const TextStyle& style)
    : run_txt(add<Text>(u"run_txt"_s, QString(), style)), pace_(pace), course_(course)
{
    connect(this, &Node::shownChanged, this, &RunningText::updateTimer);
}

void RunningText::setText(const QString& text)
{
    length_ = text.size();
    run_txt->setText(QString(text).replace(u'\r', u' ').replace(u'\n', u' '));
    if (fitHeight_)
        run_txt->setBox({0, 0, course_.perCharacter * double(length_), *fitHeight_}, Text::Overflow::Shrink);
    updateTimer();
}

void RunningText::start(const QString& text)
{
    timer_.stop(); // a whole step's time before the first step
    run_txt->setX(0);
    setText(text);
}

void RunningText::setPaused(bool paused)
{
    paused_ = paused;
    updateTimer();
}

void RunningText::fitToCourse(double height)
{
    // Takes effect with the next setText, which lays out the box.
    fitHeight_ = height;
}

void RunningText::updateTimer()
{
    if (paused_ || length_ == 0 || !isShown())
        timer_.stop();
    else if (!timer_.isRunning())
        timer_.startRepeating(pace_.period, [this] { run(); });
}

void RunningText::run()
{
    const double end = -(course_.perCharacter * double(length_) + course_.extra);
    // With 10 characters, perCharacter 8 and extra 20, `end` is -100: the text steps on until x is
    // below that.
    const bool outOfSight = !sight_ || run_txt->x() + run_txt->textSize().width() < -*sight_;
    run_txt->setX(run_txt->x() < end && outOfSight ? 0 : run_txt->x() - pace_.step);
}

} // namespace holdem
