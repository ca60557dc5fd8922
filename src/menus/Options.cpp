/*
 * Shows the stored volume and the player's identity whenever the screen is enabled, and sends what
 * the player decides about friends to the server. Adding, accepting and refusing each end in
 * AskSocial, which asks for the lists anew; UpdateFriends then rebuilds the rows from the lists it
 * is given.
 */
#include "menus/Options.h"

#include <cmath>
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "match/MainController.h"
#include "match/SaveController.h"
#include "menus/MenuGuiController.h"
#include "menus/SoundSettings.h"
#include "menus/Typed.h"
#include "menus/social/FriendGUI.h"
#include "menus/social/NotificationInidicator.h"
#include "online/SocketsController.h"

namespace commonwood {

void Options::OnEnable() {
  const float volume = StoredVolume(kEffectsVolume);
  Log("{}", volume);
  // The volume is stored as a fraction and the slider has its own scale: with a maximum of 10, 0.7
  // puts it at 7, and SetMusic divides 7 by 10 again.
  sounds->value = volume * sounds->maxValue;
  ShowVolume();
  ShowIdentity();
}

void Options::SetMusic(float v) {
  // One slider sets both the effects and the music.
  StoreVolumes(v / sounds->maxValue);
  ShowVolume();
}

void Options::ShowVolume() const { soundText->text = VolumeText(sounds->value); }

void Options::ShowIdentity() const {
  const std::string nickname = Hub().saveController->Text("playerNickname");
  for (const auto& text : {nicknameOne, nicknameTwo, nicknameThree}) text->text = nickname;
  for (const auto& text : {FriendIdOne, FriendIdTwo, FriendIdThree}) text->text = Hub().friendId;
}

void Options::AddFriend() {
  // The field is emptied even when the id is turned down below.
  const std::string id = Trimmed(std::exchange(target, {}));
  if (id.empty() || id == Hub().friendId || Hub().ExistsFriendPending(id)) return;
  // The request goes first, so that it is there when the message makes the other device look.
  Server().AddFriend(id);
  Menu().Notify("Friend Request"_tr, "PushNotificationFriend"_tr, {id});
  Menu().AskSocial();
}

void Options::AcceptFriend(const std::string& id) {
  // Accepting uses the same server call as asking: each side adds the other.
  Server().AddFriend(id);
  Menu().Notify("Firend Response"_tr, "PushNotificationFriendRequest"_tr, {id});
  Menu().AskSocial();
}

void Options::RefuseFriend(const std::string& id) {
  Server().DeleteFriend(id);
  // The id may be that of a request or of a friend, so both lists are searched. The row goes at
  // once, without waiting for the server's answer.
  for (auto* rows : {&friendsRequest, &friends}) {
    const auto row = std::ranges::find_if(*rows, [&id](const auto& each) { return each->id == id; });
    if (row == rows->end()) continue;
    (*row)->Self().Destroy();
    rows->erase(row);
  }
  Menu().AskSocial();
}

void Options::UpdateFriends(const std::vector<BDController::Friend>& newFriends,
                            const std::vector<BDController::Friend>& requests) {
  // Both answers capture `this`, so the rows must not call them after this screen is gone.
  const FriendGUI::Answer refuse = [this](const std::string& id) { RefuseFriend(id); };
  const FriendGUI::Answer accept = [this](const std::string& id) { AcceptFriend(id); };

  FriendsContainer->DestroyChildren();
  friends.clear();
  for (const auto& [nickname, id] : newFriends) {
    // A friend's row gets an empty accept answer, since only a request can be accepted.
    friends.emplace_back(Instantiate(friendPrefab, *FriendsContainer))->Init(nickname, id, refuse, {});
  }
  FriendsRequestContainer->DestroyChildren();
  friendsRequest.clear();
  for (const auto& [nickname, id] : requests) {
    friendsRequest.emplace_back(Instantiate(requestPrefab, *FriendsRequestContainer))
        ->Init(nickname, id, refuse, accept);
  }
  ShowBadges();
}

void Options::ShowBadges() const {
  // The badges count the requests waiting for an answer, not the friends.
  for (const auto& badge : indicators) badge->SetValue(static_cast<int>(friendsRequest.size()));
}

}  // namespace commonwood
