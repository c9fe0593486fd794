#pragma once

#include "platform/scene/Text.h"

namespace holdem {

/// One line of plain text, centred on y = 0, that begins at, is centred on, or ends at x = 0.
class TextBox : public Node {
public:
    /// Without `autoSize` the text is held to `width`.
    TextBox(const QString& text, double size, const QColor& color, Align align, double width = 200,
            bool autoSize = true, QFont::Weight weight = QFont::DemiBold);

    void updateText(const QString& text) { tf->setText(text); }

    Text* const tf;
};

/// One line made of differently styled runs, or of markup, placed as a `TextBox` is.
class TextBoxComplex : public Node {
public:
    /// Plain text; what it leaves open stays as the holder has it.
    struct Run {
        QString theText;
        std::optional<QString> theFont;
        std::optional<QColor> theColor;
        std::optional<double> theSize;
        std::optional<double> theLead;
    };

    TextBoxComplex(const QList<Run>& runs, Align align, double width, double height, bool autoSize = true);
    /// All of the markup is shown at `size`.
    TextBoxComplex(const QString& markup, double size, Align align, double width, double height, bool autoSize = true);

    Text* const tf;
};

} // namespace holdem
