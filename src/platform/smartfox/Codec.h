#pragma once

// The frames of the game server's protocol, without their zero byte: read from their UTF-8 bytes, written as texts.
// Both ends of a connection use these.

#include "platform/core/Value.h"
#include "platform/smartfox/ResponseBound.h"
#include "platform/smartfox/Room.h"
#include "platform/smartfox/Xml.h"

#include <variant>

namespace holdem::smartfox {

/// `<msg t='sys'>`: the protocol's own business.
struct SystemMessage {
    QString action;
    int room = kNoRoom;
    /// Without its rooms and users.
    XmlElement body;
    /// The room list's rooms, or the one room that is added or deleted.
    std::vector<Room> rooms;
    /// The room's users that a join gives, or the one user who has entered.
    std::vector<RoomUser> users;
};

struct ExtensionRequest {
    QString extension;
    QString command;
    Value params;
    int room = kNoRoom;
};

enum class ResponseForm { Xml, String, Json };

struct ExtensionResponse {
    Value data;
    ResponseForm form = ResponseForm::Xml;
};

/// A frame that cannot be read or means nothing to us, such as a cross-domain policy.
struct UnknownFrame {};

using Frame = std::variant<UnknownFrame, SystemMessage, ExtensionRequest, ExtensionResponse>;

/// A frame that is not well-formed UTF-8 is read with each bad sequence replaced, as its text would show. A response
/// holds no more values than the bound gives its command; the rest of the frame is not read. A frame that passes a
/// limit of the readers (`readXmlStream`, `kMaxXmlTreeElements`, `kMaxMessageElements`, `readJson`,
/// `kMaxResponseValues`) is unknown, as one that cannot be read.
Frame readFrame(QByteArrayView frame, const ResponseBound& bound = {});
/// The same for a frame held as text, as a writer here gives it.
Frame readFrame(QStringView text, const ResponseBound& bound = {});

/// `content` is markup: texts in it have been through `escapeXml` or `cdata`.
QString writeSystemMessage(QStringView action, int room, const QString& content = {});
QString writeExtensionRequest(const ExtensionRequest& request);
/// The XML form, the only one that carries any value.
QString writeExtensionResponse(const Value& data, int room = kNoRoom);

/// The `txt` element of a public or an administrator's message, which is escaped inside its CDATA.
QString writeChatText(const QString& text);
QString readChatText(const XmlElement& body);

/// The `rm` element of a room list.
QString writeRoom(const Room& room);
/// The `u` element.
QString writeUser(const RoomUser& user);

} // namespace holdem::smartfox
