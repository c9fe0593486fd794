#include "platform/core/Json.h"

#include <utility>

namespace holdem {
namespace {

/// Whether the document keeps within the limits. Only strings, the brackets and commas outside them, and the first
/// character in each array or object are told apart: whatever else is wrong with the document, Qt's reader finds. The
/// values are the document's own, one for each array or object that is not empty, and one for each comma.
bool isWithinLimits(QByteArrayView bytes)
{
    int depth = 0;
    qsizetype collections = 0;
    qsizetype values = 1;
    bool opened = false; ///< Nothing but white space has come since an array or object opened.
    for (qsizetype at = 0; at < bytes.size(); ++at) {
        const char character = bytes[at];
        if (character == ' ' || character == '\t' || character == '\n' || character == '\r')
            continue;
        if (std::exchange(opened, false) && character != ']' && character != '}')
            ++values;
        switch (character) {
        case '"':
            // To the closing quote, past any escaped character.
            for (++at; at < bytes.size() && bytes[at] != '"'; ++at)
                at += bytes[at] == '\\';
            break;
        case '[':
        case '{':
            if (++depth > kMaxJsonDepth || ++collections > kMaxJsonCollections)
                return false;
            opened = true;
            break;
        case ']':
        case '}':
            --depth;
            break;
        case ',':
            ++values;
            break;
        default:
            break;
        }
        if (values > kMaxJsonValues)
            return false;
    }
    return true;
}

} // namespace

std::optional<QJsonDocument> readJson(const QByteArray& bytes)
{
    if (!isWithinLimits(bytes))
        return std::nullopt;
    QJsonParseError error;
    QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError)
        return std::nullopt;
    return document;
}

} // namespace holdem
