#pragma once

#include "Prelude.h"

namespace engine {
class Text;
}  // namespace engine

namespace commonwood {

/// The world carousel. Turning it changes the region at once, so the landscape behind it is the preview.
class WorldSelector : public Component {
 public:
  /// Positions of the carousel.
  enum class WorldType { world1, world2, world3, world4 };

  std::vector<WorldType> allowed{WorldType::world1};
  Link<Text> nombre, tree;

  void Next() { TurnTo(pos + 1); }
  void Prev() { TurnTo(pos + list.size() - 1); }
  /// Leaves the region as it was when the screen opened.
  void Back();
  void Continue();
  std::size_t Position() const { return pos; }

  void OnEnable() override;

 private:
  void TurnTo(std::size_t position);

  std::vector<std::string> list;
  std::size_t pos = 0, initial = 0;
};

}  // namespace commonwood
