#pragma once

#include "Prelude.h"
#include "online/BDController.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace commonwood {

/// One seat of a set-up screen. Its button fills an empty seat, then swaps a person for a bot and back.
class Slot : public Component {
 public:
  /// What the seat looks like in each state; one is shown at a time.
  Link<Object> Me, Add, Bot, Enemy, Friend;
  Link<Object> close;
  Link<Button> b;
  Link<Text> nickname;
  bool me = false;
  /// The seat takes a friend, not a stranger.
  bool isFriend = false;
  /// The seat can't be changed.
  bool mandatory = false;
  BDController::Friend friendData;
  std::string EmptyFriendSlot = "Select"_tr;

  void DoAction();
  void Close();
  void AskFriend();
  void SetFriend(const std::string& name, const std::string& id);
  /// A friend's seat for which no friend has been chosen yet.
  bool AwaitsFriend() const;

  void OnEnable() override;

 private:
  void Show(const Link<Object>& state);
  const Link<Object>& Person() const { return isFriend ? Friend : Enemy; }
};

/// How many of the seats are in that state, such as `&Slot::Bot`.
int CountSeats(const std::vector<Link<Slot>>& slots, Link<Object> Slot::*state);

}  // namespace commonwood
