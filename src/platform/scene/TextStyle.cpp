/*
 * Turns a text style into the `QFont` it is shown in, and a face name into a weight; a style's
 * colour, alignment, leading and `tabular` flag leave the font untouched.
 */
#include "platform/scene/TextStyle.h"

#include "platform/core/Convert.h"
#include "platform/core/Literals.h"

#include <algorithm>

namespace holdem {

QFont TextStyle::font() const
{
    QFont font(u"Inter"_s);
    font.setPixelSize(std::clamp(toWhole(nearest(size)), 1, 200));
    font.setWeight(weight);
    font.setItalic(italic);
    font.setUnderline(underline);
    if (letterSpacing != 0)
        font.setLetterSpacing(QFont::AbsoluteSpacing, letterSpacing);
    // Unhinted outlines lay out alike at every scale of the stage.
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::NoSubpixelAntialias);
    return font;
}

QFont::Weight weightOfFace(const QString& face)
{
    // Tested first and in any case, so "Verdana Bold" is bold; the names below must match exactly.
    if (face.contains(u"Bold", Qt::CaseInsensitive))
        return QFont::Bold;
    if (face == u"MainSemi" || face == u"MainCondensed")
        return QFont::DemiBold;
    return face == u"Main" ? QFont::Medium : QFont::Normal;
}

} // namespace holdem
