#pragma once

#include "Prelude.h"
#include "engine/ui/Text.h"

namespace commonwood {

/// One seat of a saved match.
class SalaPlayer : public Component {
 public:
  Link<Text> nickname;
  Link<Object> playerIcon, botIcon;

  void Load(const std::string& nick, bool bot) {
    nickname->text = nick;
    nickname->Self().SetActive(!bot);
    playerIcon->SetActive(!bot);
    botIcon->SetActive(bot);
  }
};

}  // namespace commonwood
