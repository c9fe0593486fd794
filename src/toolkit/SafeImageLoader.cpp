/*
 * Fetches a picture from the web or the data folder, checks its signature and its size, and shows
 * it. `load` calls `request`, which hands the bytes to `receive`; a picture that can't be decoded
 * makes `receive` request the default, and only when that fails too is `failed` emitted.
 * `pending_` stands for the load under way and is replaced by each request.
 */
#include "toolkit/SafeImageLoader.h"

#include "platform/core/Assets.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>

namespace holdem {
namespace {

/// Empty for an address that names nothing inside the program's data folder.
QByteArray readBundled(const QString& address)
{
    // Drops a query: "a.png?v=2" is looked up as "a.png".
    QString relative = address.section(u'?', 0, 0);
    if (relative.startsWith(u"../images/")) // the pictures go by both names
        relative.remove(0, 3);
    const QString path = Assets::current().path(relative);
    QFile file(path);
    // The size is checked before the file is opened, so an oversized one is never read into
    // memory.
    if (path.isEmpty() || file.size() > SafeImageLoader::kMostBytes || !file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

QByteArray formatOf(const QByteArray& bytes)
{
    if (bytes.startsWith("\xFF\xD8\xFF"))
        return "jpeg";
    if (bytes.startsWith("GIF87a") || bytes.startsWith("GIF89a"))
        return "gif";
    return bytes.startsWith("\x89PNG\r\n\x1A\n") ? "png" : "";
}

} // namespace

bool isWebAddress(const QString& address)
{
    return address.startsWith(u"http://", Qt::CaseInsensitive) || address.startsWith(u"https://", Qt::CaseInsensitive);
}

QImage decodePicture(QByteArray bytes)
{
    const QByteArray format = formatOf(bytes);
    if (format.isEmpty())
        return {};
    QBuffer buffer(&bytes);
    QImageReader reader(&buffer, format);
    // The reader then keeps to the format found by the signature and tries no other.
    reader.setAutoDetectImageFormat(false);
    reader.setAutoTransform(true);
    // `size()` is asked before any pixels are decoded, so a huge picture costs no memory. An
    // unknown size counts as empty and is refused. The product is taken in 64 bits, since two
    // large sides could overflow an int.
    const QSize size = reader.size();
    if (size.isEmpty() || qint64{size.width()} * size.height() > SafeImageLoader::kMostPixels)
        return {};
    return reader.read();
}

SafeImageLoader::SafeImageLoader(const QString& defaultImageUrl)
    : defaultImageUrl_(defaultImageUrl.isEmpty() ? DEFAULT_PROFILE_IMAGE_URL : defaultImageUrl)
{
}

void SafeImageLoader::load(const QString& address)
{
    setImage({});
    request(address.isEmpty() ? defaultImageUrl_ : address);
}

void SafeImageLoader::fitTo(QSizeF size, double cornerRadius)
{
    fit_ = size;
    setCornerRadius(cornerRadius);
    if (!image().isNull())
        setSize(size, Qt::KeepAspectRatioByExpanding);
}

void SafeImageLoader::request(const QString& address)
{
    // Replacing the object destroys the previous one, and a local read still queued on it is then
    // never delivered.
    pending_ = std::make_unique<QObject>();
    if (isWebAddress(address)) {
        Http::current().download(address, kMostBytes, pending_.get(),
                                 [this, address](const HttpReply& reply) { receive(address, reply.body); });
    } else {
        // Queued, so that a local picture too arrives after `load` has returned.
        QMetaObject::invokeMethod(
            pending_.get(), [this, address] { receive(address, readBundled(address)); }, Qt::QueuedConnection);
    }
}

void SafeImageLoader::receive(const QString& address, const QByteArray& bytes)
{
    // Releasing it also leaves `pending_` free for the request for the default below.
    pending_.release()->deleteLater(); // it is still delivering this call
    const QImage picture = decodePicture(bytes);
    if (picture.isNull()) {
        // This comparison ends the chain: the default is not requested again after it has failed.
        if (address != defaultImageUrl_)
            request(defaultImageUrl_);
        else
            emit failed();
        return;
    }
    setImage(picture);
    if (fit_)
        setSize(*fit_, Qt::KeepAspectRatioByExpanding);
    emit complete();
}

HttpCall fetchPicture(const QString& address, QObject* owner, std::function<void(const QImage&)> done)
{
    return Http::current().download(
        address, SafeImageLoader::kMostBytes, owner,
        [done = std::move(done)](const HttpReply& reply) { done(decodePicture(reply.body)); });
}

} // namespace holdem
