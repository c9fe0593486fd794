/*
 * Turns text into MD5 digests, keyed digests and plain encodings, written as hexadecimal, Base64
 * or raw characters. The digest functions and `b64_encode` take one byte per character, while
 * `Hex` works on UTF-8, so the two agree on ASCII text alone.
 */
#include "login/Digest.h"

#include "platform/core/Literals.h"

#include <QCryptographicHash>
#include <QMessageAuthenticationCode>

namespace holdem::login {
namespace {

// Keeps the low eight bits of each UTF-16 unit: U+0141 becomes 0x41, the same byte as "A".
QByteArray lowBytes(const QString& text)
{
    QByteArray bytes;
    for (const QChar character : text)
        bytes.append(static_cast<char>(character.cell()));
    return bytes;
}

QByteArray md5(const QString& text)
{
    return QCryptographicHash::hash(lowBytes(text), QCryptographicHash::Md5);
}

QByteArray hmacMd5(const QString& key, const QString& text)
{
    // Qt wants the message first and the key second, the reverse of this function's own order.
    return QMessageAuthenticationCode::hash(lowBytes(text), lowBytes(key), QCryptographicHash::Md5);
}

QString unfilledBase64(const QByteArray& bytes)
{
    // Without the padding, a digest of 16 bytes gives 22 characters instead of 24.
    return QString::fromLatin1(bytes.toBase64(QByteArray::OmitTrailingEquals));
}

} // namespace

QString hex_md5(const QString& text)
{
    return Hex::fromArray(md5(text));
}

QString b64_md5(const QString& text)
{
    return unfilledBase64(md5(text));
}

QString str_md5(const QString& text)
{
    // Latin-1 maps each byte to one character, so the result has 16 characters, printable or not.
    return QString::fromLatin1(QByteArrayView(md5(text)));
}

QString hex_hmac_md5(const QString& key, const QString& text)
{
    return Hex::fromArray(hmacMd5(key, text));
}

QString b64_hmac_md5(const QString& key, const QString& text)
{
    return unfilledBase64(hmacMd5(key, text));
}

QString str_hmac_md5(const QString& key, const QString& text)
{
    return QString::fromLatin1(QByteArrayView(hmacMd5(key, text)));
}

QString b64_encode(const QString& text)
{
    return QString::fromLatin1(lowBytes(text).toBase64());
}

// The product is joined to the text before encoding, and the factors stand in front in clear. With
// "ab", multiplier 7 and digit 3, "ab21" is encoded, and the result starts with the variant's
// number, then 3, then 7. The hexadecimal body is 61623231.
QString enkripsi(const QString& text, Scramble variant, int multiplier, int digit)
{
    const QString joined = text + QString::number(multiplier * digit);
    const QString body = variant == Scramble::Base64 ? b64_encode(joined) : Hex::fromString(joined);
    return u"%1%2%3"_s.arg(static_cast<int>(variant)).arg(digit).arg(multiplier) + body;
}

QByteArray Hex::toArray(const QString& hexadecimal)
{
    // Qt skips characters that are not hexadecimal digits, so text with colons reads back as well.
    return QByteArray::fromHex(hexadecimal.toLatin1());
}

QString Hex::fromArray(const QByteArray& bytes, bool colons)
{
    // A zero character tells Qt to put no separator between the bytes.
    return QString::fromLatin1(bytes.toHex(colons ? ':' : '\0'));
}

QString Hex::toString(const QString& hexadecimal)
{
    return QString::fromUtf8(toArray(hexadecimal));
}

QString Hex::fromString(const QString& text, bool colons)
{
    return fromArray(text.toUtf8(), colons);
}

} // namespace holdem::login
