/*
 * Puts together the dock's sheet and the modal alert that the other interface parts fill in; Alert
 * names its texts "Title" and "Body", and the turn reminder finds them by these names to change
 * their wording.
 */
#include "scenes/match/hud/HudParts.h"

namespace commonwood {

using namespace kit;

Widget DockSheet(Widgets content) {
  return Paper(std::move(content)).Padding(10, 8).Spacing(4).Size(kDockSize.x, kDockSize.y);
}

Widget Alert(std::string name, const std::string& icon, std::string title, std::string text,
             Widgets buttons) {
  return Modal(std::move(name),
               Paper({
                   Box(kDeepGreen, kRound).Size(68, 68).Holding({Icon(icon, 38, kAccent)}),
                   Heading(std::move(title)).Named("Title").Size(440, 46),
                   Label(std::move(text)).Named("Body").FontSize(18).Ink(kSoftInk).Width(440),
                   Row(std::move(buttons)).Padding(0, 6),
               }));
}

}  // namespace commonwood
