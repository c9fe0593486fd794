/*
 * Builds single text nodes and centres them on y = 0 with `anchor`. Each constructor puts the text
 * or the runs in place first, because `anchor` measures them. It runs only there, so a text
 * changed later is not anchored again.
 */
#include "toolkit/text/TextBox.h"

#include <QFontMetricsF>

namespace holdem {
namespace {

constexpr TextStyle kHolderStyle{.size = 10, .color = theme::kInk};

void anchor(Text& text, double width, double height, bool autoSize)
{
    // Text that measures less than one line of its font still counts as a full line.
    const double line = std::max(text.textSize().height(), QFontMetricsF(text.style().font()).height());
    if (autoSize) {
        text.setY(-line / 2);
        return;
    }
    const Align align = text.style().align;
    // A width of 200 gives a left edge of 0, -100 or -200. With `autoSize` the width plays no
    // part.
    const double left = align == Align::Left ? 0 : align == Align::Center ? -width / 2 : -width;
    const double boxHeight = std::max(height, line);
    text.setBox({left, -boxHeight / 2, width, boxHeight});
}

} // namespace

TextBox::TextBox(const QString& text, double size, const QColor& color, Align align, double width, bool autoSize,
                 QFont::Weight weight)
    : tf(add<Text>(u"theTF"_s, text, TextStyle{.size = size, .color = color, .weight = weight, .align = align}))
{
    anchor(*tf, width, 0, autoSize);
}

TextBoxComplex::TextBoxComplex(const QList<Run>& runs, Align align, double width, double height, bool autoSize)
    : tf(add<Text>(u"theTF"_s, QString(), kHolderStyle.aligned(align)))
{
    QList<TextRun> styled;
    for (const Run& run : runs) {
        TextStyle style = tf->style();
        // Only the weight is taken from the run's face.
        style.weight = run.theFont ? weightOfFace(*run.theFont) : style.weight;
        style.color = run.theColor.value_or(style.color);
        style.size = run.theSize.value_or(style.size);
        style.leading = run.theLead.value_or(style.leading);
        styled.append({run.theText, style});
    }
    tf->setRuns(styled);
    anchor(*tf, width, height, autoSize);
}

TextBoxComplex::TextBoxComplex(const QString& markup, double size, Align align, double width, double height,
                               bool autoSize)
    : tf(add<Text>(u"theTF"_s, QString(), kHolderStyle.aligned(align).sized(size)))
{
    QList<TextRun> runs = parseMarkup(markup, tf->style());
    // Sizes named in the markup are overwritten; its other styling stays.
    for (TextRun& run : runs)
        run.style.size = size;
    tf->setRuns(runs);
    anchor(*tf, width, height, autoSize);
}

} // namespace holdem
