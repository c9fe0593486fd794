#pragma once

#include "platform/scene/Node.h"

namespace holdem {

class TextBox;

/// The bar above a list that can be folded: a triangle, a title and a count. It does not listen to its own clicks; its
/// owner calls `expand` while `bActive` holds, and lays the list out by `bExpanded`.
class CollapseHeader : public Node {
public:
    static constexpr int kNoCount = -1;

    CollapseHeader(QString title, int count);

    /// `kNoCount` makes the header inactive. Any other count opens it, unless the user has closed it.
    void setQty(int count);
    /// Opens a closed header, and closes an open one.
    void expand();
    /// Closes the header and switches it off, or on again. Its triangle does not come back.
    void disableHeader(bool disabled);

    QString sTitle;
    int nQty = 0;
    bool bActive = true;
    bool bExpanded = true;
    bool headerPressed = false; ///< The owner sets it once the user has pressed the header.
    TextBox* tb;
    Node* triCont;

private:
    void setActive(bool active);
    void snapTo(bool open);
    void showTitle(bool withCount);

    bool disabled_ = false;
};

} // namespace holdem
