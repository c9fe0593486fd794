#include "platform/core/Json.h"

namespace holdem {
namespace {

/// Whether the document keeps within the limits. Only strings and the brackets outside them are told apart: whatever
/// else is wrong with the document, Qt's reader finds.
bool isWithinLimits(QByteArrayView bytes)
{
    int depth = 0;
    qsizetype collections = 0;
    for (qsizetype at = 0; at < bytes.size(); ++at) {
        switch (bytes[at]) {
        case '"':
            // To the closing quote, past any escaped character.
            for (++at; at < bytes.size() && bytes[at] != '"'; ++at)
                at += bytes[at] == '\\';
            break;
        case '[':
        case '{':
            if (++depth > kMaxJsonDepth || ++collections > kMaxJsonCollections)
                return false;
            break;
        case ']':
        case '}':
            --depth;
            break;
        default:
            break;
        }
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
