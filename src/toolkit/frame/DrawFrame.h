#pragma once

#include "platform/scene/Node.h"

namespace holdem {

class Box;
class Button;
class TextBox;

/// A dark frame with a title strip around a content area, whose top left corner is the origin.
class DrawFrame : public Node {
public:
    DrawFrame(double width, double height, bool withContentArea = true, bool withCloseButton = true);

    // Each call adds a text.
    void renderTitle(const QString& text) { addTitle(text, 0); }
    /// Leaves room for a badge on the left.
    void renderQLiveTitle(const QString& text) { addTitle(text, 16); }

    Node* const bgCont;
    Box* cont = nullptr;         ///< The white ground.
    Button* closer = nullptr;    ///< The frame does not listen to it.
    TextBox* titleBox = nullptr; ///< The newest title.

private:
    void addTitle(const QString& text, double x);
};

} // namespace holdem
