#pragma once

#include "platform/core/Value.h"
#include "poker/popups/modules/profile/ProfileEvent.h"

namespace holdem {

class Text;

/// One answer of the profile page: the player's picture, standing and statistics, and the newest achievements and
/// gifts. Whatever the answer lacks stays empty.
class OverviewView : public ProfileNode {
    Q_OBJECT

public:
    explicit OverviewView(const Value& userData);

    /// Send Gift, which opens the gift shop's page for that player, and Send Chips.
    void addFriendButtons(const QString& giftShopUrl, const QString& qid);

signals:
    /// The viewer wants to see all achievements.
    void viewAll();

private:
    void addStanding(const Value& userData);
    void addStatistics(const Value& userData);
    Text* addStatistic(const QString& name, const QString& label, const QString& value, double y);
    void addRecentAchievements(const Value& records);
    void addRecentGifts(const Value& records);
    void addPortrait(const QString& address);
    void addHeading(const QString& text, QPointF position);
    Node* addButton(const QString& name, const QString& label, QPointF position);

    int placedAchievements_ = 0;
    bool naturalSize_ = false;
};

} // namespace holdem
