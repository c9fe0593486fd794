/*
 * Joins the accounts, the game zone and the web pages into one server that its owner drives from
 * code. Game requests pass through `observe` and web requests through `serve`, which log them if
 * asked and then apply what the owner has set: ignored commands and replaced pages. The
 * constructor only wires the parts together; `start` opens the ports.
 */
#include "house/House.h"

#include "house/table/HousePlayers.h"

#include <stdexcept>

namespace holdem::house {
namespace {

template <class Entry>
std::vector<Entry> matching(std::vector<Entry> log, QString Entry::*field, const QString& wanted)
{
    // The log came by value, so this thins out a copy. An empty `wanted` keeps every entry.
    std::erase_if(log, [&](const Entry& entry) { return !wanted.isEmpty() && entry.*field != wanted; });
    return log;
}

} // namespace

// Both callbacks hold `this`, so the house must stay where it was built.
House::House(Options options)
    : backend_(std::move(options)), zone_(backend_, [this](const GameRequest& request) { return observe(request); }),
      pages_(backend_), web_([this](const WebRequest& request) { return serve(request); })
{
    // The friends are counted from beyond the first tables, whose players are left to ask for it themselves.
    constexpr int firstFriend = 16;
    for (int index = 0; index < backend_.options.friends; ++index)
        befriend(account(u"demo"_s), housePlayer(backend_, firstFriend + index));
}

std::optional<QString> House::start()
{
    if (auto problem = zone_.listen())
        return problem;
    const quint16 port = web_.open(backend_.options.webPort);
    if (port == 0)
        return u"Cannot listen on web port %1"_s.arg(backend_.options.webPort);
    // Built from the port that `open` returned, which is known only now.
    backend_.webAddress = u"http://127.0.0.1:%1"_s.arg(port);
    pages_.setGamePorts(zone_.ports());
    return std::nullopt;
}

Account& House::account(const QString& name)
{
    Account* account = backend_.accounts.find(name);
    return account ? *account : throw std::out_of_range("no account " + name.toStdString());
}

Account& House::addAccount(const QString& name, Chips balance)
{
    return backend_.accounts.add(name, backend_.options.password, balance);
}

Table& House::table(int number, int casino)
{
    // Table numbers start at 1: table 5 is entry 4.
    return zone_.casino(casino).tables().at(size_t(number) - 1);
}

Account& House::seat(const QString& name, int table, int seat, Chips stack, Control control)
{
    Account& account = addAccount(name, 0);
    // Raises a balance that is below the stack, so 500 becomes 80,000 for a stack of 80,000, and
    // keeps a larger one.
    account.balance = std::max(account.balance, stack);
    // The parameter `table` hides the method, hence `this->`.
    if (const Refusal refusal = this->table(table).sit(account, seat, stack, control))
        throw std::invalid_argument(refusal->toStdString());
    return account;
}

// Steps the clock from timer to timer, asking `done` before each step. It gives up when no timer
// is left or the next lies past the limit, and the clock then stays at the last step: with timers
// at 4 and 12 seconds and a limit of 10, it stops at 4.
bool House::advanceUntil(const std::function<bool()>& done, Milliseconds limit)
{
    Clock& clock = Clock::current();
    const Milliseconds deadline = clock.now() + limit;
    while (!done()) {
        const auto wait = clock.untilNextTimer();
        if (!wait || clock.now() + *wait > deadline)
            return false;
        clock.advance(*wait);
    }
    return true;
}

bool House::observe(const GameRequest& request)
{
    // Logged first, so ignored commands show up in the log too.
    if (backend_.options.keepLog)
        gameLog_.push_back(request);
    return !ignored_.contains(request.command);
}

std::vector<GameRequest> House::gameRequests(const QString& command) const
{
    return matching(gameLog_, &GameRequest::command, command);
}

void House::ignoreCommand(const QString& command, bool ignored)
{
    if (ignored)
        ignored_.insert(command);
    else
        ignored_.remove(command);
}

void House::push(const QString& user, const Value& message)
{
    for (Session* session : zone_.playingSessionsOf(account(user)))
        session->send(message);
}

void House::pushToMenu(const QString& user, const Value& message)
{
    for (Session* session : sessions(user)) {
        if (session->room() == kMenuRoom)
            session->send(message);
    }
}

void House::dropConnections(const QString& user)
{
    for (Session* session : sessions(user))
        zone_.drop(*session);
}

WebReply House::serve(const WebRequest& request)
{
    if (backend_.options.keepLog)
        webLog_.push_back(request);
    // A replaced path never reaches `pages_`, though its request is logged.
    return overrides_.contains(request.path) ? overrides_.value(request.path) : pages_.answer(request);
}

std::vector<WebRequest> House::webRequests(const QString& path) const
{
    return matching(webLog_, &WebRequest::path, path);
}

// Empties the logs only; ignored commands and replaced pages stay in force.
void House::clearLog()
{
    gameLog_.clear();
    webLog_.clear();
}

} // namespace holdem::house
