#pragma once

#include "toolkit/scroll/ScrollSkin.h"

namespace holdem {

/// The bars of the lists around the chat: the theme's vertical pieces, and plain dark ones across.
ScrollSkin chatScrollSkin();

} // namespace holdem
