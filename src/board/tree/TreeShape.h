#pragma once

#include <glm/vec2.hpp>
#include <map>
#include <span>
#include <string>
#include <vector>

#include "board/Vocabulary.h"

namespace commonwood {

struct PrefabLoader;
struct SlotTemplate;

/// Where a slot, and the piece that grows on it, lies. World units from the foot of the trunk; degrees from
/// the x axis.
struct Pose {
  glm::vec2 base{};
  glm::vec2 tip{};      ///< The end of a limb, the heart of anything else: where the slot's mark is.
  float leaving = 90;   ///< The way it points at its base,
  float arriving = 90;  ///< and at its tip.
  bool leftOfTrunk = false;

  bool operator==(const Pose&) const = default;
};

/// The shape of a tree: a function of nothing but its pieces and their order. A new piece gives each of its
/// slots the direction with the most room, and the slot keeps it. All of it is reckoned in whole numbers, so
/// that no device breaks a tie its own way.
class TreeShape {
 public:
  /// Thousandths of a world unit.
  using Point = glm::ivec2;
  static constexpr int kUnit = 1000;
  /// No slot lies outside this frame, which is clear of the panels, the buttons and the cards.
  static constexpr Point kFrameMin{-11000, 3300}, kFrameMax{11000, 14400};

  /// A bare trunk with the pieces `ids` placed on it in order. `templates` must outlive the shape.
  explicit TreeShape(const PrefabLoader& templates, std::span<const std::string> ids = {});

  /// Places a piece on the slot `id`, which a piece placed earlier must carry.
  void Add(const std::string& id);

  /// The slot `id`, free or taken. The root trunk has the empty id.
  Pose At(const std::string& id) const;

 private:
  struct Slot {
    TipoPieza tipo = TipoPieza::trunk;
    Point base{}, tip{};
    int leaving = 90, arriving = 90;
    int bough = 90;  ///< The way its bough points from the trunk. Every twig on it leans that way.
  };

  struct Stroke {
    Point from, to;
  };

  static Slot OnTrunk(const SlotTemplate& slot);
  Slot OnBranch(const Slot& branch, const SlotTemplate& slot) const;
  int Room(const Slot& slot) const;
  void Offer(const std::string& id, const Slot& slot);

  const PrefabLoader* templates;
  std::map<std::string, Slot> slots;
  std::vector<Stroke> wood;                       ///< What stands, and what the trunk will yet put out.
  std::map<TipoPieza, std::vector<Point>> marks;  ///< The slots of a kind are on show together.
};

}  // namespace commonwood
