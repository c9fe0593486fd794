#pragma once

#include "platform/scene/Text.h"
#include "toolkit/scroll/ScrBar.h"

namespace holdem {

/// Scrolls a wrapped text by whole lines under a vertical bar.
///
/// It does not watch the text. The owner answers `Text::scrolled` with `vAdjustHandle` and `updater`, and leaves the
/// handle alone while `bMouseDown()`.
class TextScrollSystem : public Node {
public:
    struct Options {
        int padX = 0;      ///< between the text and the bar
        int unitPage = 10; ///< lines to a click on the track
        int unitLine = 1;  ///< lines to a click on an arrow
    };

    /// `contents` brings its own wrapping box; `width` and `height` are what shows of it.
    TextScrollSystem(std::unique_ptr<Text> contents, int width, int height, const Options& options,
                     ScrollSkin skin = ScrollSkin::themed());

    /// Positive is towards later lines.
    void moveRequestV(int lines);
    /// Brings the bar's activity up to date, after scrolling to the end if asked. It does not move the handle.
    void updater(bool toEnd = false);
    void checkContentSize();
    /// Puts the handle at the end, or where the text stands.
    void vAdjustHandle(bool atEnd);
    double getVertHandlePlace() const { return barV_->handlePlace(); }
    void vSlideContent(double place);
    /// True while the scroller itself moves the text, and while the handle is held.
    bool bMouseDown() const { return moving_ || barV_->isDragging(); }

    Text* contents() const { return contents_; }
    ScrBar* barV() const { return barV_; }

private:
    Text* contents_;
    ScrBar* barV_;
    bool moving_ = false;
};

} // namespace holdem
