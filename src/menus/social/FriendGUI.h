#pragma once

#include "Prelude.h"

namespace engine {
class Text;
}  // namespace engine

namespace commonwood {

/// The row of a friend, or of a request to be one.
class FriendGUI : public Component {
 public:
  using Answer = std::function<void(const std::string& id)>;

  Link<Text> nickname;
  std::string id;

  /// A friend's row has no `accept`.
  void Init(const std::string& name, std::string playerId, Answer refuse, Answer accept);
  void Accept() const;
  void Refuse() const;

 private:
  Answer refuseFriend, acceptFriend;
};

}  // namespace commonwood
