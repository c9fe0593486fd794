/*
 * Builds the lobby's tabs and buttons and switches which of them show. Each main tab is a pair of
 * faces in the same spot, one for the selected look and one to press, and showMode() swaps them by
 * visibility. The smaller sub-tabs are a single holder whose background changes frame through
 * setSubTab(). The panel connects no signals itself.
 */
#include "poker/lobby/view/LobbyPanel.h"

#include "platform/controls/Button.h"
#include "platform/scene/Clip.h"
#include "platform/scene/Shape.h"
#include "platform/scene/Text.h"
#include "poker/lobby/LobbyModel.h"
#include "poker/lobby/view/Layout.h"

#include <QFontMetricsF>

#include <algorithm>

namespace holdem {
namespace {

using namespace lobbyLayout;

constexpr TextStyle kTabLabel{
    .size = 13, .color = theme::kMuted, .weight = QFont::Bold, .align = Align::Center, .letterSpacing = 0.8};
constexpr double kTabTop = kBody.top() + 7;
constexpr double kTabHeight = 30;
constexpr double kTabPadding = 14;
constexpr double kNarrowestTab = 60;
// Four tabs at this width end at 71 + 4 * 112 + 3 * 6 = 537, still clear of the first sub-tab at
// 548. A wider limit or a fifth tab would use up that room.
constexpr double kWidestTab = 112;

// A plain node and not a control, so the selected tab has no hover, press or focus look.
class SelectedFace : public Node {
public:
    SelectedFace(const QString& label, const QRectF& rect)
    {
        setPos(rect.topLeft());
        add<Text>(u"txt"_s, label, kTabLabel.colored(theme::kGold), QRectF({}, rect.size()));
        add<Shape>(u"underline"_s, QRectF(2, rect.height() - 2.5, rect.width() - 4, 2.5), theme::kGold, 1.25);
    }
};

class UnselectedFace : public Control {
public:
    UnselectedFace(const QString& label, const QRectF& rect)
        : txt_(add<Text>(u"txt"_s, label, kTabLabel, QRectF({}, rect.size())))
    {
        place(rect);
    }

private:
    void restyle() override
    {
        // Pressed is tested first, since a pointer that presses the tab usually hovers over it
        // too.
        txt_->setColor(state().pressed ? theme::kGold : state().hovered ? theme::kText : theme::kMuted);
        update();
    }

    void paintContent(QPainter& painter) override
    {
        // Without hover or focus only the label is drawn. Focus adds the gold outline, which shows
        // keyboard users where they are.
        if (state().hovered || state().focused) {
            paintPlate(painter, contentRect().adjusted(0, 2, 0, -2), theme::kCardRadius, theme::kControl,
                       state().focused ? theme::kGold : QColor());
        }
    }

    Text* txt_;
};

} // namespace

LobbyPanel::LobbyPanel(const LobbyModel& model) : nextTabX_(kGrid.left())
{
    const Langs& langs = model.langs;
    // The order of these calls is the order on the stage, as each tab starts where the one before
    // it ended.
    pointsTab = addTab(DisplayMode::Challenge, u"mcPointsTab"_s, langs["l_public"]);
    fastTab = addTab(DisplayMode::Fast, u"mcFastTab"_s, u"FAST"_s);
    privateTab = addTab(DisplayMode::Private, u"mcPrivateTab"_s, langs["l_private"]);
    vipTab = addTab(DisplayMode::Vip, u"mcVipTab"_s, model.vipName);
    shootout_btn = addSubTab(u"shootout_btn"_s, u"Shootout"_s, kGrid.right() - 180);
    sitngo_btn = addSubTab(u"sitngo_btn"_s, u"Sit & Go"_s, kGrid.right() - 88);

    changeCasino_btn = add<Button>(u"changeCasino_btn"_s, langs["l_change"] + u' ' + langs["l_server"],
                                   inButtonRow(kGrid.left(), 122));
    refresh_btn = add<Button>(u"refresh_btn"_s, langs["l_refresh"] + u' ' + langs["l_room"],
                              inButtonRow(kGrid.left() + 130, 122));
    createRoom_btn = add<Button>(u"createRoom_btn"_s, u"Create Table"_s, inButtonRow(kGrid.right() - 267, 127));
    createRoom_btn->setIcon(u"common/plus"_s);
    createRoom_btn->hide();
    joinRoom_btn = add<Button>(u"joinRoom_btn"_s, langs["l_enter"] + u' ' + langs["l_room"],
                               inButtonRow(kGrid.right() - 132, 132), ButtonKind::Gold);
    mainmenu_btn =
        add<Button>(u"mainmenu_btn"_s, u"Keluar"_s, QRectF(kHeader.right() - 104, kHeader.top() + 22, 92, 36));

    // These two sit in the margins beside the grid: this one spans 738 to 774, right of the grid's
    // edge at 728, and the other 26 to 62, left of its start at 71.
    getMorePoints_btn = add<Button>(u"getMorePoints_btn"_s, u"+"_s, inButtonRow(kBody.right() - 46, 36));
    getLessPoints_btn = add<Button>(u"getLessPoints_btn"_s, u"−"_s, inButtonRow(kBody.left() + 10, 36));
    getMorePoints_btn->hide();
    getLessPoints_btn->hide();
}

void LobbyPanel::showMode(DisplayMode mode, bool isVip)
{
    // The tournament and shootout modes have no tab here, so the tabs and the create button keep
    // the state of the mode before.
    if (mode != DisplayMode::Tournament && mode != DisplayMode::Shootout) {
        for (const Tab& tab : {pointsTab, fastTab, privateTab, vipTab}) {
            tab.on->setVisible(tab.mode == mode);
            tab.off->setVisible(tab.mode != mode);
        }
        createRoom_btn->setVisible(mode == DisplayMode::Private);
    }
    // This must follow the loop, which shows one of the two VIP faces whatever the player's
    // standing. In VIP mode without isVip, no tab looks selected.
    if (!isVip) {
        vipTab.on->hide();
        vipTab.off->hide();
    }
}

void LobbyPanel::setSubTab(const SubTab& tab, bool on)
{
    // Frames count from 1 in the order addSubTab() adds them, so "on" has to be added before
    // "off".
    tab.bg->gotoFrame(on ? 1 : 2);
    tab.theText->setColor(on ? Qt::white : Qt::black);
}

LobbyPanel::Tab LobbyPanel::addTab(DisplayMode mode, const QString& name, const QString& label)
{
    const QString capitals = label.toUpper();
    // Measured in capitals, as the label is drawn. A text 51.3 wide wants 79.3 with its padding
    // and gets 80; from 71, the next tab then starts at 71 + 80 + 6 = 157.
    const double wanted = QFontMetricsF(kTabLabel.font()).horizontalAdvance(capitals) + 2 * kTabPadding;
    const QRectF rect(nextTabX_, kTabTop, std::clamp(std::ceil(wanted), kNarrowestTab, kWidestTab), kTabHeight);
    nextTabX_ = rect.right() + 6;

    const Tab tab{mode, add<SelectedFace>(name + u"On"_s, capitals, rect),
                  add<UnselectedFace>(name + u"Off"_s, capitals, rect)};
    // Tabs begin unselected, until showMode() picks one.
    tab.on->hide();
    return tab;
}

LobbyPanel::SubTab LobbyPanel::addSubTab(const QString& name, const QString& label, double x)
{
    const QRectF rect(0, 0, 88, 24);
    Node* holder = add(name);
    holder->setPos(x, kTabTop + 3);
    // The holder carries both background and label, so showing it later brings back the whole
    // sub-tab.
    holder->hide();

    auto* bg = holder->add<Clip>(u"bg"_s);
    bg->addFrame<Shape>(u"on"_s, rect, theme::kCall, theme::kCardRadius);
    bg->addFrame<Shape>(u"off"_s, rect, theme::kPaper, theme::kCardRadius);
    return {bg, holder->add<Text>(u"theText"_s, label, theme::kStrong.centered(), rect)};
}

} // namespace holdem
