#pragma once

#include "house/table/Casino.h"
#include "platform/core/Clock.h"
#include "platform/core/Timer.h"
#include "platform/smartfox/Room.h"
#include "platform/smartfox/TextSocket.h"

#include <QSet>

namespace holdem::house {

/// The rooms that are not tables. Their ids are no table's number and no table's room id.
inline constexpr int kMenuRoom = 90'001;
inline constexpr int kLobbyRoom = 90'002;

/// One connection to a casino: who is logged in on it, which room it is in, and all that can be said to it.
class Session final : public QObject, public Watcher {
public:
    /// `wrote` is called after each text that is sent, for the zone to weigh what waits unsent.
    Session(QTcpSocket& accepted, Casino& casino, QObject* parent, std::function<void(Session&)> wrote);

    smartfox::TextSocket& socket() { return socket_; }
    Casino& casino() const { return casino_; }
    const QString& key() const { return key_; }
    /// The client repeats it in joins and actions.
    const QString& joinValue() const { return joinValue_; }

    void logIn(Account& account) { account_ = &account; }
    bool isLoggedIn() const { return account_ != nullptr; }
    bool belongsTo(const Account& account) const { return account_ == &account; }
    Account& account() const override { return *account_; }

    int room() const { return room_; }
    /// Null outside a table's room.
    Table* table() const { return table_; }
    /// Leaves the present room, and a seat in it, for a table or one of the two other rooms.
    void enter(Table& table);
    void enter(int room);
    void refuseJoin(const QString& reason);
    /// Ends the connection. A seat is kept for the running hand.
    void close();

    void sendSystem(QStringView action, const QString& content = {});
    void sendRoomList();
    /// Sends an extension response.
    void send(const Value& message) override;
    /// Makes the client show a text.
    void showMessage(const QString& text);
    void hear(const Account& speaker, const QString& text) override;

    /// Runs out when a friend's invitation is due; leaving the room stops it.
    Timer& invitation() { return invitation_; }

    /// When the connection last ended a frame.
    Milliseconds lastHeard() const { return lastHeard_; }
    void heard() { lastHeard_ = Clock::current().now(); }
    /// Whether a chat line may go out now: the client's chat box waits two seconds between lines, so one a second is
    /// more than a person sends, and a sender cannot flood every watcher of the table.
    bool mayChat();

private:
    static constexpr Milliseconds kChatInterval = 1s;

    smartfox::Variables roomVariables() const;
    void write(const QString& text);

    smartfox::TextSocket socket_;
    Casino& casino_;
    QString key_ = makeToken();
    QString joinValue_ = makeToken();
    Account* account_ = nullptr;
    int room_ = smartfox::kNoRoom;
    Table* table_ = nullptr;
    QSet<int> introduced_; ///< The users of the room that the client has been told of.
    Timer invitation_;
    std::function<void(Session&)> wrote_;
    Milliseconds lastHeard_ = Clock::current().now();
    std::optional<Milliseconds> lastChat_;
};

} // namespace holdem::house
