/*
 * Lays out markup around an origin and joins styled runs into such markup. Changes of text, size,
 * justification or width end in `place`, which positions the text anew from the stored width and
 * anchor, so a new size must be set before the markup and not after it. `ExternalFontTextField`
 * does no placing and only keeps the string as given beside the markup it shows.
 */
#include "toolkit/text/HtmlTextBox.h"

#include "platform/core/Convert.h"

namespace holdem {
namespace {

constexpr double kDefaultWidth = 100;

TextStyle styleOf(const QString& face, int size, const QColor& color, Align align)
{
    return {.size = static_cast<double>(size), .color = color, .weight = weightOfFace(face), .align = align};
}

} // namespace

HtmlTextBox::HtmlTextBox(const QString& face, const QString& text, int size, const QColor& color, Align just,
                         bool autoSize, bool multiLine, bool selectable, int width)
    : tf(add<Text>(u"tf"_s, QString(), styleOf(face, size, color, just))), autoSize_(autoSize), multiLine_(multiLine),
      width_(width >= 0 ? width : kDefaultWidth)
{
    setPointerEnabled(false);
    tf->setSelectable(selectable);
    updateText(text);
}

void HtmlTextBox::updateText(const QString& text, int size)
{
    if (size >= 0)
        tf->setStyle(tf->style().sized(size));
    updateHtmlText(text);
}

void HtmlTextBox::updateHtmlText(const QString& markup)
{
    tf->setMarkup(markup);
    place();
}

void HtmlTextBox::updateJust(std::optional<Align> just)
{
    if (just && autoSize_) {
        linesAnchor_ = *just;
        tf->setStyle(tf->style().aligned(*just));
    }
    place();
}

void HtmlTextBox::setWidth(int width)
{
    width_ = width;
    place();
}

void HtmlTextBox::place()
{
    if (multiLine_) {
        // With a width of 100 the box starts at 0, -50 or -100, so its left edge, middle or right
        // edge lies on x = 0.
        const double left = linesAnchor_ == Align::Left     ? 0
                            : linesAnchor_ == Align::Center ? nearest(-width_ / 2)
                                                            : -width_;
        tf->setBox({left, 0, width_, 0}, Text::Overflow::Wrap);
        return;
    }
    if (!autoSize_)
        tf->setBox({0, 0, width_, 0});
    // The box above was given y = 0, so this has to come after it. A height of 14 gives -7 - 1 =
    // -8.
    tf->setY(nearest(-tf->textSize().height() / 2) - 1);
}

QString HtmlTextBox::getHtmlString(const QList<FontRun>& runs)
{
    QString markup;
    for (const FontRun& run : runs) {
        // The four values go in by a single `arg` call, so a `%1` inside the run's text is not
        // taken for a place marker. The text goes in as markup; only the face is escaped.
        markup += u"<font face=\"%1\" size=\"%2\" color=\"#%3\">%4</font>"_s.arg(
            escapeMarkup(run.font), numberText(run.size), QString::number(run.color, 16), run.text);
    }
    return markup;
}

ExternalFontTextField::ExternalFontTextField(const QString& text, const QString& face, int size, const QColor& color,
                                             Align align)
    : Text({}, styleOf(face, size, color, align))
{
    setText(text);
}

void ExternalFontTextField::setText(const QString& text)
{
    given_ = text;
    setMarkup(text);
}

} // namespace holdem
