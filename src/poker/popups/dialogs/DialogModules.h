#pragma once

// What the dialog roads ask of the module inside each kind of dialog popup, and what they hear from it.

#include "platform/scene/Node.h"
#include "poker/core/PopupEvent.h"

namespace holdem {

class VipPromoModule : public Node {
    Q_OBJECT

public:
    virtual void fill(const VIPPopupEvent& promotion) = 0;

signals:
    void vipBuyChips();
    void vipCashIn();
    void vipEarnPass();
};

class MySpaceAdModule : public Node {
public:
    virtual void setState(int frame, Amount bonus) = 0;
};

/// Announces chips that the player is given.
class BonusModule : public Node {
public:
    virtual void setChips(Amount chips) = 0;
};

class ReportUserModule : public Node {
    Q_OBJECT

public:
    virtual void setQid(const QString& sQid) = 0;
    virtual void setFieldFocus() = 0;

signals:
    void reportUser(const QString& sQid, const QString& reason);
    void cancel();
};

class TournamentBuyInModule : public Node {
public:
    struct Terms {
        QString tableName;
        double players = 0;
        Amount blindInterval = 0;
        QStringList prizes;
        Amount tournamentFee = 0;
        Amount hostFee = 0;
        Amount balance = 0;
        int sit = 0;
    };

    virtual void fill(const Terms& terms) = 0;
    /// The price of the seat, as the module shows it.
    virtual Amount total() const = 0;
};

class TournamentCongratsModule : public Node {
    Q_OBJECT

public:
    /// `hasFeed`: the viewer's network takes feed posts.
    virtual void showCongrats(double place, Amount winnings, bool hasFeed) = 0;

signals:
    void feedPublish(double nPlace, holdem::Amount nWinnings);
};

/// The offers of the weekly tournament.
class TourneyPopupModule : public Node {
    Q_OBJECT

public:
    virtual void fill(const MSTourneyPopupEvent& offer) = 0;

signals:
    /// The seat or the token was claimed, or Play was pressed.
    void chosen(holdem::MSTourneyPopupEvent::Frame frame);
};

/// A page about the shootout.
class ShootoutModule : public Node {
    Q_OBJECT

public:
    /// The badge of the tournament series.
    virtual void showBadge(bool shown) = 0;

signals:
    void backToLobby();
};

struct ShootoutResult {
    double nRound = 0;
    double nTotalRounds = 0;
    Amount nWinnings = 0;
    double nPlace = 0;
};

class ShootoutCongratsModule : public ShootoutModule {
    Q_OBJECT

public:
    virtual void showCongrats(const ShootoutResult& result, Amount buyin, const QList<Amount>& payouts,
                              bool hasFeed) = 0;

signals:
    void signUp(bool wantsFeed, const holdem::ShootoutResult& result);
    void shootoutFeedPublish(const holdem::ShootoutResult& result);
};

} // namespace holdem
