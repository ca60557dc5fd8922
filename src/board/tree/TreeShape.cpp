#include "board/tree/TreeShape.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <cstdint>
#include <glm/common.hpp>
#include <numbers>

#include "content/PrefabLoader.h"

namespace commonwood {
namespace {

using Point = TreeShape::Point;

constexpr int kUnit = TreeShape::kUnit;

// Inside its frame the crown likes to be a dome with a shallow bowl below.
constexpr int kWaist = 6800, kCrownWidth = 10800, kDomeHeight = 8000, kBowlDepth = 5000;

// Turns a slot may take, counted from the one its template likes best.
constexpr std::array kDetours{0, -14, 14, 28, -28, 44, 60, -48, 80, -72, 105, -100, 130, -135, -170};
// A limb may reach further, to get out of a crowd.
constexpr std::array kStretches{0, 450, 900};

constexpr int kLeafReach = 640, kBudReach = 580, kTrunkReach = 900;
constexpr int kElbowRoom = 1500;  // More room than this is no better.
constexpr int kMostRoom = kElbowRoom + kElbowRoom / 2;

int Thousandths(float units) { return static_cast<int>(std::lround(units * kUnit)); }

/// The same direction, from -179 to 180.
int Wrapped(int degrees) { return 180 - ((180 - degrees) % 360 + 360) % 360; }

Point Along(int degrees, int length) {
  // Rounded at once, and far too coarsely for the last digits of any library's sine to matter.
  const double radians = degrees * std::numbers::pi / 180;
  return Point(std::lround(std::cos(radians) * kUnit), std::lround(std::sin(radians) * kUnit)) * length /
         kUnit;
}

int Turned(int degrees, int towards, int most) {
  return Wrapped(degrees + std::clamp(Wrapped(towards - degrees), -most, most));
}

int LimbLength(int parentLength) { return std::clamp(parentLength * 82 / 100, 1100, 1850); }

std::int64_t Dot(Point a, Point b) { return std::int64_t{a.x} * b.x + std::int64_t{a.y} * b.y; }
int Length(Point v) { return static_cast<int>(std::sqrt(static_cast<double>(Dot(v, v)))); }

int Distance(Point point, Point from, Point to) {
  const Point way = to - from;
  const std::int64_t whole = std::max<std::int64_t>(Dot(way, way), 1);
  const std::int64_t part = std::clamp<std::int64_t>(Dot(point - from, way), 0, whole);
  return Length(point - from - Point(way.x * part / whole, way.y * part / whole));
}

bool Straddles(Point from, Point to, Point a, Point b) {
  const Point normal(from.y - to.y, to.x - from.x);
  return Dot(a - from, normal) * Dot(b - from, normal) < 0;
}

int BeyondCrown(Point point) {
  const int rise = point.y - kWaist;
  return std::max(Length({point.x, rise * kCrownWidth / (rise > 0 ? kDomeHeight : kBowlDepth)}) - kCrownWidth,
                  0);
}

/// How unwelcome a slot's place in the picture is. Where it would grow `next` counts too, so that limbs curve
/// away from the edge before they hit it.
int Straying(Point tip, Point next) {
  const int outside = Length(tip - glm::clamp(tip, TreeShape::kFrameMin, TreeShape::kFrameMax));
  return (outside > 0 ? 100 * kUnit + outside : 0) + 4 * BeyondCrown(tip) + BeyondCrown(next);
}

}  // namespace

TreeShape::TreeShape(const PrefabLoader& templates, std::span<const std::string> ids)
    : templates(&templates) {
  // The whole trunk counts from the start, so that early limbs leave room for its later ones.
  for (const PieceTemplate& piece : templates.prefabs) {
    if (!IsTrunk(piece.tipo)) continue;
    for (const SlotTemplate& slot : piece.slots) {
      const Slot planned = OnTrunk(slot);
      wood.push_back({IsTrunk(slot.tipo) ? Point{} : planned.base, planned.tip});
      marks[slot.tipo].push_back(planned.tip);
    }
  }
  slots[""] = {};
  Add("");
  for (const std::string& id : ids) Add(id);
}

void TreeShape::Add(const std::string& id) {
  const Slot piece = slots.at(id);
  // A bud keeps its spot for its flower.
  if (piece.tipo == TipoPieza::branch) std::erase(marks[piece.tipo], piece.tip);
  // The trunk and its boughs have been counted already.
  if (!IsTrunk(piece.tipo) && !IsTrunk(slots.at(id.substr(0, id.size() - 1)).tipo))
    wood.push_back({piece.base, piece.tip});

  char digit = '0';
  for (const SlotTemplate& slot : templates->GetPrefab(piece.tipo)->slots) {
    const std::string slotId = id + digit++;
    if (IsTrunk(piece.tipo)) {
      slots[slotId] = OnTrunk(slot);
    } else if (piece.tipo == TipoPieza::branch) {
      Offer(slotId, OnBranch(piece, slot));
    } else {
      Offer(slotId, {.tipo = slot.tipo, .base = piece.tip, .tip = piece.tip});
    }
  }
}

Pose TreeShape::At(const std::string& id) const {
  const Slot& slot = slots.at(id);
  return {glm::vec2(slot.base) / float{kUnit}, glm::vec2(slot.tip) / float{kUnit},
          static_cast<float>(slot.leaving), static_cast<float>(slot.arriving), slot.bough > 90};
}

TreeShape::Slot TreeShape::OnTrunk(const SlotTemplate& slot) {
  const Point base(0, Thousandths(slot.y));
  if (IsTrunk(slot.tipo)) return {.tipo = slot.tipo, .base = base, .tip = base + Point(0, kTrunkReach)};
  // A bough leaves the trunk steeply, arches outwards and lifts its end.
  return {.tipo = slot.tipo,
          .base = base,
          .tip = base + Along(slot.angle, Thousandths(slot.length)),
          .leaving = Turned(slot.angle, 90, 34),
          .arriving = slot.angle,
          .bough = slot.angle};
}

TreeShape::Slot TreeShape::OnBranch(const Slot& branch, const SlotTemplate& slot) const {
  const int parentLength = Length(branch.tip - branch.base);
  const bool limb = slot.tipo == TipoPieza::branch;
  const int reach = limb ? LimbLength(parentLength) : slot.tipo == TipoPieza::leaf ? kLeafReach : kBudReach;
  // A bud may share its fork with branches, and stands up out of their way.
  const int upright = Wrapped(Turned(branch.arriving, 90, 65) - branch.arriving);
  const int liked = slot.tipo == TipoPieza::bud ? upright : slot.angle;

  Slot best;
  int bestScore = INT_MIN;
  for (int stretch : kStretches) {
    if (!limb && stretch > 0) break;
    for (int detour : kDetours) {
      const int turn = liked + (liked < 0 ? -detour : detour);
      const int way = Wrapped(branch.arriving + turn);
      // A gentle fork leans back towards its bough; a sharp one keeps curving.
      const int arriving = std::abs(turn) < 60 ? Turned(way, branch.bough, 14) : Wrapped(way + turn / 6);
      const Slot tried{.tipo = slot.tipo,
                       .base = branch.tip,
                       .tip = branch.tip + Along(way, reach + stretch),
                       .leaving = limb ? branch.arriving : way,
                       .arriving = limb ? arriving : way,
                       .bough = branch.bough};
      const int droop = std::max(-Along(way, kUnit).y, 0);
      const int astray = std::abs(Wrapped(way - branch.bough));
      const int elbow = turn * turn * parentLength / 9000;  // The longer a limb, the stiffer.
      const int awkwardness =
          6 * std::abs(detour) + droop / 2 + (limb ? elbow + 5 * astray + 3 * stretch / 2 : 0);
      const int cost = awkwardness + Straying(tried.tip, tried.tip + Along(tried.arriving, limb ? kUnit : 0));
      if (kMostRoom - cost <= bestScore) continue;
      const int score = Room(tried) - cost;
      if (score > bestScore) {
        best = tried;
        bestScore = score;
      }
    }
  }
  return best;
}

/// Higher the clearer a slot is of wood and of the marks that show together with its own.
int TreeShape::Room(const Slot& slot) const {
  constexpr int kCrossing = 600, kCrowdedMarks = 700;
  const auto far = [](int a, int b, int at) {
    return std::min(a, b) > at + 2 * kElbowRoom || std::max(a, b) < at - 2 * kElbowRoom;
  };

  int toWood = kElbowRoom, toMark = kElbowRoom, crossings = 0, thicket = 0;
  for (const auto& [from, to] : wood) {
    if (far(from.x, to.x, slot.tip.x) || far(from.y, to.y, slot.tip.y)) continue;
    const int distance = Distance(slot.tip, from, to);
    toWood = std::min(toWood, distance);
    thicket += std::max(kElbowRoom - distance, 0);
    crossings += Straddles(from, to, slot.base, slot.tip) && Straddles(slot.base, slot.tip, from, to);
  }
  if (const auto others = marks.find(slot.tipo); others != marks.end()) {
    for (const Point& mark : others->second) {
      if (std::abs(mark.x - slot.tip.x) < toMark) toMark = std::min(toMark, Length(mark - slot.tip));
    }
  }
  const int huddle = std::max(kCrowdedMarks - toMark, 0);
  return toWood + toMark / 2 - huddle * huddle / 40 - kCrossing * crossings - thicket / 4;
}

void TreeShape::Offer(const std::string& id, const Slot& slot) {
  slots[id] = slot;
  marks[slot.tipo].push_back(slot.tip);
}

}  // namespace commonwood
