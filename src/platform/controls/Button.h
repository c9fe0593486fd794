#pragma once

#include "platform/controls/Control.h"
#include "platform/scene/TextStyle.h"

namespace holdem {

class Art;
class Text;

/// A push button with a label, an icon or both. Listen to `clicked`.
///
/// The label's size follows the button's height, and a label that is too long is drawn smaller, never cut.
class Button : public Control {
public:
    Button(const QString& label, const QRectF& rect, ButtonKind kind = ButtonKind::Plain);

    void setRect(const QRectF& rect);
    void setKind(ButtonKind kind);
    void setRadius(double radius);

    void setLabel(const QString& label);
    QString label() const;
    void setLabelSize(double size);
    /// Shows a drawing, such as "common/close", left of the label. Its "currentColor" is the label's colour.
    void setIcon(const QString& art, double size = 16);

protected:
    void paintContent(QPainter& painter) override;
    void restyle() override;

private:
    TextStyle labelStyle() const;

    ButtonKind kind_;
    std::optional<double> radius_;
    std::optional<double> labelSize_;
    Node* content_;
    Text* txt_;
    Art* icon_ = nullptr;
    double iconSize_ = 0;
};

} // namespace holdem
