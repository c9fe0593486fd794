#pragma once

#include "house/Chips.h"

#include <QDateTime>
#include <QString>

#include <algorithm>
#include <optional>
#include <vector>

namespace holdem::house {

/// The longest text that a field of an account form takes. The screens set no length of their own, so this is a
/// person's longest name, address or answer with room to spare; a form with a longer field is refused, so that what
/// the house keeps of an account stays small.
inline constexpr qsizetype kMostFieldChars = 100;

/// Whether every one of a form's texts fits in its field.
template <typename Texts>
bool fitsFields(const Texts& texts)
{
    return std::ranges::all_of(texts, [](const QString& text) { return text.size() <= kMostFieldChars; });
}

struct BankAccount {
    QString bank;
    QString holder;
    QString number;

    /// Compares the digits alone.
    bool hasNumber(const QString& typed) const;
    bool hasHolder(const QString& typed) const;
};

struct Memo {
    /// The most that a memo's body and quote hold, and that a box keeps: past them a memo is refused or cut, or the
    /// oldest in the box makes way, so that memos from others never fill the house.
    static constexpr qsizetype kMostChars = 4'000;
    static constexpr size_t kMostInBox = 100;

    int id = 0;
    QString correspondent; ///< The sender in an inbox, the recipient in an outbox.
    QString subject;
    QString body;
    QString quote;
    QDateTime date;
    bool read = false;
};

/// A word from the cashier, shown to the player until the client asks to drop it.
struct Notice {
    int id = 0;
    QString text;
};

/// Everything the house knows of one player. A test may change any of it but the event's points, which `Accounts` sets.
struct Account {
    struct Place {
        int casino = 0;
        int table = 0;
    };

    int id = 0;
    /// The login name and qid. Any letter case logs in, and since a client recognises itself only by the exact
    /// text, this is the spelling of the last login to the game server.
    QString name;
    QString fullName;
    QString passwordDigest;
    QString credential; ///< The password for the game server, which the account page hands out.

    Chips balance = 0; ///< What is not on a table.
    Chips stack = 0;   ///< What is, less the bets of a running hand.
    std::optional<Place> seat;

    QString status;              ///< "1" is in order; "2" to "5" make the menu block parts of itself.
    bool chipsInTrouble = false; ///< The menu turns the player away.
    bool asksLoginCheck = false; ///< A login has to answer the bank question.
    int wrongPasswords = 0;
    bool vip = false;
    bool hidesVip = false;
    bool moderator = false;

    QString email;
    QString city;
    QString province;
    QString question;
    QString answer;
    BankAccount bank;
    QDateTime joined;
    QByteArray picture; ///< JPEG; empty until one is uploaded or chosen.

    std::vector<Account*> friends;
    std::vector<Account*> buddyRequests; ///< Who has ever asked and was not accepted; nobody asks twice.
    Account* inviter = nullptr;          ///< A new friend who is about to send an invitation.

    std::vector<Memo> inbox;
    std::vector<Memo> outbox;
    std::vector<Notice> notices;
    Chips pendingDeposit = 0;
    bool hasDeposited = false;

    /// Earned in the month's event; `Accounts` sets them, since it keeps the board in order.
    int eventPoints() const { return eventPoints_; }
    Chips total() const { return balance + stack; }
    bool isFriendOf(const Account& other) const;
    bool hasAnswer(const QString& typed) const;
    /// Also replaces the credential.
    void setPasswordDigest(const QString& digest);

private:
    friend class Accounts;
    int eventPoints_ = 0;
};

/// The MD5 digest in which the client sends a password: over the low byte of each character.
QString digestOf(const QString& password);

/// A text that cannot be guessed, for credentials, keys and cookies.
QString makeToken();

void befriend(Account& one, Account& other);

} // namespace holdem::house
