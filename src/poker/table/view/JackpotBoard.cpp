#include "poker/table/view/JackpotBoard.h"

#include "platform/scene/Text.h"
#include "poker/table/asset/CheckGroup.h"
#include "poker/table/asset/Jackpot.h"

namespace holdem {
namespace {

constexpr QRectF kJackpot{339, 8, 120, 38};
constexpr QRectF kBetJackpot{264, 427, 120, 38};
constexpr int kBoxLabelsEntry = 14;

} // namespace

JackpotBoard::JackpotBoard(Node& overlay)
    : mcPaylist_(overlay.add<PayList>(u"mcPaylist"_s, PayList::Kind::Rate,
                                      QPointF(kJackpot.center().x(), kJackpot.bottom() + 6))),
      mcPaylist2_(overlay.add<PayList>(u"mcPaylist2"_s, PayList::Kind::Multiplier,
                                       QPointF(kBetJackpot.center().x(), kBetJackpot.top() - 6))),
      mcCongrat_(overlay.add<CongratPanel>(u"mcCongrat"_s)),
      mcJackpot_(add<JackpotDisplay>(u"mcJackpot"_s, u"JACKPOT"_s, kJackpot, *mcPaylist_)),
      mcJackpot2_(add<JackpotDisplay>(u"mcJackpot2"_s, u"MEGA JACKPOT"_s, kBetJackpot, *mcPaylist2_)),
      betjackControls_(add<BetjackControl>(u"betjackControls"_s)),
      mcBuyjack_(add<Text>(u"mc_buyjack"_s, QString(), theme::kLabel.colored(theme::kSuccess).centered(),
                           QRectF(kBetJackpot.left(), 466, kBetJackpot.width(), 18), Text::Overflow::Shrink))
{
    betjackControls_->setPos(180, 422);
    connect(betjackControls_, &CheckGroup::choiceChanged, this,
            [this] { emit betJackpotPressed(betjackControls_->selection()); });
}

void JackpotBoard::reset()
{
    mcPaylist_->hide();
    mcPaylist2_->hide();
    mcCongrat_->close();
    showBoxes(false);
    clearViewJackpot();
}

void JackpotBoard::setJackpot(Amount amount)
{
    mcJackpot_->setAmount(amount);
}

void JackpotBoard::setBetJackpot(Amount amount)
{
    mcJackpot2_->setAmount(amount);
}

void JackpotBoard::setPayRates(const QStringList& payRate)
{
    mcPaylist_->setRates(payRate);
    mcPaylist2_->setRates(payRate);
    betjackControls_->setBoxesText(payRate.value(kBoxLabelsEntry));
}

void JackpotBoard::showBoxes(bool shown)
{
    // A seat holds no side bet of the last one's: a box kept ticked for the next would show a bet that nobody takes.
    if (!shown)
        clearBoxes();
    betjackControls_->setVisible(shown);
}

void JackpotBoard::clearBoxes()
{
    if (!betjackControls_->whichChecked())
        return;
    // A press that is down on the box as it goes would tick it again at its release, without a fresh word of his.
    betjackControls_->dropPress();
    betjackControls_->clearChecks();
}

void JackpotBoard::fitStack(Amount stack, Amount bigBlind)
{
    // The side bet is taken at each deal from a stack that holds it and the big blind beside it, and at no other
    // deal: a box left ticked over a smaller stack would show a bet that nobody takes, and one that the server keeps
    // would be taken unseen at a later deal, once a pot has brought the stack back.
    if (stack < betjackControls_->chosenBet() + bigBlind) {
        clearBoxes();
        emit betJackpotPressed(-1);
    }
}

void JackpotBoard::handleBetJackpot()
{
    if (betjackControls_->whichChecked())
        emit betJackpotPressed(betjackControls_->selection());
}

void JackpotBoard::showBuyJackpot(const QString& amount)
{
    mcBuyjack_->setText(u"Beli Jackpot "_s + amount);
    mcBuyjack_->show();
}

void JackpotBoard::clearViewJackpot()
{
    mcBuyjack_->setText({});
    mcBuyjack_->hide();
}

void JackpotBoard::showCongrat(const QString& title, const QString& names, Amount amount)
{
    mcCongrat_->showCongrat(title, names, amount);
}

} // namespace holdem
