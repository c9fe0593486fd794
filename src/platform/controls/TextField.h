#pragma once

#include "platform/controls/Look.h"
#include "platform/scene/Node.h"
#include "platform/scene/Theme.h"

#include <QRegularExpression>

class QGraphicsProxyWidget;

namespace holdem {

/// What `TextInput` and `TextArea` share: a Qt editor on a themed ground, with the focus following the stage's.
///
/// The restriction and the length limit bind the user, who types or pastes; `setText` shows whatever it is given.
class TextField : public Node {
    Q_OBJECT

public:
    // For `setRestrict`.
    static inline const QString kDigits = u"0-9"_s;
    static inline const QString kLettersAndDigits = u"A-Za-z0-9"_s;

    const QString& text() const { return text_; }
    void setText(const QString& text);

    /// The characters that may be entered, as the inside of a regular expression's "[...]"; empty allows all.
    void setRestrict(const QString& characters);
    /// 0 means no limit.
    void setMaxChars(int count) { maxChars_ = count; }

    void setRect(const QRectF& rect);
    /// Also sets the text's colour to the one that suits the surface.
    void setSurface(Surface surface);
    void setStyle(const TextStyle& style);
    const TextStyle& style() const { return style_; }

    /// What shows, muted, while the field is empty.
    virtual void setHint(const QString& hint) = 0;
    virtual void setReadOnly(bool readOnly) = 0;
    virtual void selectAll() = 0;

signals:
    /// The user changed the text.
    void changed(const QString& text);

protected:
    /// Takes over `editor`.
    TextField(QWidget* editor, const QRectF& rect);

    /// Lets through as much as is allowed of what the editor now holds.
    void admit(const QString& text, int cursor);
    virtual void write(const QString& text, int cursor) = 0;
    /// Brings the editor in line with the size, the surface and the style.
    virtual void restyle();
    Surface surface() const { return surface_; }

    void paintContent(QPainter& painter) override;
    bool hostsWidget() const override { return true; }
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void writeQuietly(int cursor);

    QGraphicsProxyWidget* proxy_;
    QString text_;
    std::optional<QRegularExpression> forbidden_;
    int maxChars_ = 0;
    Surface surface_ = Surface::Well;
    TextStyle style_ = theme::kBody;
    bool writing_ = false;
};

} // namespace holdem
