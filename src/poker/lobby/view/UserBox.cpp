/*
 * Lays out the header strip with picture, first name, whereabouts, chips and balance. The
 * constructor creates each text and then calls `refresh`, which fills in the changing values and
 * places the whereabouts anew, since their widths depend on the text.
 */
#include "poker/lobby/view/UserBox.h"

#include "platform/controls/Button.h"
#include "platform/scene/Shape.h"
#include "platform/scene/Text.h"
#include "poker/lobby/LobbyModel.h"
#include "poker/lobby/view/Layout.h"
#include "poker/protocol/messages/LobbyMessages.h"
#include "toolkit/SafeImageLoader.h"
#include "toolkit/format/AsDollars.h"
#include "toolkit/format/StringUtility.h"

#include <algorithm>

namespace holdem {
namespace {

using lobbyLayout::kHeader;

constexpr double kPictureSize = 60;
constexpr double kTextLeft = kHeader.left() + 84;
constexpr double kNameWidth = 228;
constexpr double kWhereaboutsTop = kHeader.top() + 46;
constexpr double kFigureWidth = 132;

} // namespace

UserBox::UserBox(const LobbyModel& model)
{
    addPicture(model.pic_url);
    // Takes the part before the first space, so "Ann Lee" shows as "Ann".
    welcome_ = add<Text>(u"welcome"_s, model.playerName.section(u' ', 0, 0), theme::kTitle.sized(20),
                         QRectF(kTextLeft, kHeader.top() + 14, kNameWidth, 28));

    const QRectF badge(0, 0, 34, 17);
    mcVip_ = add<Shape>(u"mcVip"_s, badge, verticalGradient(theme::kGoldTop, theme::kGoldBottom), badge.height() / 2);
    mcVip_->add<Text>(u"txt"_s, u"VIP"_s, theme::kCaption.colored(theme::kOnGold).centered(), badge);
    // Sits 8 after the name, or after the name's 228 limit if the text is wider. It is placed
    // once; `refresh` only shows or hides it.
    mcVip_->setPos(kTextLeft + std::min(welcome_->textSize().width(), kNameWidth) + 8, kHeader.top() + 20);

    const TextStyle value = theme::kLabel.colored(theme::kText).weighted(QFont::Medium);
    // These parts get no position here, as `layOutWhereabouts` places them in a row.
    server_ = add<Text>(u"server"_s, model.langs["l_location"], theme::kLabel);
    lokasi_ = add<Text>(u"lokasi"_s, QString(), value);
    dot_ = add<Text>(u"dot"_s, u"·"_s, theme::kLabel);
    online_ = add<Text>(u"online"_s, QString(), value);
    onlineCaption_ = add<Text>(u"onlineCaption"_s, u"online"_s, theme::kLabel);
    changeCasino_btn =
        add<Button>(u"changeCasino_btn"_s, model.langs["l_change"], QRectF(0, 0, 50, 20), ButtonKind::Link);

    // At 394 and with a width of 132 this figure ends at 526, 12 before the next one.
    points_ = addFigure(u"points"_s, model.langs["l_chip"].toUpper(), 394);
    balance_ = addFigure(u"balance"_s, u"BALANCE"_s, 538);
    casinos_ = add(u"casinos"_s);
    refresh(model);
}

void UserBox::refresh(const LobbyModel& model)
{
    points_->setText(AsDollars::giveMe(model.totalChips));
    balance_->setText(AsDollars::giveMe(model.totalDeposit));
    mcVip_->setVisible(model.bVip);
    lokasi_->setText(model.serverName);
    online_->setText(StringUtility::StringToMoney(model.playersOnline));
    // Must follow the new texts, whose widths it measures.
    layOutWhereabouts();
}

void UserBox::addCasinoList(const RServerList& servers)
{
    // The new list replaces the old one. `casinos_` holds nothing but these entries, so all its
    // children can go.
    casinos_->disposeChildren();
    for (qsizetype index = 0; index < servers.id.size(); ++index) {
        // Cells are 108 wide in steps of 112, which leaves 4 between them; the third starts 224
        // from the left.
        const QRectF cell(kTextLeft + 112 * static_cast<double>(index), kHeader.bottom() - 16, 108, 14);
        casinos_->add<Button>(u"changeCasino%1_btn"_s.arg(index + 1), QString(), cell);
        // The `id` list sets the count. Where `name` or `onuser` is shorter, `value` supplies a
        // default instead of failing.
        casinos_->add<Text>(u"s_txt%1"_s.arg(index + 1),
                            u"%1 (%2)"_s.arg(servers.name.value(index), servers.onuser.value(index)),
                            theme::kLabel.sized(10).centered(), cell);
    }
}

void UserBox::addPicture(const QString& address)
{
    auto* holder = add<Shape>(u"mcPic"_s, QRectF(0, 0, kPictureSize, kPictureSize), theme::kWell, theme::kCardRadius);
    holder->setPos(kHeader.topLeft() + QPointF(10, 10));

    auto* picture = holder->add<SafeImageLoader>(u"picture"_s, PlayerTile::kDefaultPicture);
    // Connected before `load`, so that even an immediate completion is seen.
    connect(picture, &SafeImageLoader::complete, picture, [picture] {
        QSizeF size = picture->image().size();
        // Pictures only shrink. One of 200 by 100 becomes 60 by 30 and sits at (0, 15); one of 40
        // by 40 keeps its size and sits at (10, 10).
        if (std::max(size.width(), size.height()) > kPictureSize)
            size.scale(kPictureSize, kPictureSize, Qt::KeepAspectRatio);
        picture->setSize(size);
        picture->setCornerRadius(theme::kCardRadius);
        picture->setPos((kPictureSize - size.width()) / 2, (kPictureSize - size.height()) / 2);
    });
    picture->load(address);
}

// Adds a fixed caption with the amount below it and returns the amount's text, still empty, for
// `refresh` to fill.
Text* UserBox::addFigure(const QString& name, const QString& caption, double x)
{
    add<Text>(name + u"Caption"_s, caption, theme::kCaption, QRectF(x, kHeader.top() + 19, kFigureWidth, 14));
    return add<Text>(name, QString(), theme::kAmount.sized(19), QRectF(x, kHeader.top() + 34, kFigureWidth, 26),
                     Text::Overflow::Shrink);
}

void UserBox::layOutWhereabouts()
{
    // Without a casino name the label, the name and the dot all disappear, leaving just the head
    // count.
    const bool named = !lokasi_->text().isEmpty();
    for (Text* part : {server_, lokasi_, dot_})
        part->setVisible(named);

    double x = kTextLeft;
    for (Text* part : {server_, lokasi_, dot_, online_, onlineCaption_}) {
        part->setPos(x, kWhereaboutsTop);
        // Hidden parts take no room. With widths of 50 and 70 the second part starts at 54 and the
        // third at 128. Visibility is asked relative to this box, so the row is also right while
        // the box itself is hidden.
        if (part->isVisibleTo(this))
            x += part->textSize().width() + 4;
    }
    // Centres the button, 20 high, on the text: a text 16 high moves it up by 2.
    changeCasino_btn->setPos(std::round(x) + 2, kWhereaboutsTop + (online_->textSize().height() - 20) / 2);
}

} // namespace holdem
