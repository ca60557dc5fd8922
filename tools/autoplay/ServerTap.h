#pragma once

#include <map>
#include <nlohmann/json.hpp>

#include "Prelude.h"

namespace autoplay {

/// Stands between the socket client and the game's handlers of match events. It keeps the records that come
/// by, and can play a bad network.
class ServerTap : public engine::Component {
 public:
  ServerTap(bool unreliable, std::uint64_t seed) : unreliable(unreliable), chance(seed) {}

  /// JSON texts by version.
  std::map<int, std::string> records;

  void Start() override;

 private:
  void Hear(const char* event, const nlohmann::ordered_json& payload);
  engine::Routine Deliver(const char* event, nlohmann::ordered_json payload, float delay);

  bool unreliable;
  engine::Random chance;
};

}  // namespace autoplay
