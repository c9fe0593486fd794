#pragma once

#include "platform/scene/Node.h"
#include "poker/core/DisplayMode.h"

namespace holdem {

class Button;
class Clip;
class Text;
struct LobbyModel;

/// The mode tabs above the room grid and the buttons around it.
class LobbyPanel : public Node {
public:
    /// Of its two faces, only the unselected one can be clicked.
    struct Tab {
        DisplayMode mode;
        Node* on;
        Node* off;
    };

    /// A choice within the tournament lobby.
    struct SubTab {
        Clip* bg;
        Text* theText;
    };

    explicit LobbyPanel(const LobbyModel& model);

    /// A mode without a tab leaves the tabs and buttons as they are.
    void showMode(DisplayMode mode, bool isVip);
    static void setSubTab(const SubTab& tab, bool on);
    /// Where the row of tabs ends.
    double tabsRight() const { return nextTabX_; }

    Tab pointsTab, fastTab, privateTab, vipTab;
    SubTab shootout_btn, sitngo_btn;
    Button* changeCasino_btn;
    Button* refresh_btn;
    Button* createRoom_btn;
    Button* joinRoom_btn;
    Button* mainmenu_btn;
    Button* getMorePoints_btn;
    Button* getLessPoints_btn;

private:
    Tab addTab(DisplayMode mode, const QString& name, const QString& label);
    SubTab addSubTab(const QString& name, const QString& label, double x);

    double nextTabX_;
};

} // namespace holdem
