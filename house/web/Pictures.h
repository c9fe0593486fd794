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

/// The most pixels a side of a picture that is taken in. The menu shows a portrait 100 pixels a side and the house
/// keeps it at 240, while a file of a few kilobytes can claim millions of pixels, which would be read on the house's
/// one thread.
inline constexpr int kMostSide = 1'024;

/// Whether the file is a picture of a kind that the menu's chooser offers, JPEG, PNG or GIF, that claims more pixels
/// than `kMostSide` on either side. Only the file's head is read.
bool isTooLarge(const QByteArray& file);
/// Any picture file of those kinds, cropped and scaled to a portrait, as JPEG; empty when `file` is none or claims
/// more than `kMostSide` pixels a side.
QByteArray toPortrait(const QByteArray& file);

} // namespace holdem::house::pictures
