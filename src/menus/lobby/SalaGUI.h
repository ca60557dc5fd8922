#pragma once

#include "Prelude.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace commonwood {

/// One room of the lobby list. It goes when its host stops announcing it.
class SalaGUI : public Component {
 public:
  /// Shows the host's nickname.
  Link<Text> ipText;
  /// One for each seat beside the host's, and one for each bot; all start hidden.
  std::vector<Link<Image>> playerIcon, botIcon;
  /// The room's address, as its transport knows it.
  std::string ip;
  /// The member limit, the bot seats and the members present.
  int players = 0, bots = 0, current = 0;
  /// Seconds that the entry outlives its last announcement.
  double TTL = 15;

  /// False when `data` describes no room.
  [[nodiscard]] bool Init(const std::string& data, const std::string& address);
  void UpdateTime();
  void Connect() const;

 private:
  Routine TimeToLife();

  double date = 0;
};

}  // namespace commonwood
