#pragma once

// The emoticon catalogue does not come from the server: its records are made from two lists that ship with the client.

#include "poker/protocol/messages/GiftMessages.h"

#include <QString>

namespace holdem {

/// One item for each child of the two documents' roots, emoticons first. A list that cannot be read has no items.
REmoInfo localEmoInfo(const QString& emoList, const QString& animList);

/// The items of a category, all free; -1 stands for the first category.
REmoPrices localEmoPrices(int category);

} // namespace holdem
