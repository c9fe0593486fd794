#pragma once

#include "poker/core/PopupEvent.h"

#include <optional>

namespace holdem {

struct Message;
struct PokerGlobalData;

/// The popup event that carries a title and a text.
PopupEvent noticeEvent(const QString& title, const QString& text);

/// The notice whose texts are in a section of the message configuration; nothing when they are not.
std::optional<PopupEvent> configuredNotice(const PokerGlobalData& pgData, const QString& section, const QString& key);

/// The notice for a shootout refusal or a gift of chips; nothing for any other message.
std::optional<PopupEvent> noticeFor(const Message& message, const PokerGlobalData& pgData);

} // namespace holdem
