/*
 * Writes the command lines for the presence service and turns its reports about a person into a
 * `UserPresence`. On the way out, the place and the names are joined with blanks and then encoded,
 * so that each becomes a single word of the command. On the way in, `read` decodes first and
 * splits on blanks afterwards, the same steps in reverse. "n/a" fills the place of a missing value
 * in both directions. No state is kept between calls.
 */
#include "poker/friends/PresenceText.h"

#include "platform/core/Convert.h"
#include "platform/core/Literals.h"

#include <QRegularExpression>
#include <QStringDecoder>
#include <QUrl>

namespace holdem::presence {
namespace {

// Holds the position of an empty value, so that the words behind it do not move up; `readPlace`
// and `read` turn it back into a default.
const QString kNone = u"n/a"_s;

// The encoded form is pure ASCII, so Latin-1 loses nothing. A blank becomes %20 and a slash %2F:
// "Ann n/a" goes out as "Ann%20n%2Fa", which is one word.
QString encode(const QString& text)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(text, "!*'()"));
}

bool isWord(const QString& text)
{
    return !text.isEmpty() && !text.contains(u' ') && !text.contains(QChar::Null);
}

QString orNone(const QString& text)
{
    return text.isEmpty() ? kNone : text;
}

// Drops the ids that are no single word instead of refusing the whole list: "7,,8 9,10" gives
// "7,10". When no id is left the result is "n/a", so the command keeps its word count.
QString idList(const QString& ids)
{
    QStringList kept = ids.split(u',');
    kept.removeIf(std::not_fn(isWord));
    return orNone(kept.join(u','));
}

// Server, room and description stand in the order in which `readPlace` takes them apart; the
// callers add the stakes as a fourth word and encode the whole.
QString placeOf(const UserPresence& viewer)
{
    return QStringList{viewer.nServerId, numberText(viewer.nRoomId), viewer.sRoomDesc}.join(u' ');
}

// With fewer than three words the person counts as being in the lobby, and room and stakes keep
// the record's defaults. With a prefix, "x:12 5 Fun 1/2" gives server 12, room 5, description
// "Fun" and stakes "1/2".
void readPlace(const QStringList& words, bool serverHasPrefix, UserPresence& person)
{
    if (words.size() < 3) {
        person.nServerId = u"-1"_s;
        person.sRoomDesc = u"Lobbyza"_s;
        return;
    }
    const QString server = serverHasPrefix ? words[0].split(u':').value(1, kNone) : words[0];
    // The whole first word is compared, so a plain "n/a" becomes -1 without going through the
    // number conversion.
    person.nServerId = numberText(words[0] == kNone ? -1 : toNumber(server));
    person.nRoomId = words[1] == kNone ? UserPresence::kInLobby : toNumber(words[1]);
    person.sRoomDesc = words[2] == kNone ? u"Texas room"_s : words[2];
    person.tableStakes = words.value(3);
}

} // namespace

std::optional<QString> decode(const QString& text)
{
    // Finds a "%" without two hex digits behind it, as in "50% off" or a final "%4".
    // `fromPercentEncoding` reports no such error, so the check has to come first.
    static const QRegularExpression brokenEscape(u"%(?![0-9A-Fa-f]{2})"_s);
    if (text.contains(brokenEscape))
        return {};
    // Stateless, so that a UTF-8 sequence cut off at the end counts as an error and is not kept
    // for a next call.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    // The decoder converts only when its result becomes a QString. With `auto` here, `hasError`
    // below would be asked before any decoding had happened.
    const QString decoded = utf8(QByteArray::fromPercentEncoding(text.toUtf8()));
    return utf8.hasError() ? std::nullopt : std::optional(decoded);
}

std::optional<UserPresence> read(const Report& report)
{
    const auto place = decode(report.whereabouts);
    const auto name = decode(report.name);
    if (!place || !name)
        return {};

    // The name set here stays when the decoded one has fewer than two words; otherwise first and
    // last name are filled in below.
    UserPresence person{.sQid = report.qid,
                        .nGameId = report.game,
                        .sFirstName = report.name,
                        .sPicURL = report.picture,
                        .sNetworkIds = report.networkIds};
    // The colon is looked for in the undecoded text, so one sent as %3A, perhaps within a
    // description, does not announce a server prefix.
    readPlace(place->split(u' '), report.whereabouts.contains(u':'), person);
    if (const QStringList words = name->split(u' '); words.size() >= 2) {
        person.sFirstName = words[0] == kNone ? QString() : words[0];
        person.sLastName = words[1] == kNone ? QString() : words[1];
    }
    return person;
}

std::optional<QString> sessionCommand(const UserPresence& viewer, const QString& password)
{
    if (!isWord(viewer.sQid))
        return {};
    // These words are known by their position, which is why empty names and lists become "n/a".
    // The words appended further down carry a label instead, so the picture and the key can be
    // left out.
    QStringList words{u"3 session"_s,
                      viewer.sQid,
                      numberText(viewer.nGameId),
                      idList(viewer.sFriendIds),
                      idList(viewer.sNetworkIds),
                      kNone,
                      u"name:"_s + encode(orNone(viewer.sFirstName) + u' ' + orNone(viewer.sLastName))};
    if (!viewer.sPicURL.isEmpty())
        words.append(u"image:"_s + encode(viewer.sPicURL));
    words.append(u"gameInfo:"_s + encode(placeOf(viewer) + u' ' + viewer.tableStakes));
    // The key goes out only if the password has exactly one colon and no blank: "abc:7" gives
    // "SKEY:abc" and "timestamp:7". Any other password leaves both words out, and the command is
    // still returned.
    if (const QStringList secret = password.split(u':'); secret.size() == 2 && isWord(password))
        words.append({u"SKEY:"_s + secret[0], u"timestamp:"_s + secret[1]});
    return words.join(u' ');
}

std::optional<QString> updateCommand(const UserPresence& viewer)
{
    if (!isWord(viewer.sQid))
        return {};
    // Without stakes the blank is left out too, so the encoded place does not end in %20.
    const QString stakes = viewer.tableStakes.isEmpty() ? QString() : QString(u' ' + viewer.tableStakes);
    // Both values must go into one `arg` call. In a chain of two, the second call would take
    // escapes such as %20 in the inserted text for place markers.
    return u"1 update %1 both gameInfo:%2"_s.arg(viewer.sQid, encode(placeOf(viewer) + stakes));
}

std::optional<QString> invitationCommand(const QString& qid)
{
    if (!isWord(qid))
        return {};
    return u"1 ochat private %1 tableInvitation"_s.arg(qid);
}

} // namespace holdem::presence
