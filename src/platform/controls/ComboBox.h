#pragma once

#include "platform/controls/Control.h"
#include "platform/core/Value.h"

#include <QPointer>

namespace holdem {

class Art;
class List;
class Text;

/// Shows the chosen one of several items, and drops down a list of them all.
class ComboBox : public Control {
    Q_OBJECT

public:
    struct Item {
        QString label;
        Value data;
    };

    explicit ComboBox(const QRectF& rect, Surface surface = Surface::Well);
    ~ComboBox() override;

    /// Replaces the items and selects the first.
    void setItems(const QList<Item>& items);
    /// The first item added becomes the selected one.
    void addItem(const QString& label, const Value& data = {});
    const QList<Item>& items() const { return items_; }

    /// -1 when nothing is selected.
    int selectedIndex() const { return selected_; }
    void setSelectedIndex(int index);
    /// Empty and absent when nothing is selected.
    QString selectedLabel() const { return items_.value(selected_).label; }
    Value selectedData() const { return items_.value(selected_).data; }
    /// What shows while nothing is selected.
    void setPrompt(const QString& prompt);

    bool isOpen() const { return !popup_.isNull(); }

signals:
    /// The user selected another item.
    void changed(int index);

protected:
    void paintContent(QPainter& painter) override;
    void restyle() override;

private:
    void open();
    void close();
    QRectF popupRect() const;
    void choose(int index);
    void handleKey(const KeyEvent& event);
    int nextStartingWith(const QString& letter) const;

    Surface surface_;
    QList<Item> items_;
    QString prompt_;
    int selected_ = -1;
    Text* label_;
    Art* arrow_;
    QPointer<Node> popup_;
    List* list_ = nullptr; ///< inside the pop-up
};

} // namespace holdem
