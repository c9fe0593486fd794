/*
 * Turns paths, texts and stage points into mouse, wheel and key events for the stage's window, and
 * reads the node tree back as texts, boxes and pictures. Lookups rest on `walk`, whose drawing
 * order makes a later match the upper one. Plain clicks go through Qt Test, while timed ones take
 * their stamps from `stampNow`; both share the library's last mouse timestamp. Apart from bare
 * moves, input ends in `settle`, so the next step meets a program at rest.
 */
#include "support/Driver.h"

#include "platform/net/Http.h"
#include "support/Environment.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QJsonArray>
#include <QKeySequence>
#include <QTest>
#include <QThread>
#include <QWindow>

#include <gtest/gtest.h>

namespace holdem {
namespace {

/// How long a web request may take in real time before it counts as one that is never answered.
constexpr Milliseconds kPatience = 1500ms;

/// Calls `visit` for each node that can be seen, in drawing order, with the part of the stage it may draw on.
void walk(Node& node, QRectF window, const std::function<void(Node&, const QRectF&)>& visit)
{
    if (!node.isVisible())
        return;
    visit(node, window);
    // The window narrows only after the node's own visit, because the flag clips children and not
    // the node itself. A child reaching from 80 to 150 in a box of 0 to 100 is seen from 80 to
    // 100.
    if (node.flags() & QGraphicsItem::ItemClipsChildrenToShape)
        window &= node.mapRectToScene(node.shape().boundingRect());
    for (Node* child : node.childNodes())
        walk(*child, window, visit);
}

void walk(const Stage& stage, const std::function<void(Node&, const QRectF&)>& visit)
{
    walk(stage.root(), Stage::kRect, visit);
    walk(stage.topLayer(), Stage::kRect, visit);
}

/// The texts on the screen that lie below `top` (all, when it is null), with their boxes in stage units.
QList<ShownText> textsOn(const Stage& stage, const Node* top)
{
    QList<ShownText> found;
    walk(stage, [&](const Node& node, const QRectF& window) {
        if (node.effectiveOpacity() <= 0 || (top && !top->holds(&node)))
            return;
        for (const auto& [text, rect] : node.shownTexts()) {
            // Text clipped away entirely is dropped. Of a partly clipped one the visible rest is
            // kept, so the centre that `clickText` uses lies inside the window.
            if (const QRectF seen = node.mapRectToScene(rect) & window; !text.isEmpty() && !seen.isEmpty())
                found.append({text, seen});
        }
    });
    return found;
}

// The last name must be the node's own; the others are used up while climbing, and ancestors that
// do not match are passed over. "panel.ok" fits an "ok" inside a "box" inside a "panel".
bool matches(const Node* node, QStringList names)
{
    if (node->objectName() != names.takeLast())
        return false;
    while ((node = node->parentNode()) && !names.isEmpty()) {
        if (node->objectName() == names.last())
            names.removeLast();
    }
    return names.isEmpty();
}

// Neither clipping nor opacity is considered here, so a text may stand in the tree and yet be
// missing from `texts`.
QJsonObject describe(const Node& node)
{
    const QRect box = node.mapRectToScene(node.bounds()).toRect();
    QJsonObject description{{"name", node.objectName()},
                            {"box", QJsonArray{box.x(), box.y(), box.width(), box.height()}}};
    QJsonArray texts;
    for (const ShownText& shown : node.shownTexts())
        texts.append(shown.text);
    QJsonArray children;
    for (const Node* child : node.childNodes()) {
        if (child->isVisible())
            children.append(describe(*child));
    }
    if (!texts.isEmpty())
        description.insert("texts", texts);
    if (!children.isEmpty())
        description.insert("children", children);
    return description;
}

} // namespace

// The default handler records a failure without ending the test, so a test that must stop there
// has to look at the returned value.
Driver::Driver(Stage& stage, double scale)
    : onFailure([](const QString& reason) { ADD_FAILURE() << reason.toStdString(); }), stage_(stage)
{
    stage_.show();
    stage_.activateWindow();
    setScale(scale);
}

Node* Driver::findNode(const QString& path) const
{
    const QStringList names = path.split(u'.');
    Node* found = nullptr;
    walk(stage_, [&](Node& node, const QRectF&) {
        // Each match replaces the one before, which leaves the topmost.
        if (matches(&node, names))
            found = &node;
    });
    return found;
}

QStringList Driver::texts(const QString& path) const
{
    const Node* top = path.isEmpty() ? nullptr : findNode(path);
    QStringList texts;
    // A path that finds nothing has to give an empty list: passing its null node on would ask for
    // the texts of the whole screen.
    if (top || path.isEmpty()) {
        for (const ShownText& shown : textsOn(stage_, top))
            texts.append(shown.text);
    }
    return texts;
}

bool Driver::sees(const QString& text) const
{
    return !texts().filter(text).isEmpty();
}

QJsonObject Driver::tree() const
{
    return {{"name", "stage"}, {"children", QJsonArray{describe(stage_.root()), describe(stage_.topLayer())}}};
}

QRectF Driver::boxOf(const QString& path) const
{
    if (const Node* node = findNode(path))
        return node->mapRectToScene(node->bounds());
    fail(u"nothing named \"%1\" is shown"_s.arg(path));
    return {};
}

std::optional<QPointF> Driver::pointOn(const QString& path)
{
    if (const Node* node = findNode(path))
        return node->mapToScene(node->bounds().center());
    fail(u"nothing named \"%1\" is shown"_s.arg(path));
    return std::nullopt;
}

bool Driver::click(const QString& path)
{
    const auto point = pointOn(path);
    if (point)
        clickAt(*point);
    return point.has_value();
}

bool Driver::clickText(const QString& text)
{
    std::optional<ShownText> best;
    for (const ShownText& shown : textsOn(stage_, nullptr)) {
        // An exact match always replaces the best so far, a partial one only while no exact one is
        // held. For "Call" among "Call 20", "Call" and "Call any", the second wins.
        if (shown.text == text || (shown.text.contains(text) && !(best && best->text == text)))
            best = shown;
    }
    if (!best)
        return fail(u"no text \"%1\" among: %2"_s.arg(text, texts().join(u" | ")));
    clickAt(best->rect.center());
    return true;
}

void Driver::clickAt(QPointF point)
{
    press(point);
    release(point);
}

void Driver::doubleClickAt(QPointF point)
{
    clickAt(point);
    const QPointF place = toWindow(point);
    // The double-click event stands in for the second press, as Qt delivers it: press, release,
    // double click, release.
    for (const auto type : {QEvent::MouseButtonDblClick, QEvent::MouseButtonRelease}) {
        const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent event(type, place, stage_.mapToGlobal(place), Qt::LeftButton, held, {});
        QCoreApplication::sendEvent(stage_.viewport(), &event);
    }
    settle();
}

int Driver::stampNow(Milliseconds readLate, bool release)
{
    // The desktop pairs clicks by the times of their events, which the test library spaces so that its clicks never
    // pair: these follow the program's clock instead.
    const Milliseconds now = Clock::current().now() - readLate;
    // This is the earliest stamp allowed: one past the last event for a press, the same for a
    // release.
    int stamp = QTest::lastMouseTimestamp + (release ? 0 : 1);
    // Program time since the last timed event is added to that event's stamp. After stamp 50 at
    // 1000 ms, a press at 1300 ms gets 350, or 250 when read 100 ms late.
    if (lastTimedClick_)
        stamp = std::max(stamp, lastTimedClick_->second + static_cast<int>((now - lastTimedClick_->first).count()));
    lastTimedClick_ = {now, stamp};
    // Handing the stamp back to Qt Test keeps plain clicks that follow later than this one.
    QTest::lastMouseTimestamp = stamp;
    return stamp;
}

void Driver::clickNowAt(QPointF point, Milliseconds readLate)
{
    // Only the press is stamped early; the release takes the present time.
    pressNowAt(point, readLate);
    releaseNowAt(point);
}

void Driver::pressNowAt(QPointF point, Milliseconds readLate)
{
    const int stamp = stampNow(readLate);
    QWindow* window = stage_.windowHandle();
    const QPoint place = toWindow(point);
    const QPointF global = window->mapToGlobal(place);
    // These events enter at the window level, where Qt itself decides from stamp and place whether
    // the press completes a double click. The move goes first so that the pointer is already
    // there.
    qt_handleMouseEvent(window, place, global, Qt::NoButton, Qt::NoButton, QEvent::MouseMove, {}, stamp);
    qt_handleMouseEvent(window, place, global, Qt::LeftButton, Qt::LeftButton, QEvent::MouseButtonPress, {}, stamp);
    settle();
}

void Driver::releaseNowAt(QPointF point)
{
    const int stamp = stampNow(0ms, true);
    QWindow* window = stage_.windowHandle();
    const QPoint place = toWindow(point);
    qt_handleMouseEvent(window, place, window->mapToGlobal(place), Qt::NoButton, Qt::LeftButton,
                        QEvent::MouseButtonRelease, {}, stamp);
    settle();
}

void Driver::pairedClickNowAt(QPointF point)
{
    const int stamp = stampNow(0ms);
    moveTo(point);
    const QPointF place = toWindow(point);
    // The double click is built by hand, so Qt does not compare its place with that of the click
    // before.
    for (const auto type : {QEvent::MouseButtonDblClick, QEvent::MouseButtonRelease}) {
        const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent event(type, place, stage_.mapToGlobal(place), Qt::LeftButton, held, {});
        event.setTimestamp(stamp);
        QCoreApplication::sendEvent(stage_.viewport(), &event);
        settle();
    }
}

bool Driver::hover(const QString& path)
{
    const auto point = pointOn(path);
    if (point)
        moveTo(*point);
    return point.has_value();
}

void Driver::moveTo(QPointF point)
{
    QTest::mouseMove(stage_.windowHandle(), toWindow(point));
}

void Driver::press(QPointF point)
{
    moveTo(point);
    QTest::mousePress(stage_.windowHandle(), Qt::LeftButton, {}, toWindow(point));
    settle();
}

void Driver::release(QPointF point)
{
    QTest::mouseRelease(stage_.windowHandle(), Qt::LeftButton, {}, toWindow(point));
    settle();
}

void Driver::drag(QPointF from, QPointF to)
{
    press(from);
    // The stop halfway gives a handler that only starts dragging on the first move a second one to
    // follow.
    moveTo((from + to) / 2);
    moveTo(to);
    release(to);
}

void Driver::wheel(QPointF point, int steps)
{
    moveTo(point);
    QWheelEvent event(toWindow(point), stage_.mapToGlobal(toWindow(point)), {},
                      {0, steps * QWheelEvent::DefaultDeltasPerStep}, Qt::NoButton, {}, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(stage_.viewport(), &event);
    settle();
}

void Driver::type(const QString& text)
{
    for (const char32_t character : text.toUcs4()) {
        // Qt numbers letter keys by their capitals, so "a" is sent as Key_A with the text "a". A
        // line break becomes the Return key.
        const auto code = character == U'\n' ? Qt::Key_Return : static_cast<Qt::Key>(QChar::toUpper(character));
        QTest::sendKeyEvent(QTest::Click, stage_.windowHandle(), code, QString::fromUcs4(&character, 1), {});
    }
    settle();
}

bool Driver::key(const QString& name)
{
    const QKeySequence sequence = QKeySequence::fromString(name);
    // A sequence of several chords, such as "Ctrl+K, Ctrl+C", is refused as well as an unknown
    // name.
    if (sequence.count() != 1 || sequence[0].key() == Qt::Key_unknown)
        return fail(u"no key is named \"%1\""_s.arg(name));
    const Qt::KeyboardModifiers modifiers = sequence[0].keyboardModifiers();
    // Qt reports Shift+Tab as a key of its own, and focus handling expects that one.
    const Qt::Key code =
        sequence[0].key() == Qt::Key_Tab && modifiers == Qt::ShiftModifier ? Qt::Key_Backtab : sequence[0].key();
    // Named keys such as Return lie above the tilde and carry no text, nor do Ctrl chords. Letters
    // carry lower-case text.
    const bool printable = code <= Qt::Key_AsciiTilde && !(modifiers & Qt::ControlModifier);
    QTest::sendKeyEvent(QTest::Click, stage_.windowHandle(), code,
                        printable ? QString(QChar(code).toLower()) : QString(), modifiers);
    settle();
    return true;
}

bool Driver::fill(const QString& path, const QString& text)
{
    if (!click(path))
        return false;
    // The click has to give the input the focus first, since these keys go to whatever holds it.
    key(u"Ctrl+A"_s);
    key(u"Backspace"_s);
    type(text);
    return true;
}

void Driver::settle()
{
    // Sockets on this machine deliver at once, but web requests pass through another thread.
    const Http& http = Http::current();
    const QDeadlineTimer deadline(kPatience);
    // Requests that outlasted an earlier wait are not waited for again. If one is never answered,
    // the first call spends the full patience on it, and later calls wait only when more than one
    // is in flight.
    for (drainEvents(); http.requestsInFlight() > unansweredRequests_ && !deadline.hasExpired(); drainEvents())
        QThread::usleep(100);
    unansweredRequests_ = http.requestsInFlight();
}

void Driver::advance(Milliseconds span)
{
    // Only what is on the screen at the end matters, so the frames on the way are not painted.
    const bool painting = span > 100ms && stage_.viewport()->updatesEnabled();
    if (painting)
        stage_.viewport()->setUpdatesEnabled(false);
    Clock& clock = Clock::current();
    for (settle(); span > 0ms; settle()) {
        // Each step ends at the next timer, so handlers run at their own time and timers they
        // start are counted. With 50 ms to go and a timer due in 20, the steps are 20 and then at
        // most 30. The minimum of 1 ms keeps a timer that is already due from stalling the loop.
        const Milliseconds step = std::min(span, std::max(clock.untilNextTimer().value_or(span), 1ms));
        clock.advance(step);
        span -= step;
    }
    if (painting) {
        stage_.viewport()->setUpdatesEnabled(true);
        settle();
    }
}

bool Driver::waitFor(const std::function<bool()>& done, Milliseconds limit)
{
    constexpr Milliseconds kStep = 20ms;
    Clock& clock = Clock::current();
    const Milliseconds end = clock.now() + limit;
    // The frozen clock runs far ahead of the machine: bytes that a socket has not yet brought in are given time of
    // their own, without moving the clock past the limit.
    const bool frozen = clock.mode() == Clock::Mode::Frozen;
    const QDeadlineTimer patience(kPatience);
    const bool painting = stage_.viewport()->updatesEnabled();
    stage_.viewport()->setUpdatesEnabled(false);
    // A frozen clock is moved in steps of 20 ms up to the limit; after that the loop only sleeps
    // in real time until the patience, counted from the start, runs out. A running clock is simply
    // waited for.
    for (settle(); !done() && (clock.now() < end || (frozen && !patience.hasExpired()));) {
        if (frozen && clock.now() < end) {
            advance(kStep);
        } else {
            QThread::msleep(2);
            settle();
        }
    }
    stage_.viewport()->setUpdatesEnabled(painting);
    settle();
    // The condition is asked afresh, because the last `settle` may have changed it.
    return done();
}

bool Driver::waitForText(const QString& text, Milliseconds limit)
{
    return waitFor([&] { return sees(text); }, limit);
}

void Driver::setScale(double scale)
{
    stage_.resize((Stage::kRect.size() * scale).toSize());
    settle();
}

QImage Driver::picture() const
{
    return stage_.grab().toImage();
}

bool Driver::shot(const QString& file)
{
    return picture().save(file, "PNG") || fail(u"cannot write \"%1\""_s.arg(file));
}

void Driver::keepShot(const QString& name)
{
    const QString folder = qEnvironmentVariable("HOLDEM_SHOTS");
    if (folder.isEmpty())
        return;
    const double scale = stage_.transform().m11();
    // Small windows are enlarged for the picture and put back afterwards: a scale of 1 is shot at
    // 1.5, a scale of 2 stays as it is.
    setScale(std::max(scale, 1.5));
    shot(QDir(folder).filePath(name + u".png"_s));
    setScale(scale);
}

QPoint Driver::toWindow(QPointF point) const
{
    // Qt Test reads the null point as the middle of the window.
    const QPoint mapped = stage_.mapFromScene(point);
    // The stage's top left corner maps to the null point, so it is moved down by one pixel.
    return mapped.isNull() ? QPoint(0, 1) : mapped;
}

// The result is always false, which lets callers report and return in one statement.
bool Driver::fail(const QString& reason) const
{
    onFailure(reason);
    return false;
}

} // namespace holdem
