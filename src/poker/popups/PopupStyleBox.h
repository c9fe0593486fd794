#pragma once

#include "platform/scene/Theme.h"

namespace holdem {

/// The type that the popup view hands to every module, for its texts and inputs.
struct PopupStyleBox {
    TextStyle font1 = theme::kBody;
    TextStyle input1 = theme::kBody.sized(12).weighted(QFont::Bold); ///< Passwords and other single answers.
    TextStyle input2 = theme::kBody.sized(14);                       ///< Names and figures.
    TextStyle input3 = theme::kAmount;                               ///< The amount that a form is about.
};

} // namespace holdem
