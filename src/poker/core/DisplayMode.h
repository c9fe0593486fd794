#pragma once

namespace holdem {

/// Which kind of tables the lobby lists, and the player plays at. No control enters the last two.
enum class DisplayMode { Challenge, Private, Fast, Vip, Tournament, Shootout };

} // namespace holdem
