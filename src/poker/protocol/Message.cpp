/*
 * Defaults the copying, moving and destruction of `Message` once, where all the record types are
 * complete.
 */
#include "poker/protocol/Message.h"

namespace holdem {

Message::Message(const Message& other) = default;
Message::Message(Message&& other) noexcept = default;
Message& Message::operator=(const Message& other) = default;
Message& Message::operator=(Message&& other) noexcept = default;
Message::~Message() = default;

} // namespace holdem
