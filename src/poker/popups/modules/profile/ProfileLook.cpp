/*
 * Loads and fits the profile popup's pictures, and holds small helpers for tooltip widths and
 * address values.
 */
#include "poker/popups/modules/profile/ProfileLook.h"

#include "toolkit/SafeImageLoader.h"

#include <QUrl>

namespace holdem::profile {

SafeImageLoader* addPicture(Node& parent, const QString& name, const QString& address)
{
    auto* picture = parent.add<SafeImageLoader>(name);
    // Must come before the load, so that a failed picture leaves its place empty.
    picture->dropDefault();
    picture->load(address);
    return picture;
}

SafeImageLoader* addPortrait(Node& parent, const QString& address, QPointF position)
{
    auto* portrait = parent.add<SafeImageLoader>(u"portrait"_s);
    portrait->setPos(position);
    portrait->setCornerRadius(theme::kCardRadius);
    // Connected before the load, so that a picture that is ready at once is still fitted.
    QObject::connect(portrait, &SafeImageLoader::complete, portrait, [portrait] {
        fitPortrait(*portrait);
        portrait->setShadow(Shadow{.alpha = 0.5, .blur = 6, .distance = 1});
    });
    portrait->load(address);
    return portrait;
}

void fitPortrait(SafeImageLoader& portrait)
{
    // A picture of 200 by 500 becomes 50 by 125, and one of 50 by 50 grows to 100 by 100.
    portrait.setSize(QSizeF(portrait.image().size()).scaled(100, 125, Qt::KeepAspectRatio));
}

int tooltipWidthFor(const QString& text)
{
    return text.size() < 100 ? 220 : 320;
}

QString queryValue(const QString& text)
{
    // Turns a&b into a%26b, which cannot start another variable.
    return QString::fromLatin1(QUrl::toPercentEncoding(text));
}

} // namespace holdem::profile
