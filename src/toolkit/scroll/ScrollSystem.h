#pragma once

#include "toolkit/scroll/ScrBar.h"

namespace holdem {

/// A window of fixed size onto a larger node, which it moves in whole units under bars that stand outside the window.
/// It does not watch the content: whoever changes its size calls `updater`.
class ScrollSystem : public Node {
public:
    struct Options {
        int padX = 0; ///< between the window and the vertical bar
        int padY = 0;
        bool vertical = true;
        bool horizontal = true;
        int unitLine = 10; ///< the step of an arrow
        int unitPage = 40; ///< the step of the track
    };

    ScrollSystem(std::unique_ptr<Node> contents, int width, int height, const Options& options,
                 ScrollSkin skin = ScrollSkin::themed());

    /// Jumps to the end in the directions that are true, and brings the bars' activity up to date.
    void updater(bool vertical = true, bool horizontal = true);
    void checkContentSize();

    // A positive delta moves towards the start.
    void moveRequestV(int delta) { move(Qt::Vertical, delta); }
    void moveRequestH(int delta) { move(Qt::Horizontal, delta); }
    void vSlideContent(double fraction) { slide(Qt::Vertical, fraction); }
    void hSlideContent(double fraction) { slide(Qt::Horizontal, fraction); }
    double getVertHandlePlace() const { return barV_ ? barV_->handlePlace() : 0; }
    double getHorzHandlePlace() const { return barH_ ? barH_->handlePlace() : 0; }

    Node* contents() const { return contents_; }
    /// Null when that bar was not asked for.
    ScrBar* barV() const { return barV_; }
    ScrBar* barH() const { return barH_; }

private:
    ScrBar* bar(Qt::Orientation direction) const { return direction == Qt::Vertical ? barV_ : barH_; }
    /// How much longer the content is than the window; negative when it is shorter.
    double excess(Qt::Orientation direction) const;
    void setPosition(Qt::Orientation direction, double position);
    void listenTo(Qt::Orientation direction, const Options& options);
    void move(Qt::Orientation direction, int delta);
    void slide(Qt::Orientation direction, double fraction);
    void jumpToEnd(Qt::Orientation direction);

    QSizeF size_;
    Node* contents_;
    ScrBar* barV_ = nullptr;
    ScrBar* barH_ = nullptr;
};

} // namespace holdem
