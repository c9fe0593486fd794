#pragma once

// What the tests of the decoders share.

#include "poker/protocol/ReplyDecoder.h"
#include "support/Printers.h"

#include <gmock/gmock.h>

namespace holdem {

/// A list of the texts between the blanks, as a reply in string form gives them.
inline Value words(const QString& text)
{
    Value list = Value::list();
    for (const QString& word : text.split(u' '))
        list.append(word);
    return list;
}

/// The one record that the reply must give.
template <class Record>
Record only(const Value& reply)
{
    const std::vector<Message> messages = decodeReply(reply);
    if (messages.size() == 1 && messages.front().as<Record>())
        return *messages.front().as<Record>();
    ADD_FAILURE() << "Not the one expected record from " << testing::PrintToString(reply);
    return {};
}

template <class Record>
Record only(const char* reply)
{
    return only<Record>(words(reply));
}

/// A record's fields, to be compared at one go.
template <class... Fields>
QString fields(const Fields&... values)
{
    const auto text = []<class Field>(const Field& value) {
        if constexpr (std::is_constructible_v<Value, Field>) {
            return Value(value).toText();
        } else {
            QStringList entries;
            for (const auto& entry : value)
                entries << Value(entry).toText();
            return '[' + entries.join(' ') + ']';
        }
    };
    return QStringList{text(values)...}.join(' ');
}

} // namespace holdem
