#pragma once

#include <QByteArray>
#include <QStringList>

/// The profile pictures that the house serves. They are drawn without text, so no display or font is needed.
namespace holdem::house::pictures {

/// A silhouette in the account's own tint, as JPEG.
QByteArray portrait(int accountId);
/// The grey silhouette that stands for a missing picture, as JPEG.
QByteArray defaultPortrait();

/// The ids of the pictures that a player may take as their own.
QStringList stockIds();
/// A stock picture as PNG; empty for an unknown id.
QByteArray stock(const QString& id);

/// Any picture file cropped and scaled to a portrait, as JPEG; empty when `file` is no picture.
QByteArray toPortrait(const QByteArray& file);

} // namespace holdem::house::pictures
