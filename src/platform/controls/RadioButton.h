#pragma once

#include "platform/controls/CheckBox.h"

#include <QPointer>

namespace holdem {

class RadioButton;

/// Radio buttons of which at most one is selected. Keep it as a member of their form, declared before it makes them.
class RadioGroup : public QObject {
    Q_OBJECT

public:
    explicit RadioGroup(const QString& name = {}) { setObjectName(name); }

    /// The value of the selected button.
    std::optional<int> value() const;
    /// Selects the button with that value, or none when there is no such button.
    void setValue(int value);

signals:
    /// The user selected another button.
    void changed(int value);

private:
    friend class RadioButton;

    void choose(int value);
    void chooseNeighbour(RadioButton* from, int step);

    QList<QPointer<RadioButton>> buttons_;
};

class RadioButton : public Choice {
public:
    /// A width of 0 follows the label.
    RadioButton(RadioGroup& group, int value, const QString& label, const QRectF& rect = {0, 0, 0, 18});

    int value() const { return value_; }

protected:
    void paintContent(QPainter& painter) override;

private:
    friend class RadioGroup;

    int value_;
};

} // namespace holdem
