/*
 * Shows a title and a message over two answer buttons and reports which one was pressed. The card
 * has no size of its own at first: setTexts() measures the message, then places the buttons and
 * the frame from that height.
 */
#include "poker/popups/modules/ErrorPop.h"

#include "platform/scene/Shape.h"

#include <algorithm>

namespace holdem {
namespace {

constexpr double kInset = 8;
constexpr double kPadding = 14;
constexpr double kAnswerWidth = 80;
constexpr double kAnswerGap = 50;
// Two paddings, two answers and the gap between them: 2 * (14 + 80) + 50 = 238.
constexpr double kCardWidth = 2 * (kPadding + kAnswerWidth) + kAnswerGap;
/// The texts end at x 220 of the stage, where the forms that may lie above this one begin.
constexpr double kTextWidth = 220 - kInset - kPadding;
constexpr double kMessageTop = 42;
constexpr double kLeastMessageHeight = 34;
/// A longer message scrolls.
constexpr double kMostMessageHeight = 400;

} // namespace

// The frame is empty and the buttons lie at y 0 until setTexts() runs, so it must be called before
// the card is shown.
ErrorPop::ErrorPop(const PopupStyleBox& styles)
    : FormColumn(styles), frame_(add<Panel>(u"frame"_s, QRectF(), Panel::Kind::Floating)),
      upper_(add<Text>(u"upper"_s, QString(), theme::kHeading.colored(theme::kGold),
                       QRectF(kPadding, 12, kTextWidth, 24), Text::Overflow::Shrink)),
      warning_(add<Text>(u"warning"_s, QString(), styles.font1)),
      btnSubmitOk_(addButton({u"btnSubmitOk"_s, u"Ok"_s}, {kPadding, 0}, ButtonKind::Gold, kAnswerWidth)),
      btnSubmitCancel_(addButton({u"btnSubmitCancel"_s, u"Cancel"_s}, {kPadding + kAnswerWidth + kAnswerGap, 0},
                                 ButtonKind::Plain, kAnswerWidth))
{
    setPos(kInset, kInset);
    frame_->setOutline(QPen(theme::kGold, 1));
    warning_->setSelectable(true);
    connect(btnSubmitOk_, &Node::clicked, this, &ErrorPop::enterError);
    connect(btnSubmitCancel_, &Node::clicked, this, &ErrorPop::cancelError);
}

void ErrorPop::setTexts(const QString& titles, const QString& mess)
{
    upper_->setText(titles);
    // The box comes first, so that the message is laid out once, at its width.
    QRectF box(kPadding, kMessageTop, kTextWidth, 0);
    warning_->setBox(box, Text::Overflow::Wrap);
    warning_->setText(mess);
    // A text 20.3 high is rounded up to 21 and raised to 34, which puts the buttons at 42 + 34 +
    // 14 = 90. One 900 high is cut to 400, with the buttons at 456.
    box.setHeight(std::clamp(std::ceil(warning_->textSize().height()), kLeastMessageHeight, kMostMessageHeight));
    warning_->setBox(box, Text::Overflow::Wrap);
    // Brings a new message to its first line, wherever the last one was scrolled to.
    warning_->setScrollLine(1);

    const double buttonTop = box.bottom() + kPadding;
    btnSubmitOk_->setY(buttonTop);
    btnSubmitCancel_->setY(buttonTop);
    frame_->setRect({0, 0, kCardWidth, buttonTop + kButtonHeight + kPadding});
}

} // namespace holdem
