#pragma once

#include "poker/core/ProfilePanelTab.h"

#include <QObject>
#include <QString>

namespace holdem {

/// What the player does on the navigation bar.
enum class NVEvent {
    USER_PIC_CLICKED,
    ACHIEVEMENTS_CLICKED,
    GET_CHIPS_CLICKED,
    MURMELO_CLICKED,

    // The side bar's panels.
    SHOW_USER_PROFILE,
    HIDE_USER_PROFILE,
    SHOW_GIFT_SHOP,
    HIDE_GIFT_SHOP,
    SHOW_GET_CHIPS,
    HIDE_GET_CHIPS,
    SHOW_EARN_CHIPS,
    HIDE_EARN_CHIPS,
    SHOW_BUDDIES,
    HIDE_BUDDIES,
    SHOW_CHALLENGES,
    HIDE_CHALLENGES,

    // These concern the view alone.
    CHIPS_ROLLOVER,
    CHIPS_ROLLOUT,
    GOLD_ROLLOVER,
    GOLD_ROLLOUT,
};

class NavBus;

/// A notice for the side bar.
struct SidenavEvents {
    enum Type { REQUEST_PANEL, PANEL_SELECTED, CLOSE_PANEL };

    /// The bus outlives every listener, so connect with a context object.
    static NavBus& disp();
    static void quickThrow(Type type, const QString& panel);

    Type type;
    QString panel;
};

/// A notice for the top bar.
struct TopnavEvent {
    enum Type { NEW_ACHIEVEMENTS_NOTIFICATION_RESET };

    static NavBus& disp() { return SidenavEvents::disp(); }
    static void quickThrow(Type type);

    Type type;
};

/// Carries those notices between parts of a bar that do not know each other.
class NavBus : public QObject {
    Q_OBJECT

signals:
    void sidenav(const holdem::SidenavEvents& event);
    void topnav(const holdem::TopnavEvent& event);
};

/// The wish for the profile popup, opened on one of its tabs.
struct ShowProfileEvent {
    QString qid;
    QString playerName;
    ProfilePanelTab tab = ProfilePanelTab::OVERVIEW;
};

} // namespace holdem
