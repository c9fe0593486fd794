#pragma once

#include "house/Options.h"
#include "house/backend/Accounts.h"
#include "house/backend/Clerk.h"
#include "house/rules/Deck.h"
#include "house/rules/Jackpots.h"

#include <deque>

namespace holdem::house {

/// A hand that won a jackpot, for the menu's home screen.
struct GreatHand {
    QString name;
    Cards cards; ///< The two hole cards, then the board.
    Chips prize = 0;
    QDateTime date;
};

/// What the web pages and both casinos share.
struct Backend {
    /// Opens the accounts "demo" and "guest".
    explicit Backend(Options setup);

    const Options options;
    Accounts accounts;
    Clerk clerk{accounts, options};
    Jackpots jackpots;
    Chips fees = 0; ///< The house's takings, after the jackpot's share.
    int lastHandId = 0;
    std::deque<GreatHand> greatHands; ///< The last five, newest first.
    QString webAddress;               ///< Without "/" at the end.
    QString zoneName = u"holdem"_s;
    QString runningText = u"Welcome to the house. Every chip here is play money. Good luck at the tables!"_s;

    void remember(GreatHand hand);
    /// The account's picture, from the asset base.
    static QString picturePath(const QString& name);
    QString pictureAddress(const Account& account) const { return webAddress + u'/' + picturePath(account.name); }
};

} // namespace holdem::house
