#pragma once

#include "platform/scene/Text.h"

namespace holdem {

/// A stretch of markup in one face, size and colour.
struct FontRun {
    QString font;
    double size = 11;
    unsigned color = 0;
    QString text;
};

/// Shows markup, so outside text must go through `escapeMarkup` first. It takes no pointer input.
///
/// A single line is centred on y = -1 and justified about x = 0. Several lines start at the origin, and move by their
/// justification only with `updateJust`.
class HtmlTextBox : public Node {
public:
    HtmlTextBox(const QString& face, const QString& text, int size, const QColor& color, Align just = Align::Left,
                bool autoSize = true, bool multiLine = false, bool selectable = false, int width = -1);

    /// A negative size keeps the present one.
    void updateText(const QString& text, int size = -1);
    /// For markup that brings its own faces, sizes and colours.
    void updateHtmlText(const QString& markup);
    /// Without a justification the text stays anchored as it is.
    void updateJust(std::optional<Align> just = {});
    void setWidth(int width);

    static QString getHtmlString(const QList<FontRun>& runs);

    Text* const tf;

private:
    void place();

    bool autoSize_;
    bool multiLine_;
    double width_;
    Align linesAnchor_ = Align::Left;
};

/// A text in one face, size, colour and alignment, in which markup takes effect.
class ExternalFontTextField : public Text {
public:
    explicit ExternalFontTextField(const QString& text, const QString& face = u"Main"_s, int size = 11,
                                   const QColor& color = theme::kInk, Align align = Align::Left);

    void setText(const QString& text);
    /// The text as it was given, markup included.
    const QString& text() const { return given_; }

private:
    QString given_;
};

} // namespace holdem
