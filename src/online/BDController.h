#pragma once

#include <string>

namespace commonwood {

class BDController {
 public:
  /// A friend, or either end of a friend request.
  struct Friend {
    std::string nickname;
    std::string id;

    bool operator==(const Friend&) const = default;
  };

  /// An invitation to a friend match. Its id is the room's, which is the inviting player's.
  struct Invitation {
    std::string nickname;
    std::string id;
    std::string world;
    int bots = 0;

    bool operator==(const Invitation&) const = default;
  };
};

}  // namespace commonwood
