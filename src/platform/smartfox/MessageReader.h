#pragma once

// Reads a frame in XML in one pass. The rooms and users of a system message, of which a lobby's lists hold thousands
// with their variables, go straight into their records as the stream gives them; the rest of the message, a few
// small elements, becomes a tree.

#include "platform/smartfox/Room.h"
#include "platform/smartfox/Xml.h"

#include <optional>
#include <vector>

namespace holdem::smartfox {

struct XmlMessage {
    /// The document's element. Of a system message, its rooms and users are left out.
    XmlElement root;
    /// Of a system message: each `rm` element of its body or of the body's `rmList`, in their order.
    std::vector<Room> rooms;
    /// Of a system message: each `u` element of its body or of the body's `uLs`, in their order.
    std::vector<RoomUser> users;
};

/// Nothing for a UTF-8 document that `readXml` would refuse, its rooms and users set aside.
std::optional<XmlMessage> readXmlMessage(QByteArrayView document);

} // namespace holdem::smartfox
