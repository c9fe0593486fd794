#pragma once

#include "platform/core/Convert.h"
#include "platform/core/Timer.h"
#include "platform/scene/Shape.h"

#include <QStringList>

namespace holdem {

class Text;

/// What each jackpot hand pays: six rows, of which the first four show only when they pay something.
class PayList : public Node {
public:
    enum class Kind {
        Rate,       ///< A share of the jackpot: "5%".
        Multiplier, ///< A multiple of the side bet: "x50".
    };

    /// The list of rates hangs from `anchor`, and the list of multipliers stands on it.
    PayList(Kind kind, QPointF anchor);

    /// Takes this list's entries from the table's fifteen pay rates.
    void setRates(const QStringList& payRate);

private:
    Kind kind_;
    QPointF anchor_;
    Panel* plate_;
    Node* rows_;
};

/// A jackpot's amount under its caption. Its pay list shows while the pointer is over it.
class JackpotDisplay : public Shape {
public:
    JackpotDisplay(const QString& caption, const QRectF& rect, PayList& payList);

    void setAmount(Amount amount);

private:
    Text* jackpotTf_;
};

/// Congratulates the winners of a jackpot for five seconds, or until it is clicked.
class CongratPanel : public Node {
public:
    CongratPanel();

    void showCongrat(const QString& title, const QString& names, Amount amount);
    void close();

private:
    Text* txtwinjack_;
    Text* usertf_;
    Text* jacktf_;
    Timer congratTimer_;
};

} // namespace holdem
