/*
 * Shows a shortened notice in the footer and keeps the full text in a hidden tooltip, which opens
 * on press. `setNotice` sizes both from the measured text.
 */
#include "poker/lobby/view/NoticeLine.h"

#include "platform/scene/Art.h"
#include "platform/scene/Shape.h"
#include "platform/scene/Text.h"
#include "poker/lobby/view/Layout.h"
#include "toolkit/format/StringUtility.h"

#include <algorithm>

namespace holdem {
namespace {

using lobbyLayout::kFooter;

constexpr qsizetype kLongestLine = 35;
constexpr double kIndent = 20;
constexpr double kWidestTooltip = 400;
constexpr QPointF kTooltipMargin{9, 6};

} // namespace

NoticeLine::NoticeLine()
{
    setPos(kFooter.topLeft());
    setHandCursor(true);

    auto* icon = add<Art>(u"icon"_s, u"lobbyView/notice"_s);
    icon->setColor(theme::kGold);
    icon->setRect({0, 3, 14, 14});
    remark_ = add<Text>(u"remark"_s, QString(), theme::kLabel, QRectF(kIndent, 0, 440, kFooter.height()));

    over_ = add(u"over"_s);
    // Keeps the tooltip from taking the pointer away from the line that is being held.
    over_->setPointerEnabled(false);
    over_->hide();
    markbg_ = over_->add<Shape>(u"markbg"_s, QRectF(), theme::kBar, 0, QPen(theme::kControlOutline));
    markbg_->setOpacity(0.9);
    markText_ = over_->add<Text>(u"markText"_s);

    connect(this, &Node::pressed, over_, [this] { over_->show(); });
    connect(this, &Node::dragEnded, over_, [this] { over_->hide(); });
}

void NoticeLine::setNotice(const QString& notice)
{
    setVisible(!notice.isEmpty());
    remark_->setText(StringUtility::LimitString(kLongestLine, notice, u"....."_s));
    // Only the icon and the text react: a text 180 wide gives an area of 200, with the indent.
    setHitArea({0, 0, kIndent + remark_->textSize().width(), kFooter.height()});

    // 400 less 9 on either side leaves 382 for the text.
    const double room = kWidestTooltip - 2 * kTooltipMargin.x();
    markText_->setBox({kTooltipMargin, QSizeF(room, 0)}, Text::Overflow::Wrap);
    markText_->setText(notice);
    // Measured after the text is set. A text of 120 by 16 gives a 138 by 28 box.
    const QSizeF size(std::min(markText_->textSize().width(), room) + 2 * kTooltipMargin.x(),
                      markText_->textSize().height() + 2 * kTooltipMargin.y());
    markbg_->setRect({{}, size}, 7);
    // Ends 2 above the line, so a height of 28 gives y -30. A very tall tooltip stops at the top
    // of the parent instead of running past it.
    over_->setY(-std::min(size.height() + 2, kFooter.top()));
}

} // namespace holdem
