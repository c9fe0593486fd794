#pragma once

#include "platform/controls/TextField.h"

class QPlainTextEdit;

namespace holdem {

class ScrollBar;
class Text;

/// A field for several lines of plain text, which wrap and scroll.
///
/// Read-only, it shows its text as a `Text`, which lays out no more than can be shown and can still be selected and
/// copied. The editor would lay out all of it, and the text is often a peer's: a memo of a mebibyte would hold the
/// window for minutes.
class TextArea : public TextField {
public:
    explicit TextArea(const QRectF& rect);

    void setHint(const QString& hint) override;
    void setReadOnly(bool readOnly) override;
    void selectAll() override;

    QList<ShownText> shownTexts() const override;

private:
    TextArea(QPlainTextEdit* editor, const QRectF& rect);

    void write(const QString& text, int cursor) override;
    void restyle() override;
    bool isReadOnly() const;
    void followPassage();

    QPlainTextEdit* editor_;
    Text* passage_; ///< what shows while the area is read-only
    ScrollBar* bar_;
};

} // namespace holdem
