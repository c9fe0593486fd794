/*
 * Puts a titled frame around a column and centres it on the stage. The frame is empty until
 * `fitFrame` runs, which a form calls after its last row because the height comes from the extent.
 */
#include "poker/popups/kit/FormPanel.h"

#include "platform/scene/Shape.h"
#include "platform/scene/Stage.h"
#include "poker/core/ScreenLayout.h"

namespace holdem {
namespace {

constexpr double kTitleHeight = 44;

} // namespace

FormPanel::FormPanel(const PopupStyleBox& styles, const Named& title)
    : FormColumn(styles), frame_(add<Panel>(u"frame"_s, QRectF(), Panel::Kind::Floating)),
      title_(add<Text>(title.name, title.text, theme::kHeading.sized(17), takeRow(kTitleHeight, 0),
                       Text::Overflow::Shrink))
{
    // Nothing dims the screen beneath, whose panels have the same colour.
    frame_->setOutline(QPen(theme::kGold.darker(150), 1));
    // The title takes 44 and the rule 1 with a gap of 11, so a form's own rows begin at y 56.
    addRule();
}

void FormPanel::fitFrame(std::optional<double> bottom)
{
    const double height = bottom.value_or(extent());
    frame_->setRect({0, 0, kWidth, height});
    // Rounding down keeps the form on a whole y when the spare height is odd.
    setPos((Stage::kRect.width() - kWidth) / 2, std::floor((screenLayout::kFreeHeight - height) / 2));
}

Text* FormPanel::addSubtitle(const QString& name)
{
    // Shares the title's row, from x 150 to 345, so the extent stays as it is.
    constexpr double kLeft = 150;
    return add<Text>(name, QString(), theme::kBody.colored(theme::kGold).aligned(Align::Right),
                     QRectF(kLeft, 0, kWidth - kMargin - kLeft, kTitleHeight));
}

Text* FormPanel::addBody(const QString& name)
{
    return add<Text>(name, QString(), styles().font1, takeRow(18, 10), Text::Overflow::Shrink);
}

} // namespace holdem
