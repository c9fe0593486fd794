#pragma once

#include "platform/controls/Control.h"
#include "platform/scene/TextStyle.h"

namespace holdem {

class Text;

/// What a check box and a radio button share: a mark that is on or off, and a label to the right of it.
class Choice : public Control {
    Q_OBJECT

public:
    bool isSelected() const { return selected_; }
    void setLabel(const QString& label);
    QString label() const;
    void setLabelStyle(const TextStyle& style);

protected:
    static constexpr double kMarkSize = 16;

    /// A width of 0 follows the label.
    Choice(const QString& label, const QRectF& rect);

    void showSelected(bool selected);
    QRectF markRect() const;
    void paintMark(QPainter& painter, double radius);
    void restyle() override;

private:
    void fitLabel();

    QSizeF size_;
    Text* label_;
    bool selected_ = false;
};

class CheckBox : public Choice {
    Q_OBJECT

public:
    /// A width of 0 follows the label.
    explicit CheckBox(const QString& label = {}, const QRectF& rect = {0, 0, 0, 18});

    void setSelected(bool selected) { showSelected(selected); }

signals:
    /// The user turned it on or off.
    void toggled(bool selected);

protected:
    void paintContent(QPainter& painter) override { paintMark(painter, 4); }
    void restyle() override;

private:
    Node* tick_;
};

} // namespace holdem
