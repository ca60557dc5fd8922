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
  void Reject();
  /// Refreshes the lists a frame later and removes this row.
  Routine Dismiss();
};

}  // namespace commonwood
