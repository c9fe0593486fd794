#pragma once

#include "platform/smartfox/Codec.h"

#include <optional>

namespace holdem {

struct Request;

/// The extension that serves nearly every request.
inline constexpr const char* kGameExtension = "txh_ext";

/// The extension call that a request stands for, with the connection key where the command takes one.
/// Nothing for a request that is no extension call.
std::optional<smartfox::ExtensionRequest> encodeRequest(const Request& request, const QString& key);

} // namespace holdem
