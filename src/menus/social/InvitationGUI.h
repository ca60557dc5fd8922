#pragma once

#include "Prelude.h"

namespace engine {
class Text;
}  // namespace engine

namespace commonwood {

/// The row of an invitation to a friend match.
class InvitationGUI : public Component {
 public:
  Link<Text> nombre;
  /// The room's id.
  std::string id;
  int bots = 0;
  std::string world;

  void Load(std::string roomId, const std::string& name, int botSeats, std::string regionId);
  /// Needs a free saved-match slot to keep the match in.
  void Accept();
  /// Once the server has listed the player's matches: slots of friend matches that it no longer has them in
  /// make room, as they do when the saved matches are shown.
  Routine AcceptOnceListed();
  void Reject();
  /// Refreshes the lists a frame later and removes this row.
  Routine Dismiss();

 private:
  void Join(std::size_t slot);
};

}  // namespace commonwood
