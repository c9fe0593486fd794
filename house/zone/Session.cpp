/*
 * Keeps one connection's place in the casino and turns what the house says to it into protocol
 * text. Each text goes through write(), which sends it on the socket and then calls the owner's
 * callback. Entering a room replaces the room, the table and the set of introduced users together,
 * so later messages agree with where the client is. The account has to be set before a room is
 * entered.
 */
#include "house/zone/Session.h"

#include "house/table/Messages.h"
#include "platform/smartfox/Codec.h"

namespace holdem::house {
namespace {

QString userElement(const Account& account)
{
    return smartfox::writeUser({account.id, account.name, {{u"fullname"_s, account.fullName}}});
}

} // namespace

Session::Session(QTcpSocket& accepted, Casino& casino, QObject* parent, std::function<void(Session&)> wrote)
    : QObject(parent), socket_(accepted, nullptr), casino_(casino), wrote_(std::move(wrote))
{
}

void Session::enter(Table& table)
{
    // This call clears table_, so the pointer is set after it; the other way round the session
    // would end up with no table.
    enter(table.info().roomId());
    table_ = &table;
}

void Session::enter(int room)
{
    if (table_) {
        table_->unwatch(*this);
        // Joining the same room again keeps the seat: only a change of room stands the player up.
        if (room != room_)
            table_->standUp(*account_);
    }
    table_ = nullptr;
    room_ = room;
    invitation_.stop();
    introduced_ = {account_->id};
    sendSystem(u"joinOK", u"<pid id='0'/>%1<uLs r='%2'>%3</uLs>"_s.arg(smartfox::writeVariables(roomVariables()),
                                                                       QString::number(room), userElement(*account_)));
}

void Session::refuseJoin(const QString& reason)
{
    sendSystem(u"joinKO", u"<error msg='%1'/>"_s.arg(smartfox::escapeXml(reason)));
}

void Session::close()
{
    socket_.close();
    invitation_.stop();
    // table_ is null before abandon() runs, so closing twice gives up the seat once.
    if (Table* table = std::exchange(table_, nullptr)) {
        table->unwatch(*this);
        table->abandon(*account_);
    }
}

bool Session::mayChat()
{
    const Milliseconds now = Clock::current().now();
    if (lastChat_ && now - *lastChat_ < kChatInterval)
        return false;
    // A refused line leaves the time alone: after one at 0 ms, a line at 600 ms is refused and one
    // at 1000 ms passes.
    lastChat_ = now;
    return true;
}

smartfox::Variables Session::roomVariables() const
{
    return {{u"server"_s, casino_.number()}};
}

void Session::sendSystem(QStringView action, const QString& content)
{
    write(smartfox::writeSystemMessage(action, room_, content));
}

void Session::sendRoomList()
{
    QString rooms = smartfox::writeRoom({kMenuRoom, u"Lobby"_s, {}}) +
                    smartfox::writeRoom({kLobbyRoom, u"Texas room"_s, roomVariables()});
    for (const Table& table : casino_.tables())
        rooms += smartfox::writeRoom({table.info().roomId(), u"TXH%1"_s.arg(table.info().number), {}});
    sendSystem(u"rmList", u"<rmList>%1</rmList>"_s.arg(rooms));
}

void Session::send(const Value& message)
{
    write(smartfox::writeExtensionResponse(message));
}

void Session::write(const QString& text)
{
    socket_.send(text);
    wrote_(*this);
}

void Session::showMessage(const QString& text)
{
    send(messages::list("showMsg", {text, ""}));
}

void Session::hear(const Account& speaker, const QString& text)
{
    // The client needs the users of a room only to name the sender of a chat line.
    if (!introduced_.contains(speaker.id)) {
        introduced_.insert(speaker.id);
        sendSystem(u"uER", userElement(speaker));
    }
    sendSystem(u"pubMsg", u"<user id='%1'/>"_s.arg(speaker.id) + smartfox::writeChatText(text));
}

} // namespace holdem::house
