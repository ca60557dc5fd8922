#pragma once

#include "Prelude.h"
#include "board/Player.h"

namespace engine {
class Button;
class Image;
class InputField;
class Text;
}  // namespace engine

namespace commonwood {

/// One row of the lobby room. Its controls only send a change; the row follows when the update comes back.
class PlayerLobby : public Component {
 public:
  Link<Image> avatar;
  /// The name as others see it, and the field in which the local player edits it.
  Link<Text> botName;
  Link<InputField> PlayerName;
  /// Shown while the player is ready.
  Link<Object> cancel;
  /// Only the local player may use these.
  std::vector<Link<Button>> buttons;
  /// None on a bot's row.
  PlayerPtr p;
  bool ready = false;

  void Init(const PlayerPtr& player, bool local);
  void UpdatePlayer(const PlayerPtr& player, bool isReady);
  const std::string& GetId() const { return p->id; }
  Player& GetPlayer() const { return *p; }

  void UpdateNombre(const std::string& s);
  void SetReady(bool v);
  void ChangeColor();

 private:
  static void SendData(std::string id, std::string nombre, int playerAvatar, bool isReady);

  Color tint = kWhite;
};

}  // namespace commonwood
