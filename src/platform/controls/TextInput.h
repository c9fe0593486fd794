#pragma once

#include "platform/controls/TextField.h"

class QLineEdit;

namespace holdem {

/// A field for one line. Keys are reported by `keyPressed` and `keyReleased` after they have changed the text.
class TextInput : public TextField {
    Q_OBJECT

public:
    explicit TextInput(const QRectF& rect);

    /// Shows a dot for each character, and keeps the text from the clipboard.
    void setMasked(bool masked);
    void setHint(const QString& hint) override;
    void setReadOnly(bool readOnly) override;
    void selectAll() override;
    QString selectedText() const;

    QList<ShownText> shownTexts() const override;

signals:
    /// Enter went down.
    void submitted();

private:
    TextInput(QLineEdit* editor, const QRectF& rect);

    void write(const QString& text, int cursor) override;
    void restyle() override;

    QLineEdit* editor_;
};

} // namespace holdem
