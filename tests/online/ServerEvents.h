#pragma once

#include <nlohmann/json.hpp>

#include "online/SocketHandler.h"

namespace commonwood {

/// The game hears an event as if its server had sent it.
inline void Hear(std::string_view event, const nlohmann::ordered_json& payload) {
  SocketHandler::Handle(event, payload);
}

}  // namespace commonwood
