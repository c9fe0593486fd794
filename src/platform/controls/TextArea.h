#pragma once

#include "platform/controls/TextField.h"

class QPlainTextEdit;

namespace holdem {

class ScrollBar;

/// A field for several lines of plain text, which wrap and scroll.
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

    QPlainTextEdit* editor_;
    ScrollBar* bar_;
};

} // namespace holdem
