/*
 * Holds the viewer's connection to the presence service. Commands gather in `sessionWanted_`,
 * `update_` and `msgQ_`, and `sendQueue` alone writes them to the socket, either at once or when
 * the socket opens. Frames coming in are split on blanks by `receive`, put into a
 * `presence::Report` and emitted by `announce` as the matching signal. The viewer's record is
 * shared with its owner: `updateGameInfo` writes the whereabouts into it, and the commands are
 * built from it.
 */
#include "poker/friends/QshimController.h"

#include "platform/core/Convert.h"
#include "platform/core/Literals.h"
#include "poker/friends/PresenceText.h"

#include <utility>

namespace holdem {

using smartfox::TextSocket;

QshimController::QshimController(Endpoint endpoint, UserPresence& viewer)
    : endpoint_(std::move(endpoint)), user_(viewer)
{
    QObject::connect(&socket_, &TextSocket::opened, this, &QshimController::sendQueue);
    QObject::connect(&socket_, &TextSocket::received, this,
                     [this](const QByteArray& frame) { receive(QString::fromUtf8(frame)); });
    QObject::connect(&socket_, &TextSocket::lost, this, &QshimController::cleared);
}

void QshimController::bind(const Endpoint& endpoint, const UserPresence& place)
{
    // `exchange` stores the new endpoint and hands back the old one for the comparison. Binding
    // the same endpoint again leaves the mark as it was, so a change still waiting for `connect`
    // is not forgotten.
    if (std::exchange(endpoint_, endpoint) != endpoint)
        doReconnect_ = true;
    updateGameInfo(toNumber(place.nServerId), place.nRoomId, place.sRoomDesc, place.tableStakes);
}

void QshimController::connect()
{
    doReconnect_ = false;
    socket_.open(endpoint_.host, endpoint_.port);
}

void QshimController::disconnect()
{
    // Goes through the queue, so commands already waiting are sent ahead of the sign-off.
    queue(u"quit"_s);
}

void QshimController::startSession()
{
    sessionWanted_ = true;
    sendQueue();
}

void QshimController::updateGameInfo(double serverId, double room, const QString& roomText, const QString& stakes)
{
    if (toNumber(user_.nServerId) == serverId && user_.nRoomId == room && user_.tableStakes == stakes)
        return;
    user_.nServerId = numberText(serverId);
    user_.nRoomId = room;
    user_.sRoomDesc = roomText;
    user_.tableStakes = stakes;
    // Replaces an update that still waits: after two moves while offline, only the last place is
    // sent.
    update_ = presence::updateCommand(user_);
    sendQueue();
}

void QshimController::sendTableInvitation(const QString& qid)
{
    queue(presence::invitationCommand(qid));
}

// An empty command, the answer to an unusable qid, adds nothing.
void QshimController::queue(const std::optional<QString>& command)
{
    if (command)
        msgQ_.append(*command);
    sendQueue();
}

void QshimController::sendQueue()
{
    if (!isConnected())
        return;
    // Taken out even when a session command replaces it below; otherwise the same whereabouts
    // would be sent again with the next flush.
    std::optional<QString> first = std::exchange(update_, {});
    if (std::exchange(sessionWanted_, false))
        first = presence::sessionCommand(user_, endpoint_.password); // it carries the whereabouts too
    if (first)
        socket_.send(*first);
    // The list is emptied before the first send, so a command queued in the meantime lands in a
    // fresh list and does not disturb this loop.
    for (const QString& command : std::exchange(msgQ_, {}))
        socket_.send(command);
}

void QshimController::receive(const QString& message)
{
    // `split` returns at least one word even for an empty message, so `words[0]` exists. The least
    // counts passed to `is` guard the higher indices.
    const QStringList words = message.split(u' ');
    const auto is = [&words](QStringView name, int leastWords) {
        return words[0] == name && words.size() >= leastWords;
    };

    if (is(u"pres", 4)) {
        onPres(words);
    } else if (is(u"groupIdList", 3)) {
        // ":::" parts the groups and has to be split first, as "::" within a group parts its id
        // from its members.
        for (const QString& group : words[2].split(u":::"_s))
            onGroup(group);
    } else if (is(u"presLogon", 4)) {
        onPresLogon(words);
    } else if (is(u"presLogoff", 2)) {
        // The report has no whereabouts, so the person emitted appears to be in the lobby; the qid
        // is what identifies the contact.
        announce(&QshimController::networkRemoved, {words[1], user_.nGameId});
    } else if (is(u"updateNotify", 3)) {
        announce(&QshimController::updated, {words[1], user_.nGameId, words[2]});
    } else if (is(u"ichat", 4) && words[3] == u"tableInvitation") {
        emit tableInvitation({words[2]});
    }
}

// The words are qid, game, state, name, picture and whereabouts. Any state but "on" removes the
// friend, for which four words are enough; an "on" with fewer than seven is ignored.
void QshimController::onPres(const QStringList& words)
{
    if (words[3] != u"on")
        announce(&QshimController::friendRemoved, {words[1], user_.nGameId});
    else if (words.size() >= 7)
        announce(&QshimController::friendAdded, {words[1], toNumber(words[2]), words[6], words[4], words[5]});
}

// A group such as "g1::7&Ann&pic&place,8&Bob&pic&place" gives two contacts with network id "g1".
// The viewer's own entry is skipped, and a group without members yields one empty field list,
// which is too short to be announced.
void QshimController::onGroup(const QString& group)
{
    const QStringList idAndMembers = group.split(u"::"_s);
    for (const QString& member : idAndMembers.value(1).split(u',')) {
        const QStringList fields = member.split(u'&');
        if (fields.size() >= 4 && fields[0] != user_.sQid) {
            announce(&QshimController::networkAdded,
                     {fields[0], user_.nGameId, fields[3], fields[1], fields[2], idAndMembers[0]});
        }
    }
}

void QshimController::onPresLogon(const QStringList& words)
{
    // The fourth word is encoded as a whole and has to be decoded before the "&" can be seen;
    // `read` then decodes name and whereabouts once more. An undecodable word becomes an empty
    // text with a single field and is ignored.
    const QStringList fields = presence::decode(words[3]).value_or(QString()).split(u'&');
    if (fields.size() >= 3)
        announce(&QshimController::networkAdded, {words[1], user_.nGameId, fields[2], fields[0], fields[1], words[2]});
}

// A report that cannot be decoded is dropped without a signal.
void QshimController::announce(PresenceSignal signal, const presence::Report& report)
{
    if (const auto person = presence::read(report))
        emit(this->*signal)(*person);
}

} // namespace holdem
