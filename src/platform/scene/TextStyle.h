#pragma once

#include <QColor>
#include <QFont>

namespace holdem {

enum class Align { Left, Center, Right };

/// How a text looks. The face is always Inter; sizes are stage units.
struct TextStyle {
    double size = 13;
    QColor color = QColor(0, 0, 0);
    QFont::Weight weight = QFont::Normal;
    Align align = Align::Left;
    bool italic = false;
    bool underline = false;
    double letterSpacing = 0;
    double leading = 0;   ///< extra space between lines
    bool tabular = false; ///< all digits equally wide

private:
    // Ahead of its callers, or Clang cannot use them in a constant.
    template <class Field>
    constexpr TextStyle with(Field TextStyle::*field, Field value) const
    {
        TextStyle style = *this;
        style.*field = value;
        return style;
    }

public:
    // Copies that differ in one respect: `theme::kBody.sized(15).aligned(Align::Center)`.
    constexpr TextStyle sized(double value) const { return with(&TextStyle::size, value); }
    constexpr TextStyle colored(QColor value) const { return with(&TextStyle::color, value); }
    constexpr TextStyle weighted(QFont::Weight value) const { return with(&TextStyle::weight, value); }
    constexpr TextStyle aligned(Align value) const { return with(&TextStyle::align, value); }
    constexpr TextStyle centered() const { return aligned(Align::Center); }

    QFont font() const;
    bool operator==(const TextStyle&) const = default;
};

/// The weight of Inter that stands in for a face name such as "Verdana Bold" or "MainLight".
QFont::Weight weightOfFace(const QString& face);

} // namespace holdem
