#pragma once

#include "platform/core/Settings.h"

#include <optional>

namespace holdem {

/// Reads the options and the settings file into `settings`; it needs no display. Returns the exit code when the
/// program should end instead of starting: after `--help` or `--version`, or after one line about what is wrong.
std::optional<int> readCommandLine(int argc, char** argv, Settings& settings);

} // namespace holdem
