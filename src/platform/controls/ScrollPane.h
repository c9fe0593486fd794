#pragma once

#include "platform/controls/ScrollBar.h"

namespace holdem {

/// A window onto something taller than itself, moved by the wheel and by a bar that lies inside its right edge.
class ScrollView : public Node {
public:
    void setRect(const QRectF& rect);
    QSizeF size() const { return contentRect().size(); }

    /// How far the content has been moved up.
    double scrollPosition() const { return bar_->value(); }
    double maxScrollPosition() const { return bar_->maximum(); }
    void setScrollPosition(double position);
    ScrollBar& scrollBar() const { return *bar_; }

protected:
    explicit ScrollView(const QRectF& rect);

    Node& scrolledNode() const { return *scrolled_; }
    void setContentHeight(double height);
    void setWheelStep(double step) { wheelStep_ = step; }
    /// Called when another part of the content has come into view.
    virtual void viewChanged() {}

private:
    Node* window_;
    Node* scrolled_;
    ScrollBar* bar_;
    double contentHeight_ = 0;
    double wheelStep_ = 48;
};

/// Scrolls any nodes. Add them to `content()`, and call `refresh` whenever its height has changed.
class ScrollPane : public ScrollView {
public:
    explicit ScrollPane(const QRectF& rect) : ScrollView(rect) {}

    Node& content() const { return scrolledNode(); }
    void refresh() { setContentHeight(content().bounds().bottom()); }
};

} // namespace holdem
