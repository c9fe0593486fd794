#pragma once

#include "platform/core/Value.h"
#include "platform/scene/Node.h"

#include <QPointer>

#include <array>

namespace holdem {

class Clip;
class ScrollPane;

/// The profile's Achievements tab: a trophy tab for each of the three levels, and a fourth for what is still to come.
class AchievementsView : public Node {
public:
    AchievementsView();

    /// Takes the `achs` of the achievements page, leaving out those of no known level, and opens on trophy tab 2.
    /// The pictures of locked achievements lie under `rootURL`.
    void setAchievements(const Value& records, const QString& rootURL);
    /// Selects a trophy tab, from 1 to 4, and shows its achievements.
    void showAchievementTab(int trophyType);

private:
    static constexpr int kLevels = 3;

    struct Achievement {
        QString name;
        QString playerText;
        QString picture;
        double unlockLevel = 0;
        bool locked = false;
        bool earned = false;
        bool faded = false;
    };

    static Achievement achievementOf(const Value& record, const QString& rootURL);
    QString labelOf(int trophyType) const;
    void addTrophyTab(int trophyType);
    void addCell(const Achievement& achievement, int place);
    void showTooltip(const Achievement& achievement, QPointF cell);
    void hideTooltip();

    std::array<std::vector<Achievement>, kLevels> groups_;
    Node* trophyRow_;
    std::array<Clip*, kLevels + 1> trophyTabs_{};
    ScrollPane* achievementsScrollPane_;
    Node* cells_ = nullptr;
    Node* comingSoonText_;
    QPointer<Node> tooltip_;
};

} // namespace holdem
