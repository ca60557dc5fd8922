#pragma once

#include <deque>
#include <map>
#include <nlohmann/json.hpp>

#include "Prelude.h"

namespace autoplay {

/// Stands between the socket client and the game's handlers of match events. It keeps the records that come
/// by, and can play a bad network.
class ServerTap : public engine::Component {
 public:
  /// With `stale`, once the server names another owner, the announcements that named the one before come
  /// again and again during every turn, as late copies would.
  ServerTap(bool unreliable, bool stale, std::uint64_t seed)
      : unreliable(unreliable), stale(stale), chance(seed) {}

  /// JSON texts by version.
  std::map<int, std::string> records;

  void Start() override;

 private:
  void Hear(const char* event, const nlohmann::ordered_json& payload);
  engine::Routine Deliver(const char* event, nlohmann::ordered_json payload, float delay);
  void Remember(const nlohmann::ordered_json& announcement);
  engine::Routine ReplayOutdated();

  bool unreliable;
  bool stale;
  engine::Random chance;
  /// The last announcements of the match, all of which name the same owner.
  std::deque<nlohmann::ordered_json> recent;
  /// Those that named an owner whom the server has replaced since.
  std::vector<nlohmann::ordered_json> outdated;
};

}  // namespace autoplay
