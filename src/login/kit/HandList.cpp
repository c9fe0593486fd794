#include "login/kit/HandList.h"

#include "login/Format.h"
#include "login/account/GameList.h"
#include "platform/scene/Art.h"
#include "platform/scene/Shape.h"
#include "platform/scene/Text.h"

namespace holdem::login {
namespace {

constexpr double kHeadHeight = 38;
constexpr double kRowHeight = 42;
constexpr QSizeF kCardSize{24, 32};
constexpr double kCardPitch = 26;

class SmallCard : public Node {
public:
    explicit SmallCard(const ListedCard& card)
    {
        static constexpr std::array suits{"diamonds", "hearts", "spades", "clubs"};
        const bool red = card.suit == ListedCard::Suit::Diamonds || card.suit == ListedCard::Suit::Hearts;
        const QColor ink = red ? rgb(0xA51C14) : theme::kInk;

        auto* face = add<Shape>(u"face"_s, QRectF({}, kCardSize), rgb(0xFCFBF7), 3);
        face->add<Text>(u"cardNum"_s, card.rank, theme::kHeading.sized(12).colored(ink), QRectF(3, 1, 19, 14),
                        Text::Overflow::Shrink);
        if (!card.suit)
            return;
        const auto addSuit = [&](const QString& name, const QRectF& rect) {
            auto* suit = face->add<Art>(name, u"login/"_s + QString::fromLatin1(suits[size_t(*card.suit)]));
            suit->setRect(rect);
            suit->setColor(ink);
        };
        addSuit(u"smallSuit"_s, {2.5, 15, 6, 6});
        addSuit(u"bigSuit"_s, {9, 17, 13, 13});
    }
};

} // namespace

HandList::HandList(const GameList& list, double width) : width_(width)
{
    add<Panel>(u"plate"_s, QRectF(0, 0, width, kHeight));
    add<Text>(u"caption"_s, u"TOP HANDS"_s, theme::kCaption, QRectF(16, 2, 200, kHeadHeight - 2));
    empty_ = add<Text>(u"empty"_s, u"No hands to show yet"_s, theme::kLabel.centered(), QRectF(0, 0, width, kHeight));
    rows_ = add(u"rows"_s);

    fill(list.hands());
    connect(&list, &GameList::changed, this, [this, &list] { fill(list.hands()); });
}

void HandList::fill(const QList<ListedHand>& hands)
{
    rows_->disposeChildren();
    empty_->setVisible(hands.isEmpty());
    for (int i = 0; i < hands.size(); ++i)
        addRow(i, hands[i]);
}

void HandList::addRow(int index, const ListedHand& hand)
{
    Node* row = rows_->add(u"plist%1"_s.arg(index));
    row->setY(kHeadHeight + index * kRowHeight);
    row->add<Shape>({}, QRectF(16, 0, width_ - 32, 1), theme::kOutline);

    const double cardsWidth = kCardPitch * double(hand.cards.size());
    const double cardsLeft = (width_ - cardsWidth) / 2 + 14;
    const QRectF left(38, 5, cardsLeft - 46, 17);
    const QRectF right(cardsLeft + cardsWidth + 6, 5, width_ - cardsLeft - cardsWidth - 22, 17);
    constexpr auto shrink = Text::Overflow::Shrink;

    row->add<Text>(u"tfno"_s, QString::number(index + 1), theme::kHeading.sized(14).colored(theme::kMuted),
                   QRectF(16, 0, 18, kRowHeight));
    row->add<Text>(u"tfname"_s, hand.player, theme::kStrong, left);
    row->add<Text>(u"tfdate"_s, hand.date, theme::kLabel, left.translated(0, 16), shrink);
    row->add<Text>(u"tftotal"_s, Comma(hand.amount), theme::kAmount.sized(13).aligned(Align::Right), right, shrink);
    row->add<Text>(u"tfprice"_s, hand.name, theme::kLabel.aligned(Align::Right), right.translated(0, 16), shrink);
    for (int i = 0; i < std::ssize(hand.cards); ++i)
        row->add<SmallCard>(u"card%1"_s.arg(i), hand.cards[i])->setPos(cardsLeft + i * kCardPitch, 5.5);
}

} // namespace holdem::login
