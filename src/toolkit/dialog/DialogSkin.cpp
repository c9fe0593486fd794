/*
 * Cuts the theme's rounded plate into the eight frame pieces of a dialog. Every piece is a
 * factory: when called, it makes a canvas that paints the whole plate shifted so that its own part
 * shows, so the outline runs on from piece to piece.
 */
#include "toolkit/dialog/DialogSkin.h"

#include "platform/controls/Button.h"
#include "platform/scene/Raster.h"

namespace holdem {
namespace {

constexpr double kEdge = theme::kPanelRadius;
constexpr double kTitleBand = 36;

/// The part `slice` of a panel of that size.
DialogSkinItem sliceOf(QSizeF panel, const QRectF& slice)
{
    // Both sizes are captured by copy, because the factory outlives the call to `themed`.
    return {[=] {
        return std::make_unique<Canvas>(QRectF({}, slice.size()), [=](QPainter& painter) {
            paintPlate(painter, {-slice.topLeft(), panel}, kEdge, theme::kPanel, theme::kOutline);
        });
    }};
}

} // namespace

DialogSkin DialogSkin::themed(bool withTitle)
{
    const double top = withTitle ? kTitleBand : kEdge;
    // The smallest panel that has every piece is three columns by three rows of `kEdge`, with the
    // first row `top` high. Row 2 thus starts at `top + kEdge`.
    const QSizeF panel(3 * kEdge, top + 2 * kEdge);
    const auto piece = [&](int column, int row) {
        return sliceOf(panel, {column * kEdge, row == 0 ? 0 : top + (row - 1) * kEdge, kEdge, row == 0 ? top : kEdge});
    };
    const auto closeButton = [] {
        auto button = std::make_unique<Button>(QString(), QRectF(0, 0, 22, 22));
        button->setIcon(u"common/close"_s, 13);
        return button;
    };
    return {.TopLeftCorner = piece(0, 0),
            .TopRightCorner = piece(2, 0),
            .BottomLeftCorner = piece(0, 2),
            .BottomRightCorner = piece(2, 2),
            .LeftBand = piece(0, 1),
            .RightBand = piece(2, 1),
            .TopBand = piece(1, 0),
            .BottomBand = piece(1, 2),
            .titleItem = theme::kHeading.centered(),
            .closeButton = closeButton,
            .bgColor = theme::kPanel,
            .closeOffset = {18, top - 8}};
}

} // namespace holdem
