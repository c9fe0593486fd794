#pragma once

#include <QString>

namespace holdem {

/// One playing card as the table holds it.
struct CardData {
    enum Suit { Unknown = -1, Diamonds, Hearts, Spades, Clubs };
    enum Rank { LowAce = 1, Jack = 11, Queen, King, Ace };

    /// A card of which only the back is known.
    CardData() = default;

    /// A suit other than 0 to 3 becomes `Unknown`, so `nSuit` can always index.
    CardData(QString rank, double suit);
    CardData(double rank, double suit);

    /// 2 to 14, or 0 when `sCard` names no rank.
    int rank() const;

    bool hasFace() const { return nSuit != Unknown; }

    bool operator==(const CardData&) const = default;

    QString sCard; ///< The rank, "2" to "14".
    int nSuit = Unknown;
};

} // namespace holdem
