#include "platform/scene/Stage.h"

#include "platform/core/Desktop.h"
#include "platform/scene/Theme.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineF>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace holdem {
namespace {

/// Raises a signal on each enabled node of a chain until a listener stops the event.
template <class Event>
void climb(const QList<QPointer<Node>>& chain, void (Node::*signal)(const Event&), const Event& event)
{
    for (const auto& node : chain) {
        if (node && node->isEnabled() && !event.stopped)
            emit(node->*signal)(event);
    }
}

std::chrono::milliseconds timeOf(const QInputEvent& event)
{
    return std::chrono::milliseconds(event.timestamp());
}

KeyEvent keyEventOf(const QKeyEvent& event)
{
    return {
        .key = event.key(), .modifiers = event.modifiers(), .text = event.text(), .autoRepeat = event.isAutoRepeat()};
}

/// The child indexes that lead from the top of the tree to a node; they order nodes as they are drawn.
std::vector<int> drawingOrder(const Node* node)
{
    std::vector<int> path;
    for (; node->parentNode(); node = node->parentNode())
        path.push_back(node->parentNode()->childIndex(node));
    std::ranges::reverse(path);
    return path;
}

void collectFocusable(Node& node, std::vector<Node*>& found)
{
    if (!node.isVisible())
        return;
    if (node.isFocusable())
        found.push_back(&node);
    for (Node* child : node.childNodes())
        collectFocusable(*child, found);
}

} // namespace

Stage::Stage() : root_(new Node), topLayer_(new Node)
{
    auto* scene = new QGraphicsScene(kRect, this);
    scene->setItemIndexMethod(QGraphicsScene::NoIndex);
    scene->setStickyFocus(true);
    scene->addItem(root_);
    setScene(scene);

    topLayer_->setZValue(1);
    scene->addItem(topLayer_);
    // Whatever reaches out of the stage, such as a running text on its way in or out, is cut at its edge: in a window
    // of another shape, nothing of it may show in the bars beside the stage.
    root_->setClip(kRect);
    topLayer_->setClip(kRect);

    setFrameShape(NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setTransformationAnchor(NoAnchor);
    setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform | QPainter::TextAntialiasing);
    setContextMenuPolicy(Qt::PreventContextMenu);
    setAcceptDrops(false);
    viewport()->setMouseTracking(true);
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    resize(kRect.size().toSize());
}

Stage::~Stage()
{
    // The nodes go first: some of them still talk to the stage as they end.
    delete root_;
    delete topLayer_;
}

double Stage::pixelScale() const
{
    return transform().m11() * devicePixelRatioF();
}

void Stage::setFocusNode(Node* node)
{
    if (focus_ == node)
        return;
    if (const QPointer<Node> before = std::exchange(focus_, node)) {
        before->disconnect(this);
        emit before->focusChanged(false);
    }
    if (!node || focus_ != node)
        return;
    const auto loseFocus = [this] { setFocusNode(nullptr); };
    connect(node, &Node::shownChanged, this, loseFocus);
    connect(node, &Node::enabledChanged, this, loseFocus);
    emit node->focusChanged(true);
}

bool Stage::isReachable(const Node& node) const
{
    if (!node.isShown() || !node.isEnabled())
        return false;
    if (topLayer_->holds(&node))
        return true;
    const Node* over = root_->nodeAt(node.mapToScene(node.bounds().center()));
    return !over || node.holds(over) || drawingOrder(over) < drawingOrder(&node);
}

Stage::Chain Stage::chainOf(Node* node)
{
    Chain chain;
    for (; node; node = node->parentNode())
        chain.append(node);
    return chain;
}

bool Stage::hostsWidget(const Chain& chain)
{
    return std::ranges::any_of(chain,
                               [](const Node* node) { return node && node->hostsWidget() && node->isEnabled(); });
}

Stage::Chain Stage::trackPointer(QPointF viewPosition)
{
    pointer_ = viewportTransform().inverted().map(viewPosition);
    Node* target = nullptr;
    if (kRect.contains(pointer_)) {
        target = topLayer_->nodeAt(pointer_);
        if (!target)
            target = root_->nodeAt(pointer_);
    }
    const Chain chain = chainOf(target ? target : root_);
    hover(chain);
    return chain;
}

void Stage::hover(const Chain& chain)
{
    const Chain before = std::exchange(hovered_, chain);
    for (const auto& node : before) {
        if (node && !chain.contains(node))
            emit node->pointerLeft();
    }
    for (auto node = chain.rbegin(); node != chain.rend(); ++node) {
        if (*node && (*node)->isEnabled() && !before.contains(*node))
            emit(*node)->pointerEntered();
    }
    const auto shaping = std::ranges::find_if(chain, [](const Node* node) { return node && node->cursor_; });
    const auto shape = shaping != chain.end() && (*shaping)->isEnabled() ? *(*shaping)->cursor_ : Qt::ArrowCursor;
    if (viewport()->cursor().shape() != shape)
        viewport()->setCursor(shape);
}

bool Stage::goesOn(const QMouseEvent& event, bool paired)
{
    // Judged here once, for every node, by the desktop's stamps rather than by when the program reads the events: a
    // program busy as the turn comes reads the second click late, and it is no less the second click for that. The
    // desktop pairs no third press, which goes on when it comes as soon and as near after the one before. The
    // difference is signed: a stamp before the last press's, as on an event that the program made itself, goes on.
    const std::optional<LastPress> last = std::exchange(lastPress_, LastPress{event.timestamp(), event.position()});
    if (!last)
        return false;
    const Desktop& desktop = Desktop::current();
    const bool soon = qint64(event.timestamp()) - qint64(last->time) < desktop.doubleClickInterval().count();
    return soon && (paired || QLineF(last->place, event.position()).length() <= desktop.doubleClickDistance());
}

void Stage::press(QMouseEvent* event, bool paired)
{
    emit aboutToPress(trackPointer(event->position()).first());
    const Chain chain = pressed_ = trackPointer(event->position());
    lastPressed_ = chain.first();

    focusVisible_ = false;
    const auto focusable =
        std::ranges::find_if(chain, [](const Node* node) { return node && node->isFocusable() && node->isEnabled(); });
    if (focusable != chain.end())
        setFocusNode(*focusable);

    widgetHasPointer_ = hostsWidget(chain);
    if (widgetHasPointer_ && paired)
        QGraphicsView::mouseDoubleClickEvent(event);
    else if (widgetHasPointer_)
        QGraphicsView::mousePressEvent(event);
    climb(chain, &Node::pressed,
          {.target = chain.first(), .stagePos = pointer_, .time = timeOf(*event), .repeat = pressRepeats_});
    event->accept();
}

void Stage::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    pressRepeats_ = goesOn(*event, false);
    press(event, false);
}

void Stage::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    // The desktop pairs clicks by a time that the user may have set longer than the program allows: a press later than
    // the program's interval is a click of its own, wherever it lands.
    pressRepeats_ = goesOn(*event, true);
    if (!pressRepeats_) {
        press(event, false);
        return;
    }
    // When the first click has put something else under the pointer, the second was not meant for that: it must not
    // tick the box that takes the place of Call, or join the table that lies under a form's button. It still counts
    // as the last press, from the moment it went down, and its release still comes, telling that it went on.
    if (trackPointer(event->position()).first() == lastPressed_)
        press(event, true);
}

void Stage::mouseMoveEvent(QMouseEvent* event)
{
    if (widgetHasPointer_)
        QGraphicsView::mouseMoveEvent(event);
    const Chain chain = trackPointer(event->position());
    if (const Chain held = pressed_; !held.isEmpty())
        climb(held, &Node::dragged, {.target = held.first(), .stagePos = pointer_});
    climb(chain, &Node::pointerMoved, {.target = chain.first(), .stagePos = pointer_});
}

void Stage::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    if (std::exchange(widgetHasPointer_, false))
        QGraphicsView::mouseReleaseEvent(event);

    const Chain chain = trackPointer(event->position());
    const Chain held = std::exchange(pressed_, {});
    Chain both = chain;
    both.removeIf([&held](const QPointer<Node>& node) { return !held.contains(node); });

    const auto time = timeOf(*event);
    const bool repeat = std::exchange(pressRepeats_, false);

    // A drag ends for everyone who saw it start, even for a node that was disabled meanwhile.
    for (const auto& node : held) {
        if (node)
            emit node->dragEnded({.target = held.first(), .stagePos = pointer_, .time = time, .repeat = repeat});
    }
    climb(chain, &Node::released, {.target = chain.first(), .stagePos = pointer_, .time = time, .repeat = repeat});
    climb(both, &Node::clicked, {.target = chain.first(), .stagePos = pointer_, .time = time, .repeat = repeat});
    trackPointer(event->position()); // the click may have changed what lies under the pointer
}

void Stage::wheelEvent(QWheelEvent* event)
{
    const Chain chain = trackPointer(event->position());
    if (hostsWidget(chain))
        QGraphicsView::wheelEvent(event);
    const double steps = event->angleDelta().y() / double(QWheelEvent::DefaultDeltasPerStep);
    if (steps != 0)
        climb(chain, &Node::wheeled, {.target = chain.first(), .stagePos = pointer_, .wheelSteps = steps});
}

Node* Stage::keyTarget()
{
    return focus_ && isReachable(*focus_) ? focus_.data() : root_;
}

void Stage::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Back) {
        emit backPressed();
        return;
    }
    const Chain chain = chainOf(keyTarget());
    if (hostsWidget(chain))
        QCoreApplication::sendEvent(scene(), event);
    climb(chain, &Node::keyPressed, keyEventOf(*event));
}

void Stage::keyReleaseEvent(QKeyEvent* event)
{
    const Chain chain = chainOf(keyTarget());
    if (hostsWidget(chain))
        QCoreApplication::sendEvent(scene(), event);
    if (!event->isAutoRepeat())
        climb(chain, &Node::keyReleased, keyEventOf(*event));
}

void Stage::inputMethodEvent(QInputMethodEvent* event)
{
    if (hostsWidget(chainOf(keyTarget())))
        QGraphicsView::inputMethodEvent(event);
}

bool Stage::event(QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Tab || key == Qt::Key_Backtab) {
            moveFocus(key == Qt::Key_Tab);
            return true;
        }
    }
    return QGraphicsView::event(event);
}

void Stage::moveFocus(bool forward)
{
    std::vector<Node*> ring;
    collectFocusable(*root_, ring);
    std::erase_if(ring, [this](const Node* node) { return !isReachable(*node); });
    if (ring.empty())
        return;
    // Nodes without an index follow those that have one.
    std::ranges::stable_sort(ring, {},
                             [](const Node* node) { return node->tabIndex() > 0 ? node->tabIndex() : INT_MAX; });
    if (!forward)
        std::ranges::reverse(ring);
    const auto current = std::ranges::find(ring, focus_.data());
    focusVisible_ = true;
    setFocusNode(current == ring.end() || current + 1 == ring.end() ? ring.front() : *(current + 1));
}

bool Stage::viewportEvent(QEvent* event)
{
    if (event->type() == QEvent::Leave) {
        hover({});
        emit pointerLeftWindow();
    }
    return QGraphicsView::viewportEvent(event);
}

void Stage::resizeEvent(QResizeEvent* event)
{
    const double scale = std::min(viewport()->width() / kRect.width(), viewport()->height() / kRect.height());
    setTransform(QTransform::fromScale(scale, scale));
    QGraphicsView::resizeEvent(event);
}

void Stage::drawBackground(QPainter* painter, const QRectF&)
{
    room_.draw(*painter, kRect, {}, [](const QRectF& area, double scale) {
        QImage room = PixelCache::paintImage(area, scale, [](QPainter& into) {
            QRadialGradient light(QPointF(0.5, 0.45), 0.72);
            light.setCoordinateMode(QGradient::ObjectMode);
            light.setStops({{0, theme::kRoomCentre}, {1, theme::kRoomEdge}});
            into.fillRect(kRect.adjusted(-1, -1, 1, 1), light);
        });
        return std::move(room).convertToFormat(QImage::Format_RGB32);
    });
}

void Stage::drawForeground(QPainter* painter, const QRectF& exposed)
{
    // The bars beside a stage that does not fill the window, which nothing else paints.
    const QTransform toView = viewportTransform();
    const QRegion bars = QRegion(toView.mapRect(exposed).toAlignedRect()) - toView.mapRect(kRect).toRect();
    painter->save();
    painter->setWorldTransform({});
    for (const QRect& bar : bars)
        painter->fillRect(bar, theme::kRoomEdge);
    painter->restore();
}

} // namespace holdem
