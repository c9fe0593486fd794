/*
 * Shows the jackpot: its amount, the lists of what each hand pays, and the congratulation. A
 * display opens and closes its pay list as the pointer enters and leaves. The list is laid out
 * anew by each setRates() call, whether it is visible or not. The congratulation closes on a click
 * or after five seconds.
 */
#include "poker/table/asset/Jackpot.h"

#include "platform/scene/Text.h"
#include "toolkit/format/StringUtility.h"

#include <array>

namespace holdem {
namespace {

struct PayRow {
    const char* name;
    const char* hand;
    int entry; ///< of the pay rates; the multipliers follow the rates
    bool alwaysShown;
};

// Entry 4 has no row. The multiplier of a row stands 7 places after its rate, so Diamond reads
// entry 6 or entry 13.
constexpr std::array<PayRow, 6> kPayRows{{{"full", "Full House", 0, false},
                                          {"four", "Four of a Kind", 1, false},
                                          {"sflush", "Straight Flush", 2, false},
                                          {"royal", "Royal Flush", 3, false},
                                          {"ruby", "Ruby", 5, true},
                                          {"diamond", "Diamond", 6, true}}};
constexpr int kFirstMultiplier = 7;
constexpr double kListWidth = 176;
constexpr double kRowHeight = 21;
constexpr double kPadding = 9;

} // namespace

PayList::PayList(Kind kind, QPointF anchor)
    : kind_(kind), anchor_(anchor), plate_(add<Panel>({}, QRectF(), Panel::Kind::Floating)), rows_(add({}))
{
    setPointerEnabled(false);
    hide();
}

// Rebuilds all rows from one list that carries rates and multipliers; the kind decides which half
// is read. Rows left out leave no gap, because `top` advances only for a row that is added.
void PayList::setRates(const QStringList& payRate)
{
    const bool isRate = kind_ == Kind::Rate;
    rows_->disposeChildren();
    double top = kPadding;
    for (const PayRow& row : kPayRows) {
        // value() gives an empty string past the end of the list, so a short list just yields
        // fewer rows.
        const QString entry = payRate.value(row.entry + (isRate ? 0 : kFirstMultiplier));
        // An empty entry drops any row, while a zero drops only those that aren't always shown.
        if (entry.isEmpty() || (!row.alwaysShown && toNumber(entry) <= 0))
            continue;
        const QString name = QString::fromLatin1(row.name);
        rows_->add<Text>(name + u"_txt"_s, QString::fromLatin1(row.hand), theme::kBody,
                         QRectF(12, top, 96, kRowHeight));
        rows_->add<Text>(name + (isRate ? u"_rate"_s : u"_bet"_s), isRate ? entry + u'%' : u'x' + entry,
                         theme::kAmount.sized(13).aligned(Align::Right), QRectF(108, top, 56, kRowHeight),
                         Text::Overflow::Shrink);
        top += kRowHeight;
    }
    // Four rows make a plate of 9 + 4 * 21 + 9 = 102 units.
    plate_->setRect({0, 0, kListWidth, top + kPadding});
    // The anchor is the middle of the top edge for rates and of the bottom edge for multipliers,
    // so the latter list grows upwards.
    setPos(anchor_ - QPointF(kListWidth / 2, isRate ? 0 : top + kPadding));
    plate_->setVisible(rows_->childCount() > 0);
}

JackpotDisplay::JackpotDisplay(const QString& caption, const QRectF& rect, PayList& payList)
    : Shape(QRectF({}, rect.size()), rgb(0x101823, 0.9), theme::kControlRadius, QPen(rgb(0xE3B85C, 0.45)))
{
    setPos(rect.topLeft());
    add<Text>({}, caption, theme::kCaption.sized(9).centered(), QRectF(4, 4, rect.width() - 8, 12));
    jackpotTf_ = add<Text>(u"jackpotTf"_s, QString(), theme::kAmount.sized(15).centered(),
                           QRectF(6, 15, rect.width() - 12, rect.height() - 18), Text::Overflow::Shrink);
    // The list is the context of both connections, so they end when it is destroyed. The display
    // itself keeps no pointer to it.
    connect(this, &Node::pointerEntered, &payList, [&payList] { payList.show(); });
    connect(this, &Node::pointerLeft, &payList, [&payList] { payList.hide(); });
}

void JackpotDisplay::setAmount(Amount amount)
{
    jackpotTf_->setText(StringUtility::StringToMoney(amount));
}

CongratPanel::CongratPanel()
{
    // In the parent's coordinates, as the panel's own position is never set here.
    const QRectF rect(239, 142, 320, 128);
    add<Panel>({}, rect, Panel::Kind::Floating)->setOutline(QPen(theme::kGold, 2));
    const auto addLine = [&](const QString& name, double top, const TextStyle& style) {
        return add<Text>(name, QString(), style.centered(),
                         QRectF(rect.left() + 16, rect.top() + top, rect.width() - 32, 30), Text::Overflow::Shrink);
    };
    TextStyle title = theme::kHeading.colored(theme::kGold);
    title.letterSpacing = 2.5;
    txtwinjack_ = addLine(u"txtwinjack"_s, 12, title);
    usertf_ = addLine(u"usertf"_s, 42, theme::kHeading);
    jacktf_ = addLine(u"jacktf"_s, 78, theme::kAmount.sized(30));
    setHandCursor(true);
    connect(this, &Node::clicked, this, &CongratPanel::close);
    hide();
}

// May be called while a congratulation is still up: the texts are replaced and the five seconds
// are started again.
void CongratPanel::showCongrat(const QString& title, const QString& names, Amount amount)
{
    txtwinjack_->setText(title.toUpper());
    usertf_->setText(names);
    jacktf_->setText(StringUtility::StringToMoney(amount));
    show();
    congratTimer_.startOnce(5s, [this] { close(); });
}

void CongratPanel::close()
{
    // A click can come before the time is up; without this the old countdown would still be
    // running for a closed panel.
    congratTimer_.stop();
    usertf_->setText({});
    jacktf_->setText({});
    hide();
}

} // namespace holdem
