#pragma once

#include "platform/scene/Node.h"

namespace holdem {

class Shape;
class Text;

/// The start of the server's notice. While the line is held down, a tooltip above it shows the whole text.
class NoticeLine : public Node {
public:
    NoticeLine();

    /// The line hides while there is no notice.
    void setNotice(const QString& notice);

private:
    Text* remark_;
    Node* over_;
    Shape* markbg_;
    Text* markText_;
};

} // namespace holdem
