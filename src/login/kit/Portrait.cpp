#include "login/kit/Portrait.h"

#include "platform/controls/Spinner.h"
#include "platform/scene/Art.h"
#include "platform/scene/Shape.h"
#include "platform/scene/Theme.h"
#include "toolkit/SafeImageLoader.h"

namespace holdem::login {

Portrait::Portrait(const QRectF& rect) : size_(rect.size())
{
    const QRectF frame({}, size_);
    setPos(rect.topLeft());
    add<Shape>(u"well"_s, frame, theme::kWell, theme::kControlRadius, QPen(theme::kOutline));

    auto* silhouette = add<Art>(u"silhouette"_s, u"login/profile"_s);
    silhouette->setRect({frame.center() - QPointF(20, 20), QSizeF(40, 40)});
    silhouette->setColor(theme::kControlOutline);
    silhouette_ = silhouette;
    picture_ = add<Bitmap>(u"picture"_s);
    picture_->setCornerRadius(theme::kControlRadius);
    loadView = add<Spinner>(u"loadView"_s);
    loadView->setPos(frame.center());
}

void Portrait::load(QStringList addresses)
{
    loading_.cancel();
    picture_->setVisible(false);
    loadView->setVisible(!addresses.isEmpty());
    silhouette_->setVisible(addresses.isEmpty());
    if (addresses.isEmpty())
        return;

    const QString address = addresses.takeFirst();
    loading_ = fetchPicture(address, this, [this, addresses](const QImage& picture) {
        if (picture.isNull()) {
            load(addresses);
            return;
        }
        loadView->setVisible(false);
        picture_->setImage(picture);
        picture_->setSize(size_, Qt::KeepAspectRatioByExpanding);
        picture_->setVisible(true);
    });
}

} // namespace holdem::login
