#pragma once

#include "toolkit/text/HtmlTextBox.h"

namespace holdem {

class ComplexBox;

/// A white card with a wrapped text and perhaps a title. Both are markup. It takes no pointer input.
class Tooltip : public Node {
public:
    /// `width` is the text's; the card reaches 10 beyond it on each side.
    Tooltip(int width, const QString& text, const QString& title = {});
    Tooltip(int width, const QList<FontRun>& runs, const QString& title = {});

    void updateHtmlText(const QList<FontRun>& runs);

private:
    void fitBackground();

    int width_;
    ComplexBox* background_;
    HtmlTextBox* text_;
};

} // namespace holdem
