#pragma once

#include "login/account/MenuSession.h"

namespace holdem::login {

/// A card as the server lists it.
struct ListedCard {
    enum class Suit { Diamonds, Hearts, Spades, Clubs };

    QString rank; ///< "2" to "10", "J", "Q", "K" or "A"
    std::optional<Suit> suit;
};

struct ListedHand {
    QString player;
    QString name; ///< "Full House"
    Amount amount = 0;
    QString date;
    std::array<ListedCard, 7> cards;
};

/// The notable hands that the server reports.
class GameList : public QObject {
    Q_OBJECT

public:
    static constexpr int kMostHands = 5;

    explicit GameList(MenuSession& session);

    const QList<ListedHand>& hands() const { return hands_; }
    void sendLobby();
    void clearLobby();

signals:
    void changed();

private:
    void getGameLobby(const Value& reply);

    MenuSession& session_;
    QList<ListedHand> hands_;
};

} // namespace holdem::login
