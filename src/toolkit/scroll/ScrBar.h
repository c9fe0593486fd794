#pragma once

#include "toolkit/scroll/ScrollSkin.h"

namespace holdem {

/// A scroll bar put together from two arrows, a track and a handle of fixed size. While it is active it reports what
/// the user asks for; the scroller that owns it moves the content.
class ScrBar : public Node {
    Q_OBJECT

public:
    /// Puts the handle at a place from 0, the start, to 1, the end.
    void updateHandle(double fraction);
    double handlePlace() const;

    /// An inactive bar is half transparent and has no handle.
    void setActivity(bool active);
    bool isActive() const { return active_; }

    bool isDragging() const { return dragging_; }
    void endDrag() { dragging_ = false; }

signals:
    // `direction` is -1 towards the start and 1 towards the end.
    void lineRequested(int direction);
    void pageRequested(int direction);
    void handleDragged(double fraction);

protected:
    ScrBar(Qt::Orientation orientation, int length, std::unique_ptr<Node> firstArrow, std::unique_ptr<Node> lastArrow,
           std::unique_ptr<Node> track, std::unique_ptr<Node> handle);

private:
    double along(QPointF point) const { return vertical_ ? point.y() : point.x(); }
    double lengthOf(const Node& piece) const { return along({piece.width(), piece.height()}); }
    void moveTo(Node& piece, double position) const;
    void clickTrack(const PointerEvent& event);
    void dragHandle(const PointerEvent& event);

    bool vertical_;
    Node* handle_ = nullptr;
    double trackStart_ = 0;
    double travel_ = 0;
    bool active_ = false;
    bool dragging_ = false;
};

class ScrBarV : public ScrBar {
public:
    /// Takes the vertical pieces out of `skin`.
    ScrBarV(int length, ScrollSkin& skin);
};

class ScrBarH : public ScrBar {
public:
    /// Takes the horizontal pieces out of `skin`.
    ScrBarH(int length, ScrollSkin& skin);
};

} // namespace holdem
