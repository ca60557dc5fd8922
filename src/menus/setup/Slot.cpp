/*
 * Switches a seat between its looks. The active object is itself the state, which CountSeats and
 * AwaitsFriend read back. Changes of state go through Show, which also drops the chosen friend, so
 * SetFriend has to come after it.
 */
#include "menus/setup/Slot.h"

#include <algorithm>
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "localization/Translate.h"
#include "match/MainController.h"
#include "menus/MenuGuiController.h"
#include "menus/setup/FriendSelection.h"

namespace commonwood {

void Slot::OnEnable() {
  b->interactable = !mandatory;
  friendData = {};
  Show(me ? Me : mandatory ? Person() : Add);
}

void Slot::DoAction() {
  if (mandatory) return;
  // Read before Show, which hides Add whichever state follows.
  const bool wasEmpty = Add->IsActive();
  Show(Person()->IsActive() ? Bot : Person());
  if (wasEmpty) Hub().AddLog(isFriend ? "enemy: False y amigo: True" : "enemy: True y amigo: False");
}

void Slot::Close() { Show(Add); }

void Slot::Show(const Link<Object>& state) {
  for (const Link<Object>& each : {Me, Add, Bot, Enemy, Friend}) each->SetActive(each == state);
  close->SetActive(!mandatory && !me && state != Add);
  // Whoever sat here is neither invited unseen, nor kept from the other seats.
  if (!friendData.id.empty()) std::erase(Menu().friendSelectionPanel->invited, std::exchange(friendData, {}));
  // Back to the prompt in each state, since the friend's name would otherwise stay on the seat.
  nickname->text = Translate::Text(EmptyFriendSlot);
}

void Slot::AskFriend() { Menu().ShowFriends(*this); }

void Slot::SetFriend(const std::string& name, const std::string& id) {
  // Leaves the panel's `invited` list alone; FriendSelection enters the friend there itself.
  friendData = {name, id};
  nickname->text = name;
}

bool Slot::AwaitsFriend() const { return Friend->IsActive() && friendData.id.empty(); }

// The member pointer selects which of a slot's objects is tested, so one function counts bots,
// enemies or friends.
int CountSeats(const std::vector<Link<Slot>>& slots, Link<Object> Slot::*state) {
  return static_cast<int>(
      std::ranges::count_if(slots, [state](const auto& slot) { return ((*slot).*state)->IsActive(); }));
}

}  // namespace commonwood
