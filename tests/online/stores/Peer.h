#pragma once

#include "online/MultiplayerController.h"

namespace commonwood {

/// Stands in for the hub of another device, and keeps what its transport tells it.
struct Peer {
  Link<MultiplayerController> transport;
  std::vector<std::string> added, rooms, messages;
  int removals = 0;

  void Connect(MultiplayerController& own, int limit) {
    transport = own;
    own.Init(
        {}, [this] { ++removals; }, [this](const std::string& id) { added.push_back(id); },
        [this](const std::string& data, const std::string& members, const std::string& id) {
          rooms.push_back(fmt::format("{} {} {}", data, members, id));
        },
        [this](const std::string& text) { messages.push_back(text); }, {}, limit);
  }

  MultiplayerController* operator->() const { return transport.Get(); }
};

/// What a peer must not be able to do any harm with.
inline std::vector<std::string> BadMessages() {
  return {"", R"({"$type":"PlayerInfoAction","sen)", R"({"$type":"Nonsense"})", "\xff\xfe",
          std::string(2 << 20, ' ')};
}

}  // namespace commonwood
