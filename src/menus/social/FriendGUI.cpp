/*
 * Keeps a row's player id and passes it to whichever answer is chosen.
 */
#include "menus/social/FriendGUI.h"

#include "engine/ui/Text.h"

namespace commonwood {

void FriendGUI::Init(const std::string& name, std::string playerId, Answer refuse, Answer accept) {
  nickname->text = name;
  id = std::move(playerId);
  refuseFriend = std::move(refuse);
  acceptFriend = std::move(accept);
}

void FriendGUI::Accept() const {
  if (acceptFriend) acceptFriend(id);
}

// Init must have been given `refuse`: calling an empty std::function throws.
void FriendGUI::Refuse() const { refuseFriend(id); }

}  // namespace commonwood
