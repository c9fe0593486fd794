#pragma once

#include "platform/controls/TextInput.h"
#include "platform/scene/Text.h"
#include "poker/popups/PopupStyleBox.h"

namespace holdem {

/// Builds a form, or a section of one, from the top down: each `add...` takes the next row.
class FormColumn : public Node {
public:
    /// The width of a row, and the margin on either side of it.
    static constexpr double kRowWidth = 330;
    static constexpr double kMargin = 15;
    static constexpr double kInputHeight = 23;

    /// A label or a button: its `objectName` and its text.
    struct Named {
        QString name;
        QString text;
    };

    struct ButtonRow {
        Node* left = nullptr; ///< Null in a row of one.
        Node* right = nullptr;
    };

    explicit FormColumn(const PopupStyleBox& styles) : styles_(styles) {}

    /// Where the next row would begin.
    double extent() const { return extent_; }

protected:
    const PopupStyleBox& styles() const { return styles_; }

    /// Reserves a row, and the gap under it.
    QRectF takeRow(double height, double gap = 8);

    Text* addLabel(const Named& label, const QRectF& box);
    /// Labels a row, and gives the place of its input, of that width, at the right end.
    QRectF takeFieldRow(const Named& label, double width);
    TextInput* addField(const Named& label, const QString& name, double width, const TextStyle& style);
    /// A figure under its label, drawn smaller rather than cut.
    Text* addFigure(const Named& label, const QString& name, const QRectF& box, const TextStyle& style);
    /// The place where the form says why it was not sent. It keeps its row while it is empty.
    Text* addMessageLine(const QString& name);
    Node* addRule();
    /// Makes an input three lines high, or one again, and moves the rows under it.
    void resizeInput(TextInput& input, bool multiline);

    Node* addButton(const Named& button, QPointF position, ButtonKind kind, double width = kButtonWidth);
    /// The right one is the main action.
    ButtonRow addButtonRow(const std::optional<Named>& left, const Named& right);

    /// Another column as the next rows.
    template <class Section, class... Arguments>
    Section* addSection(const QString& name, Arguments&&... arguments)
    {
        Section* section = add<Section>(name, styles_, std::forward<Arguments>(arguments)...);
        section->setY(takeRow(section->extent(), 0).top());
        return section;
    }

    static constexpr double kButtonWidth = 125;
    static constexpr double kButtonHeight = 24;

private:
    PopupStyleBox styles_;
    double extent_ = 0;
};

} // namespace holdem
