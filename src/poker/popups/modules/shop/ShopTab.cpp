/*
 * Lays out one tab: a clickable header, and a sheet whose tiles fill a grid row by row. The tile
 * list gives each new tile its place, and clearing walks through it to return the pictures. The
 * constructor chooses no state, so the owner calls setActive to bring the header's frame and the
 * sheet's visibility into step.
 */
#include "poker/popups/modules/shop/ShopTab.h"

#include "platform/scene/Clip.h"
#include "platform/scene/Shape.h"
#include "platform/scene/Text.h"
#include "poker/catalog/Catalog.h"
#include "poker/popups/modules/shop/ShopTile.h"

namespace holdem {
namespace {

constexpr QRectF kHeader{12, 0, 100, 30};
constexpr double kHeaderPitch = 103;

constexpr int kColumns = 5;
constexpr QPointF kFirstSpot{50, 65};
constexpr QSizeF kPitch{80, 100};

void addHeaderLook(Clip& header, const QString& label, const QString& title, const QColor& color)
{
    header.addFrame(label)->add<Text>(u"tabhead"_s, title, theme::kHeading.sized(15).colored(color).centered(),
                                      kHeader);
}

} // namespace

ShopTab::ShopTab(Catalog& catalog, int index, const QString& title, int categoryId)
    : category(categoryId), catalog_(catalog)
{
    sheet_ = add(u"sheet"_s);
    sheet_->add<Shape>(u"rule"_s, QRectF(kSheet.topLeft(), QSizeF(kSheet.width(), 1)), theme::kOutline);
    altcontent = sheet_->add<Text>(u"altcontent"_s, QString(), theme::kBody.colored(theme::kMuted).centered(),
                                   kSheet.adjusted(60, 130, -60, 0), Text::Overflow::Wrap);

    tabTop = add<Clip>(u"tabTop"_s);
    // Tabs share one origin, so only the header moves: index 2 puts it at x 206, and its text area
    // then starts at 218.
    tabTop->setX(kHeaderPitch * index);
    tabTop->setHitArea(kHeader);
    tabTop->setHandCursor(true);
    // The order matters: setActive picks frame 1 for the active look and frame 2 for the other.
    addHeaderLook(*tabTop, u"active"_s, title, theme::kText);
    addHeaderLook(*tabTop, u"inactive"_s, title, theme::kMuted);
    tabTop->childNamed(u"active")->add<Shape>(u"mark"_s, kHeader.adjusted(0, kHeader.height() - 1, 0, 1), theme::kGold,
                                              1);
}

ShopTile& ShopTab::addTile(int id, const QString& info, std::unique_ptr<ItemInst> picture)
{
    // With seven tiles present, the next gets row 1 and column 2, and so stands at (210, 165).
    const auto [row, column] = std::div(static_cast<int>(tiles_.size()), kColumns);
    ShopTile& tile = *tiles_.emplace_back(sheet_->add<ShopTile>(u"item%1"_s.arg(id), id, info));
    tile.setPos(kFirstSpot + QPointF(column * kPitch.width(), row * kPitch.height()));
    if (picture)
        tile.pic->addChild(std::move(picture));
    return tile;
}

void ShopTab::clear()
{
    // The list is emptied before the walk, and a picture goes back before its tile is disposed of,
    // since it hangs below that tile.
    for (ShopTile* tile : std::exchange(tiles_, {})) {
        if (tile->pic->childCount() > 0)
            catalog_.ReleaseClip(tile->pic->childNodes().front());
        tile->dispose();
    }
}

void ShopTab::setNotice(const QString& notice)
{
    altcontent->setText(notice);
}

void ShopTab::setActive(bool active)
{
    tabTop->gotoFrame(active ? 1 : 2);
    sheet_->setVisible(active);
}

} // namespace holdem
