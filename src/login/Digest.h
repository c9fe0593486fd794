#pragma once

// The digests and the scrambler that the web back end expects. A digest reads a text as 8-bit characters: each one is
// cut to its low byte, which is neither UTF-8 nor Latin-1.

#include <QByteArray>
#include <QString>

namespace holdem::login {

QString hex_md5(const QString& text);
/// Base64 without the "=" fill.
QString b64_md5(const QString& text);
/// Sixteen raw characters.
QString str_md5(const QString& text);

QString hex_hmac_md5(const QString& key, const QString& text);
QString b64_hmac_md5(const QString& key, const QString& text);
QString str_hmac_md5(const QString& key, const QString& text);

/// Base64 with the "=" fill.
QString b64_encode(const QString& text);

enum class Scramble { Base64 = 1, Hexadecimal = 2 };

/// The variant, the digit and the multiplier, then the encoded text with their product appended.
QString enkripsi(const QString& text, Scramble variant, int multiplier, int digit);

namespace Hex {

/// Ignores white space and ":"; a text of odd length reads as if it began with "0".
QByteArray toArray(const QString& hexadecimal);
QString fromArray(const QByteArray& bytes, bool colons = false);
QString toString(const QString& hexadecimal);
QString fromString(const QString& text, bool colons = false);

} // namespace Hex
} // namespace holdem::login
