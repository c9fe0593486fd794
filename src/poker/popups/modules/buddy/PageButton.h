#pragma once

#include "platform/controls/Control.h"

namespace holdem {

/// An arrow that pages a list. An inactive one is pale, and reports nothing.
class PageButton : public Control {
public:
    static constexpr QSizeF kSize{44, 16};

    PageButton(bool up, QPointF position);

    void setActive(bool active);

protected:
    void restyle() override;

private:
    Node* tinter_ = nullptr;
};

} // namespace holdem
