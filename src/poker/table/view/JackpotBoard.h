#pragma once

#include "platform/core/Convert.h"
#include "platform/scene/Node.h"

#include <QStringList>

namespace holdem {

class BetjackControl;
class CongratPanel;
class JackpotDisplay;
class PayList;
class Text;

/// Everything about the two jackpots: their amounts and pay lists, the side-bet boxes, the notice of a bought bet, and
/// the congratulations. The ticked box outlasts hands, as the server's bet does, but not the viewer's seat.
class JackpotBoard : public Node {
    Q_OBJECT

public:
    /// The pay lists and the congratulations go on `overlay`, which lies above the rest of the table.
    explicit JackpotBoard(Node& overlay);

    /// Hides all but the two amounts, and unticks the boxes without telling the server.
    void reset();
    /// Shows the amount of the jackpot that is won without a bet.
    void setJackpot(Amount amount);
    void setBetJackpot(Amount amount);
    /// Fills both pay lists and the boxes' labels from the table's fifteen pay rates.
    void setPayRates(const QStringList& payRate);

    /// Hidden, as the viewer's seat goes, the boxes are also unticked without a word to the server.
    void showBoxes(bool shown);
    /// Unticks the boxes without telling the server.
    void clearBoxes();
    /// At the deal: unticks the box, and tells the server as a click would, when the stack cannot take its bet.
    void fitStack(Amount stack, Amount bigBlind);
    /// Reports the ticked box again, if one is ticked.
    void handleBetJackpot();
    void showBuyJackpot(const QString& amount);
    void clearViewJackpot();
    void showCongrat(const QString& title, const QString& names, Amount amount);

signals:
    /// 1 to 3 for the box that was ticked, -1 when the click left none ticked.
    void betJackpotPressed(int selection);

private:
    PayList* mcPaylist_;
    PayList* mcPaylist2_;
    CongratPanel* mcCongrat_;
    JackpotDisplay* mcJackpot_;
    JackpotDisplay* mcJackpot2_;
    BetjackControl* betjackControls_;
    Text* mcBuyjack_;
};

} // namespace holdem
