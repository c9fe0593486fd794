/*
 * Moves one line of text leftwards in timer steps and starts it again from the right when it has
 * passed.
 */
#include "poker/client/loader/RunningText.h"

#include "platform/scene/Text.h"

namespace holdem {
namespace {

constexpr double kTop = 513;
constexpr double kHeight = 16;
constexpr double kStartX = 1000;
constexpr double kEndX = 130; ///< Once the text's estimated end has passed it, the text starts again.
constexpr double kCharacterWidth = 10;
constexpr double kStep = 2.5;
constexpr Milliseconds kStepPeriod = 50ms;

} // namespace

RunningText::RunningText() : run_txt_(add<Text>(u"run_txt"_s, QString(), theme::kLabel))
{
    setPos(kStartX, kTop);
    setPointerEnabled(false);
}

void RunningText::start(const QString& text)
{
    const double width = kCharacterWidth * double(text.size());
    // Line breaks are swapped one for one with spaces, so the length behind the width still holds.
    run_txt_->setText(QString(text).replace(u'\n', u' ').replace(u'\r', u' '));
    run_txt_->setBox({0, 0, width, kHeight}, Text::Overflow::Shrink);
    setX(kStartX);

    if (text.isEmpty())
        return stop();
    // Each step is 2.5 every 50 ms, or 50 a second. A text of 20 characters is taken as 200 wide,
    // so it restarts once x would fall below 130 - 200 = -70.
    stepper_.startRepeating(kStepPeriod, [this, width] { setX(x() - kStep < kEndX - width ? kStartX : x() - kStep); });
}

} // namespace holdem
