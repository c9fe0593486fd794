#pragma once

#include "platform/net/Http.h"
#include "platform/scene/Raster.h"

namespace holdem {

/// Loads and shows one picture, from the web or from the program's own pictures, whoever named the address.
///
/// Only a JPEG, GIF or PNG of reasonable size is ever shown. Anything else, and any failure, leads to the default
/// picture; when that fails too the loader stays empty.
class SafeImageLoader : public Bitmap {
    Q_OBJECT

public:
    static inline const QString DEFAULT_PROFILE_IMAGE_URL = u"../images/txh/ladder_default_user.png"_s;
    static constexpr qint64 kMostBytes = 5 * 1024 * 1024;
    static constexpr qint64 kMostPixels = 4096 * 2048;

    explicit SafeImageLoader(const QString& defaultImageUrl = {});

    /// Empties the loader and starts over. `complete` follows later, never from inside this call.
    void load(const QString& address);
    /// Crops every picture from now on to fill that size. Without it a picture has one unit to the pixel.
    void fitTo(QSizeF size, double cornerRadius = 0);
    /// From now on a failure leaves the loader empty.
    void dropDefault() { defaultImageUrl_.clear(); }

signals:
    /// A picture, the default included, has arrived and shows.
    void complete();
    /// The default picture could not be shown either.
    void failed();

private:
    void request(const QString& address);
    void receive(const QString& address, const QByteArray& bytes);

    QString defaultImageUrl_;
    std::optional<QSizeF> fit_;
    std::unique_ptr<QObject> pending_; ///< owns the load under way
};

bool isWebAddress(const QString& address);

/// The picture in those bytes, under the same rules; a null image when there is none.
QImage decodePicture(QByteArray bytes);

/// Fetches a picture from the web under the same rules, for a caller that shows it later or has its own fallback.
/// `done` gets a null image when there is none.
HttpCall fetchPicture(const QString& address, QObject* owner, std::function<void(const QImage&)> done);

} // namespace holdem
