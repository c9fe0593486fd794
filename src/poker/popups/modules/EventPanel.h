#pragma once

#include "poker/popups/kit/FormPanel.h"

namespace holdem {

class DataGrid;
class ScrollPane;

/// The leaderboard of the operator's points race, with its rules. It reports nothing and closes itself.
class EventPanel : public FormPanel {
public:
    static constexpr QStringView kClassName = u"com.quarven.poker.popups.modules.EventPanel";

    explicit EventPanel(const PopupStyleBox& styles);

    // Shown as they are.
    void setEventstart(const QString& start) { start_->setText(start); }
    void setEventstop(const QString& stop) { stop_->setText(stop); }
    void setEventpoin(const QString& points) { points_->setText(points); }
    /// The operator's markup.
    void setEventrule(const QString& rules);
    void setPaused(bool paused) { txtpaused_->setVisible(paused); }
    /// Ranks the users in the order given.
    void setTopWinner(const QStringList& users, const QStringList& points);

private:
    void addFacts();
    void addRulesSheet(const QRectF& area);

    Text* start_ = nullptr;
    Text* stop_ = nullptr;
    Text* points_ = nullptr;
    Text* txtpaused_ = nullptr;
    DataGrid* dg_ = nullptr;
    Node* mc_rule_ = nullptr;
    ScrollPane* rulesPane_ = nullptr;
    Text* rules1_ = nullptr;
};

} // namespace holdem
