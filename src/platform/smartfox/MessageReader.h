#pragma once

// Reads a frame in XML in one pass. The rooms and users of a system message, of which a lobby's lists hold thousands
// with their variables, go straight into their records as the stream gives them; the rest of the message, a few
// small elements, becomes a tree.

#include "platform/smartfox/Room.h"
#include "platform/smartfox/Xml.h"

#include <optional>
#include <vector>

namespace holdem::smartfox {

/// Elements of a message, its rooms and users among them, well below what other documents may hold. A message is read
/// in one turn of the event loop, and the XML parser's time goes mostly on elements and attributes, whatever they
/// hold. The largest that a server sends, a zone's room list, has three elements for each room and one for each of
/// its variables: 2,000 tables with ten variables each have 26,000. A table seats nine and holds some dozens of
/// watchers; a lobby's 8,000 users with a variable each have 32,000. A larger zone's or lobby's list is read up to the
/// bound.
inline constexpr qsizetype kMaxMessageElements = 32'768;
/// Attributes of a message, two for each element as in any document. A room of the list has eight, and each of its
/// variables two: the 2,000 tables with ten variables each have 56,000.
inline constexpr qsizetype kMaxMessageAttributes = 2 * kMaxMessageElements;

struct XmlMessage {
    /// The document's element. Of a system message, its rooms and users are left out.
    XmlElement root;
    /// Of a system message: each `rm` element of its body or of the body's `rmList`, in their order.
    std::vector<Room> rooms;
    /// Of a system message: each `u` element of its body or of the body's `uLs`, in their order.
    std::vector<RoomUser> users;
};

/// Nothing for a UTF-8 document that `readXml` would refuse, its rooms and users set aside, or that passes a limit of
/// a message. A system message whose room list or user list runs past a limit is read up to it: the entries past it,
/// and anything after the list, are left out, and the rest is kept.
std::optional<XmlMessage> readXmlMessage(QByteArrayView document);

} // namespace holdem::smartfox
