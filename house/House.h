#pragma once

#include "house/Options.h"
#include "house/web/Pages.h"
#include "house/zone/Zone.h"

namespace holdem::house {

/// A stand-in for the operator's web back end and game servers: play money, in memory, on the loopback address.
///
/// It runs on the platform's `Clock`, so under a frozen one nothing happens at a table until a test advances it.
/// Everything below `start` is there for tests; a name or number that does not exist throws `std::out_of_range`.
/// docs/house.md lists the accounts and tables.
class House {
public:
    /// Needs the services `Clock` and `Settings`.
    explicit House(Options options = {});

    /// Opens the ports. Returns what went wrong, if anything did.
    [[nodiscard]] std::optional<QString> start();
    /// What the client is given as `--service`.
    QString webAddress() const { return backend_.webAddress; }

    quint16 gamePort(int casino = 1) const { return zone_.ports().at(casino - 1); }
    QString zoneName() const { return backend_.zoneName; }
    /// The jackpots, the fees taken, the clerk, the running text.
    Backend& backend() { return backend_; }

    // Accounts

    Account& account(const QString& name);
    /// Opens an account with the house's password, unless it exists.
    Account& addAccount(const QString& name, Chips balance = 1'000'000);

    // Tables

    Table& table(int number, int casino = 1);
    Dealer& dealer(int table, int casino = 1) { return this->table(table, casino).dealer(); }
    /// Seats a player whom no client stands for; the account and its chips are made as needed.
    /// Throws `std::invalid_argument` when the seat cannot be had.
    Account& seat(const QString& name, int table, int seat, Chips stack, Control control = Control::Script);
    /// Moves the clock on from timer to timer until `done` holds. False when `limit` passes first.
    /// It handles no events, so what is sent meanwhile waits in the sockets.
    [[nodiscard]] bool advanceUntil(const std::function<bool()>& done, Milliseconds limit = 10min);

    // The game server

    /// The requests received, oldest first: all of them, or those with one command.
    std::vector<GameRequest> gameRequests(const QString& command = {}) const;
    /// While on, the command is logged but neither carried out nor answered.
    void ignoreCommand(const QString& command, bool ignored = true);
    /// Sends an extension response to the user's connections in the lobby or at a table.
    void push(const QString& user, const Value& message);
    /// The same for the connections of the account menu.
    void pushToMenu(const QString& user, const Value& message);
    /// The user's connections, oldest first: where each is, and ways to move it or to send it anything.
    std::vector<Session*> sessions(const QString& user) { return zone_.sessionsOf(account(user)); }
    void dropConnections(const QString& user);

    // The web back end

    /// The requests received, oldest first: all of them, or those for one path such as "/koneksi_login.php".
    std::vector<WebRequest> webRequests(const QString& path = {}) const;
    /// From now on the page gives this reply: `WebReply::text("verify")`, `WebReply::error(500)`, `WebReply::never()`.
    void overridePage(const QString& path, WebReply reply) { overrides_[path] = std::move(reply); }
    void restorePage(const QString& path) { overrides_.remove(path); }
    /// The web port's connections open now.
    int webConnections() const { return web_.connections(); }

    /// Forgets the requests of both kinds.
    void clearLog();

private:
    bool observe(const GameRequest& request);
    WebReply serve(const WebRequest& request);

    Backend backend_;
    Zone zone_;
    Pages pages_;
    WebServer web_;
    std::vector<GameRequest> gameLog_;
    std::vector<WebRequest> webLog_;
    QSet<QString> ignored_;
    QHash<QString, WebReply> overrides_;
};

} // namespace holdem::house
