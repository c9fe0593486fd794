/*
 * Accepts connections for the casinos, wraps each in a Session and leads its frames to their
 * handlers. A frame passes the observer first; system messages are then handled here, and
 * extension requests go to the command found by extension and name. sessions_ holds the live
 * connections, and drop() is the one way out of it. Whatever changes a session's buffers leads to
 * weigh(), which may choose a session to close but leaves the closing to the next turn of the
 * event loop.
 */
#include "house/zone/Zone.h"

#include "house/table/Messages.h"
#include "house/zone/Commands.h"
#include "platform/core/Overloaded.h"

#include <QTcpSocket>

namespace holdem::house {
namespace {

const Command* findCommand(const smartfox::ExtensionRequest& request)
{
    // The spans are copies, but the pointer returned is to an element of the command array behind
    // them, so those arrays have to outlive the call. The first match wins.
    for (const auto commands : {menuCommands(), lobbyCommands(), tableCommands(), friendCommands()}) {
        for (const Command& command : commands) {
            if (request.extension == QLatin1String(command.extension) && request.command == QLatin1String(command.name))
                return &command;
        }
    }
    return nullptr;
}

} // namespace

Zone::Zone(Backend& backend, Observer observer) : backend_(backend), observer_(std::move(observer))
{
    for (QTcpServer& listener : listeners_) {
        // The listener's lambda and the sessions keep references to the casino; a deque does not
        // move its elements when it grows at the end. Numbers start at 1, which casino() relies
        // on.
        Casino& casino = casinos_.emplace_back(backend, int(casinos_.size()) + 1);
        connect(&listener, &QTcpServer::newConnection, this, [this, &listener, &casino] { accept(listener, casino); });
    }
    connect(&backend.clerk, &Clerk::balanceChanged, this, &Zone::announceBalance);
}

std::optional<QString> Zone::listen()
{
    quint16 port = backend_.options.gamePort;
    for (QTcpServer& listener : listeners_) {
        if (!listener.listen(QHostAddress::LocalHost, port))
            return u"Cannot listen on game port %1: %2"_s.arg(port).arg(listener.errorString());
        // From port 5000 the listeners take 5000, 5001 and so on. Port 0 lets the system choose
        // for each, so it must stay 0; ports() tells what was chosen.
        if (port != 0)
            ++port;
    }
    return std::nullopt;
}

QList<quint16> Zone::ports() const
{
    QList<quint16> ports;
    for (const QTcpServer& listener : listeners_)
        ports << listener.serverPort();
    return ports;
}

std::vector<Session*> Zone::sessionsOf(const Account& account) const
{
    std::vector<Session*> sessions = sessions_;
    // The list is a copy, so a caller may drop sessions while going through it. A session without
    // a login belongs to no account.
    std::erase_if(sessions, [&account](const Session* session) { return !session->belongsTo(account); });
    return sessions;
}

std::vector<Session*> Zone::playingSessionsOf(const Account& account) const
{
    std::vector<Session*> sessions = sessionsOf(account);
    std::erase_if(sessions, [](const Session* session) { return session->room() != kLobbyRoom && !session->table(); });
    return sessions;
}

int Zone::population(Casino& casino) const
{
    // A set of accounts counts a person once, however many connections or seats they have: a
    // seated house player, a seated person with two connections and another in the menu make 3.
    QSet<const Account*> present;
    for (const Table& table : casino.tables()) {
        for (const auto& [number, seat] : table.seats())
            present.insert(seat.account);
    }
    for (const Session* session : sessions_) {
        if (session->isLoggedIn() && &session->casino() == &casino)
            present.insert(&session->account());
    }
    return int(present.size());
}

void Zone::accept(QTcpServer& listener, Casino& casino)
{
    // One signal may stand for several waiting connections, so the queue is emptied.
    while (QTcpSocket* socket = listener.nextPendingConnection()) {
        // drop() takes the session off the list at once, so the count never passes
        // kMostConnections.
        if (std::ssize(sessions_) >= kMostConnections)
            drop(leastNeeded());
        auto* session = new Session(*socket, casino, this, [this](Session& written) { weigh(written); });
        session->socket().setUnsentBound(kMaxUnsent);
        sessions_.push_back(session);
        connect(&session->socket(), &smartfox::TextSocket::lost, this, [this, session] { drop(*session); });
        connect(&session->socket(), &smartfox::TextSocket::buffered, this, [this, session] { weigh(*session); });
        connect(&session->socket(), &smartfox::TextSocket::written, this, [this, session] { weigh(*session); });
        connect(&session->socket(), &smartfox::TextSocket::received, this, [this, session](const QByteArray& frame) {
            // Noted before the frame is handled and whatever its kind, since leastNeeded()
            // compares these times.
            session->heard();
            std::visit(Overloaded{[&](const smartfox::SystemMessage& message) { handle(*session, message); },
                                  [&](const smartfox::ExtensionRequest& request) { handle(*session, request); },
                                  [](const auto&) {}},
                       smartfox::readFrame(frame));
        });
        Timer::after(kLoginTime, session, [this, session] {
            if (!session->isLoggedIn() && session->socket().isOpen())
                drop(*session);
        });
    }
}

void Zone::weigh(Session& session)
{
    // dropLater() has already taken this session out of the budget; weighing it again would put it
    // back.
    if (leaving_.contains(&session))
        return;
    const qint64 held = session.socket().held() + session.socket().unsent();
    held_.weigh(session, held, [this](Session& heaviest) { dropLater(heaviest); });
}

void Zone::dropLater(Session& session)
{
    held_.forget(session);
    leaving_.insert(&session);
    // The session is the context of the queued call, so Qt discards the call if the session is
    // deleted first.
    QMetaObject::invokeMethod(
        &session, [this, &session] { drop(session); }, Qt::QueuedConnection);
}

void Zone::drop(Session& session)
{
    // Several paths can end the same session: a lost socket, the login timer, the budget. The
    // first one through erases it, and later or nested calls stop here.
    if (std::erase(sessions_, &session) == 0)
        return;
    held_.forget(session);
    leaving_.remove(&session);
    session.close();
    // The call may come from a signal of the session's own socket, so the object has to live until
    // that returns.
    session.deleteLater();
}

Session& Zone::leastNeeded() const
{
    QHash<const Account*, int> kept;
    QSet<const Account*> playing;
    for (const Session* session : sessions_) {
        if (!session->isLoggedIn())
            continue;
        ++kept[&session->account()];
        if (session->table())
            playing.insert(&session->account());
    }
    // A client keeps one connection to the menu and one to the game: an account with no more is no crowd.
    static constexpr int ownConnections = 2;
    // Sign-ups are free and a waiting client sends nothing, so a crowd of cheap accounts that talks would otherwise
    // outrank a quiet player. A player at a table is kept first, and so is the menu of a client that plays.
    const auto standing = [&](const Session* session) {
        if (!session->isLoggedIn())
            return 0;
        const Account& account = session->account();
        // Standing runs from 0 without a login, through 1 away from the tables and 2 watching, to
        // 3 in a seat.
        if (const Table* table = session->table())
            return table->seatOf(account) ? 3 : 2;
        return playing.contains(&account) && kept.value(&account) <= ownConnections ? 2 : 1;
    };
    const auto need = [&](const Session* session) {
        // One and two connections count alike. If account A has five in the lobby and B has one,
        // their keys begin (1, -5) and (1, -2), so the smallest is the one of A's that was heard
        // from longest ago.
        const int crowd =
            session->isLoggedIn() ? std::max(kept.value(&session->account()), ownConnections) : kMostConnections + 1;
        return std::tuple(standing(session), -crowd, session->lastHeard());
    };
    return **std::ranges::min_element(sessions_, {}, need);
}

bool Zone::admits(const Session& session, const QString& extension, const QString& command, const Value& params) const
{
    const QString user = session.isLoggedIn() ? session.account().name : QString();
    return observer_({user, session.casino().number(), extension, command, params});
}

void Zone::handle(Session& session, const smartfox::SystemMessage& message)
{
    const QString& action = message.action;
    const QString chat = smartfox::readChatText(message.body);
    // The observer is told of a login without the name or password, since only chat carries params
    // here.
    if (!admits(session, {}, action, action == u"pubMsg" ? Value::object({{u"text"_s, chat}}) : Value()))
        return;

    if (action == u"verChk") {
        session.sendSystem(u"apiOK");
    } else if (action == u"rndK") {
        session.sendSystem(u"rndK", u"<k>%1</k>"_s.arg(session.key()));
    } else if (action == u"login") {
        // The requests up to this one work before the login; the next branch silently ignores the
        // rest.
        logIn(session, message.body.child("login"));
    } else if (!session.isLoggedIn()) {
        return;
    } else if (action == u"getRmList") {
        session.sendRoomList();
    } else if (action == u"autoJoin") {
        session.enter(kLobbyRoom);
    } else if (action == u"joinRoom") {
        const int room = message.body.child("room").intAttribute("id");
        if (room == kMenuRoom || room == kLobbyRoom)
            session.enter(room);
        else
            session.refuseJoin(u"Tables are joined through the lobby."_s);
    } else if (action == u"pubMsg" && session.table() && chat.size() <= Table::kMostChatChars && session.mayChat()) {
        // mayChat() comes last in the condition because it records the time: a line that is too
        // long or sent away from a table does not use up the interval.
        session.table()->say(session.account(), chat);
    }
}

void Zone::logIn(Session& session, const smartfox::XmlElement& login)
{
    const QString name = login.child("nick").text;
    Account* account = backend_.accounts.find(name);
    // The account is tested for null before its credential is read. Each reason gives the same
    // answer, and a second login on one connection is refused too.
    if (session.isLoggedIn() || login.attribute("z") != backend_.zoneName || !account ||
        account->credential != login.child("pword").text)
        return session.sendSystem(u"logKO", u"<login e='The login is refused.'/>"_s);

    account->name = name;
    session.logIn(*account);
    session.sendSystem(u"logOK", u"<login n='%1' id='%2' mod='0'/>"_s.arg(smartfox::escapeXml(name)).arg(account->id));
    session.sendRoomList();
}

void Zone::handle(Session& session, const smartfox::ExtensionRequest& request)
{
    const Command* command = findCommand(request);
    // The observer is asked first, so it also sees unknown commands and requests before the login,
    // which then get no reply. The account is read only after this check.
    if (!admits(session, request.extension, request.command, request.params) || !command || !session.isLoggedIn())
        return;

    const bool needsKey = request.extension == u"txh_ext" || request.extension == u"texasLogin";
    const Refusal refusal = needsKey && request.params[u"key"].toText() != session.key()
                                ? u"Your connection key is not valid."_s
                                : command->run({*this, backend_, session, session.account(), request.params});
    if (!refusal || request.command == u"cekUserData") // a timer sends it, even across a change of connection
        return;
    if (request.command == u"superJoin") // the client waits for ever for a join or a join error
        session.refuseJoin(*refusal);
    else
        session.showMessage(*refusal);
}

// Sending may take a session past the budget, but dropLater() leaves it alive until this loop is
// over.
void Zone::announceBalance(Account& account) const
{
    // The menu is told nothing: it has to ask.
    for (Session* session : playingSessionsOf(account))
        session->send(messages::pointsUpdate(account));
}

} // namespace holdem::house
