#include "login/account/GameList.h"

namespace holdem::login {
namespace {

/// An empty text is no number here, so that a missing value names nothing.
std::optional<int> indexIn(const QString& text, qsizetype count)
{
    return text.isEmpty() ? std::nullopt : toIndex(toNumber(text), count);
}

QString handName(const QString& category)
{
    static const QStringList names{"High Card", "One Pair",   "Two Pair",       "Three of a Kind", "Straight",
                                   "Flush",     "Full House", "Four of a Kind", "Straight Flush",  "Royal Flush"};
    return names.value(indexIn(category, names.size()).value_or(-1));
}

ListedCard cardOf(const QString& rank, const QString& suit)
{
    static const QHash<QString, QString> letters{{"1", "A"}, {"14", "A"}, {"13", "K"}, {"12", "Q"}, {"11", "J"}};
    ListedCard card{letters.value(rank, rank)};
    if (const auto index = indexIn(suit, 4))
        card.suit = static_cast<ListedCard::Suit>(*index);
    return card;
}

} // namespace

GameList::GameList(MenuSession& session) : session_(session)
{
    session.route(u"getGameLobby"_s, this, &GameList::getGameLobby);
}

void GameList::sendLobby()
{
    session_.send(u"getGameLobby"_s);
}

void GameList::clearLobby()
{
    hands_.clear();
    emit changed();
}

void GameList::getGameLobby(const Value& reply)
{
    hands_.clear();
    for (qsizetype i = 0; i < reply["_user"].size() && i < kMostHands; ++i) {
        const QStringList values = reply["_card"][i].toText().split(u',');
        ListedHand hand{reply["_user"][i].toText(), handName(values[0]), reply["_total"][i].toNumber(),
                        reply["_date"][i].toText()};
        for (int card = 0; card < std::ssize(hand.cards); ++card)
            hand.cards[card] = cardOf(values.value(1 + 2 * card), values.value(2 + 2 * card));
        hands_.append(hand);
    }
    emit changed();
}

} // namespace holdem::login
