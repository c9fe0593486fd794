/*
 * Evaluates an SVG's animation elements without playing them: one function finds the loop's
 * length, the other writes the drawing as it stands at a given time. Both stream through the XML,
 * and the second copies it while holding back each start tag's attributes. An animation element is
 * turned into a value for that time, put into the held attributes of its parent and left out of
 * the copy. Nothing is kept between calls, so equal arguments give equal results.
 */
#include "platform/scene/SvgAnimation.h"

#include "platform/core/Convert.h"
#include "platform/core/Literals.h"

#include <QRegularExpression>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <algorithm>
#include <cmath>

namespace holdem {
namespace {

bool isAnimation(const QXmlStreamReader& reader)
{
    return reader.isStartElement() && (reader.name() == u"animate" || reader.name() == u"animateTransform");
}

/// Reads "1.5s" or "200ms"; 0 when it is neither.
double milliseconds(QStringView text)
{
    // "ms" has to be tested first, since "200ms" also ends in "s". A bare number counts as
    // seconds: "2" gives 2000.
    const double value = text.endsWith(u"ms") ? toNumber(text.chopped(2))
                                              : toNumber(text.endsWith(u's') ? text.chopped(1) : text) * 1000;
    return std::isfinite(value) ? value : 0;
}

/// `from`, with each of its numbers moved part of the way to its counterpart in `to`.
QString blend(const QString& from, const QString& to, double part)
{
    static const QRegularExpression kNumber(uR"(-?\d*\.?\d+)"_s);
    // The digits of a hex colour would match as numbers, so a colour holds until the next key
    // instead of blending.
    if (from.startsWith(u'#'))
        return from;
    QString blended;
    qsizetype copied = 0;
    auto goals = kNumber.globalMatch(to);
    for (auto starts = kNumber.globalMatch(from); starts.hasNext() && goals.hasNext();) {
        const auto start = starts.next();
        blended += QStringView(from).sliced(copied, start.capturedStart() - copied);
        // Numbers may touch in the source, as in "10-5". Once the minus is gone, "10.000" and
        // "0.000" would run together without this space.
        if (!blended.isEmpty())
            blended += u' ';
        blended +=
            QString::number(std::lerp(toNumber(start.captured()), toNumber(goals.next().captured()), part), 'f', 3);
        copied = start.capturedEnd();
    }
    return blended + from.sliced(copied);
}

QString valueAt(const QXmlStreamAttributes& animation, Milliseconds time)
{
    const QStringList values = animation.value(u"values"_s).toString().split(u';', Qt::SkipEmptyParts);
    const double duration = milliseconds(animation.value(u"dur"_s));
    // With nothing to move between, or no usable duration to divide by, the first value stands; it
    // is empty when there are no values.
    if (values.size() < 2 || duration <= 0)
        return values.value(0).trimmed();

    const double rounds = (static_cast<double>(time.count()) - milliseconds(animation.value(u"begin"_s))) / duration;
    // Rounding down keeps the phase from 0 up to 1 even before `begin`: at 0 ms, with a begin of
    // 1s and a dur of 4s, rounds is -0.25 and the phase 0.75.
    const double phase = rounds - std::floor(rounds);
    const QStringView mode = animation.value(u"calcMode"_s);
    const bool discrete = mode == u"discrete";
    const auto keyTimes = animation.value(u"keyTimes"_s).split(u';', Qt::SkipEmptyParts);
    const auto keyTime = [&](qsizetype key) {
        // Key times count only if there is one for each value. Otherwise three values fall at 0,
        // 0.5 and 1, or, when discrete, at 0, 1/3 and 2/3, so that the last one also gets its
        // share of the loop.
        return keyTimes.size() == values.size() ? toNumber(keyTimes[key])
                                                : double(key) / double(values.size() - (discrete ? 0 : 1));
    };

    qsizetype key = 0;
    while (key + 1 < values.size() && keyTime(key + 1) <= phase)
        ++key;
    // The last key is reached before the loop ends if its time is below 1; its value then holds
    // for the rest.
    if (discrete || key + 1 == values.size())
        return values[key].trimmed();
    const double part = (phase - keyTime(key)) / (keyTime(key + 1) - keyTime(key));
    // The spline easing is one fixed curve: a part of 0.25 becomes 0.156, and 0.5 stays 0.5.
    return blend(values[key].trimmed(), values[key + 1], mode == u"spline" ? part * part * (3 - 2 * part) : part);
}

void applyAnimation(const QXmlStreamReader& animation, Milliseconds time, QXmlStreamAttributes& parent)
{
    const QXmlStreamAttributes attributes = animation.attributes();
    QString name = attributes.value(u"attributeName"_s).toString();
    QString value = valueAt(attributes, time);
    if (animation.name() == u"animateTransform") {
        name = u"transform"_s;
        // Appending to what the parent has by now is what makes several transforms add up:
        // "translate(5)" becomes "translate(5) rotate(90)".
        value = u"%1 %2(%3)"_s.arg(parent.value(name), attributes.value(u"type"_s), value);
    }
    // The old attribute must go first, as an element with the same attribute twice is not
    // well-formed XML.
    parent.removeIf([&name](const QXmlStreamAttribute& attribute) { return attribute.qualifiedName() == name; });
    parent.append(name, value);
}

} // namespace

Milliseconds svgDuration(const QByteArray& svg)
{
    if (!svg.contains("<animate"))
        return 0ms;
    double longest = 0;
    for (QXmlStreamReader reader(svg); !reader.atEnd(); reader.readNext()) {
        if (isAnimation(reader))
            longest = std::max(longest, milliseconds(reader.attributes().value(u"dur"_s)));
    }
    return Milliseconds(std::max(0, toWhole(nearest(longest))));
}

QByteArray svgAt(const QByteArray& svg, Milliseconds time)
{
    if (!svg.contains("<animate"))
        return svg;
    QByteArray still;
    QXmlStreamWriter writer(&still);
    QXmlStreamReader reader(svg);
    // Prefixes and xmlns declarations then pass through as plain names and attributes, just as
    // they were written.
    reader.setNamespaceProcessing(false);

    // An element's attributes are held back until its animations, which come first among its children, are applied.
    QXmlStreamAttributes held;
    // Emptying `held` makes a second flush harmless. The writer takes attributes only right after
    // a start tag, so each branch flushes before it writes anything else.
    const auto flush = [&] { writer.writeAttributes(std::exchange(held, {})); };
    while (!reader.atEnd()) {
        reader.readNext();
        if (isAnimation(reader)) {
            applyAnimation(reader, time, held);
            // This also consumes the animation's end tag, which would otherwise close the parent
            // in the copy.
            reader.skipCurrentElement();
        } else if (reader.isStartElement()) {
            flush();
            writer.writeStartElement(reader.qualifiedName().toString());
            held = reader.attributes();
        } else if (reader.isEndElement()) {
            flush();
            writer.writeEndElement();
        } else if (reader.isCharacters() && !reader.isWhitespace()) {
            // Whitespace alone does not get here. If it flushed, the line break between a parent
            // and its first animation would send the attributes out too early.
            flush();
            writer.writeCharacters(reader.text().toString());
        }
    }
    return still;
}

} // namespace holdem
