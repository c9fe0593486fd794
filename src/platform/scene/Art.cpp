/*
 * Draws an SVG, still or animated, as a scene node. Changes of drawing, place, colour or time go
 * through `redraw`, which hands `refresh` the rectangle and a key for the look; `render` paints
 * the frame at `time_`. A timer moves `time_` on only while the art plays and is shown.
 */
#include "platform/scene/Art.h"

#include "platform/core/Assets.h"
#include "platform/core/Log.h"
#include "platform/scene/SvgAnimation.h"

#include <QFile>
#include <QHash>
#include <QSvgRenderer>

namespace holdem {
namespace {

constexpr Milliseconds kAnimationStep{40};
/// The frames of larger drawings are not shared: they would push everything else out of the pixmap cache.
constexpr double kLargestSharedFrame = 100 * 100;

QByteArray readArt(const QString& name)
{
    // For `a/b`, module `a` is mounted before `:/art/a/b.svg` is opened.
    Assets::current().mountModule(name.section(u'/', 0, 0));
    QFile file(u":/art/"_s + name + u".svg"_s);
    if (!file.open(QIODevice::ReadOnly)) {
        qCCritical(logAssets) << "no art is named" << name;
        return {};
    }
    return file.readAll();
}

/// The drawing's place and size; empty when it is no drawing that may be shown.
QRectF viewBoxOf(const QByteArray& svg, size_t identity)
{
    // Refusals are remembered too, as empty boxes, so the same bytes are examined once per run.
    static QHash<size_t, QRectF> known;
    if (!known.contains(identity)) {
        // The renderer would read an `image` from the disk, and unpack a compressed file without any bound.
        const bool plain = svg.trimmed().startsWith('<') && !svg.contains('\0') && !svg.contains("image") &&
                           !svg.contains("<!ENTITY") && !svg.contains("xml-stylesheet");
        known.insert(identity, plain ? QSvgRenderer(svgAt(svg, 0ms)).viewBoxF() : QRectF());
    }
    return known.value(identity);
}

} // namespace

Art::Art(const QString& name)
{
    setArt(name);
}

void Art::setArt(const QString& name)
{
    setSvg(readArt(name));
}

bool Art::setSvg(const QByteArray& svg)
{
    identity_ = qHash(svg);
    rect_ = viewBoxOf(svg, identity_);
    svg_ = rect_.isEmpty() ? QByteArray() : svg;
    duration_ = svgDuration(svg_);
    // Rewinds before playing, as the old `time_` may lie beyond the new duration.
    stopAt(0ms);
    play();
    return !svg_.isEmpty();
}

// Holds until the next `setSvg`, which restores the drawing's own box.
void Art::setRect(const QRectF& rect)
{
    rect_ = rect;
    redraw();
}

void Art::setColor(const QColor& color)
{
    color_ = color;
    redraw();
}

void Art::play()
{
    playing_ = duration_ > 0ms;
    // Connected once, however often `play` is called; still drawings need no connection.
    if (playing_ && !whenShown_)
        whenShown_ = connect(this, &Node::shownChanged, this, &Art::updateTimer);
    updateTimer();
}

void Art::stopAt(Milliseconds time)
{
    playing_ = false;
    time_ = time;
    updateTimer();
    redraw();
}

void Art::updateTimer()
{
    if (!playing_ || !isShown()) {
        timer_.stop();
    } else if (!timer_.isRunning()) {
        timer_.startRepeating(kAnimationStep, [this] {
            // Wraps round: with a duration of 100 ms, 80 is followed by 20. `play` has ruled out a
            // zero duration.
            time_ = (time_ + kAnimationStep) % duration_;
            redraw();
        });
    }
}

void Art::redraw()
{
    // Still drawings get a key at any size; an animated one of 200 by 100 exceeds the limit and
    // gets an empty key.
    const bool shared = duration_ == 0ms || rect_.width() * rect_.height() <= kLargestSharedFrame;
    const size_t look =
        qHashMulti(identity_, color_.rgba(), time_.count(), rect_.x(), rect_.y(), rect_.width(), rect_.height());
    refresh(rect_, shared ? u"art"_s + QString::number(look) : QString());
}

void Art::render(QPainter& painter)
{
    if (svg_.isEmpty())
        return;
    QByteArray still = svgAt(svg_, time_);
    if (color_.isValid())
        still.replace("currentColor", color_.name().toLatin1());
    QSvgRenderer(still).render(&painter, rect_);
}

} // namespace holdem
