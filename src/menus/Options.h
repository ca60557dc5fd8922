#pragma once

#include "Prelude.h"
#include "online/BDController.h"

namespace engine {
class Slider;
class Text;
}  // namespace engine

namespace commonwood {

class FriendGUI;
class NotificationInidicator;

/// The options screen: the volume, who the player is, and the player's friends.
class Options : public Component {
 public:
  Link<Slider> sounds;
  Link<Text> soundText;
  Link<Text> nicknameOne, nicknameTwo, nicknameThree;
  Link<Text> FriendIdOne, FriendIdTwo, FriendIdThree;
  Link<Object> FriendsContainer, FriendsRequestContainer;
  Prefab<FriendGUI> friendPrefab, requestPrefab;
  std::vector<Link<NotificationInidicator>> indicators;
  /// The player id typed into the add-friend field.
  std::string target;

  void SetMusic(float v);
  /// Writes the saved nickname and the player id into their texts.
  void ShowIdentity() const;

  /// Asks `target` to be a friend, and empties it.
  void AddFriend();
  void AcceptFriend(const std::string& id);
  /// Refuses a request, or ends a friendship.
  void RefuseFriend(const std::string& id);
  void UpdateFriends(const std::vector<BDController::Friend>& newFriends,
                     const std::vector<BDController::Friend>& requests);

  static Routine WaitAFrame() { co_await NextFrame(); }

  void Awake() override { ShowBadges(); }
  void OnEnable() override;

 private:
  void ShowVolume() const;
  void ShowBadges() const;

  std::vector<Link<FriendGUI>> friends, friendsRequest;
};

}  // namespace commonwood
