#pragma once

#include "toolkit/text/HtmlTextBox.h"

namespace holdem {

/// An icon with a black label, which is markup, to the right of it.
class IconAndText : public Node {
public:
    /// The size indexes 0, 1 and 2 stand for labels of size 11, 12 and 14.
    IconAndText(std::unique_ptr<Node> icon, const QString& text, int sizeIndex);

    void updateText(const QString& text) { label_->updateText(text); }
    void setIcon(std::unique_ptr<Node> icon);

private:
    Node* icon_ = nullptr;
    HtmlTextBox* label_;
};

} // namespace holdem
