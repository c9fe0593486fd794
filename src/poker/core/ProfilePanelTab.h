#pragma once

namespace holdem {

/// The tabs of the profile popup, in the order of their numbers.
enum class ProfilePanelTab { ITEMS, OVERVIEW, ACHIEVEMENTS, COLLECTIONS };

} // namespace holdem
