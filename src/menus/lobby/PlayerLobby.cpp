/*
 * Shows one seat and turns the row's controls into updates. Each control passes on the seat's
 * present values with only its own changed, so an update is complete in itself. SendData gives it
 * to the server in a match with friends and to the hub otherwise.
 */
#include "menus/lobby/PlayerLobby.h"

#include "content/Region.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "match/MainController.h"
#include "menus/Typed.h"
#include "online/SocketsController.h"

namespace commonwood {

void PlayerLobby::Init(const PlayerPtr& player, bool local) {
  // Must precede UpdatePlayer, which colours the avatar with it. Later updates keep this tint,
  // even if the seat they bring has another colour.
  tint = Hub().GenColor(player->color);
  botName->Self().SetActive(!local);
  PlayerName->Self().SetActive(local);
  for (const Link<Button>& button : buttons) button->interactable = local;
  UpdatePlayer(player, false);
}

void PlayerLobby::UpdatePlayer(const PlayerPtr& player, bool isReady) {
  p = player;
  ready = isReady;
  botName->text = p->nombre;
  PlayerName->text = p->nombre;
  avatar->picture = Hub().loaders->colorLoader.GetAvatar(p->avatar).Coloured(tint);
  cancel->SetActive(ready);
}

// Merely leaving the field sends nothing: any update would stop the countdown.
void PlayerLobby::UpdateNombre(const std::string& s) {
  const std::string name = Trimmed(s);
  if (name.empty() || name == p->nombre) {
    // Restores the field, which may still show blanks or nothing at all.
    PlayerName->text = p->nombre;
  } else {
    SendData(p->id, name, p->avatar, ready);
  }
}

void PlayerLobby::SetReady(bool v) { SendData(p->id, p->nombre, p->avatar, v); }

// Wraps around: after avatar kAvatars - 1 comes 0 again.
void PlayerLobby::ChangeColor() { SendData(p->id, p->nombre, (p->avatar + 1) % kAvatars, ready); }

// The texts are copies, because the update replaces the seat that they come from.
void PlayerLobby::SendData(std::string id, std::string nombre, int playerAvatar, bool isReady) {
  if (Hub().withFriends) {
    Server().SendLobbyData(playerAvatar, nombre, isReady, Hub().roomId);
  } else {
    Hub().UpdatePlayer(id, nombre, playerAvatar, isReady);
  }
}

}  // namespace commonwood
