/*
 * Lays the tree out again whenever the placer's revision changes. Animate gathers the looks of the
 * rooted pieces in registry order, then shapes them, weighs the limbs and places the take-back
 * buttons; the later steps read poses that Reshape sets, so it must run first. The shape, the list
 * of shaped looks and the foliage grow together and are dropped together. Pieces are added one by
 * one where possible, and a change other than an addition at the end rebuilds everything.
 */
#include "board/tree/Crown.h"

#include <span>
#include <unordered_map>

#include "board/tree/Piece.h"
#include "board/tree/PieceLook.h"
#include "board/tree/PlaceHolder.h"
#include "board/tree/Placer.h"
#include "content/Region.h"
#include "match/MainController.h"

namespace commonwood {
namespace {

constexpr int kFirstLeafyLevel = 2;
constexpr float kFoliageSpacing = 1.55F;

// The result is capped at `enough`, and equals it exactly when nothing lies nearer or `others` is
// empty. FillIn relies on that for its comparison.
float Clearance(Vec2 point, const std::vector<Vec2>& others, float enough) {
  for (Vec2 other : others) enough = std::min(enough, glm::distance(point, other));
  return enough;
}

/// The spot beside `anchor` at which a button is clear of everything in `taken`.
Vec2 ClearSpot(Vec2 anchor, const std::vector<Vec2>& taken) {
  constexpr int kRings = 10, kSpokes = 12;
  constexpr float kRingStep = 0.3F, kBeside = 0.6F, kComfortable = 0.88F, kTight = 0.62F;
  const Rect reachable{Vec2(TreeShape::kFrameMin) / float{TreeShape::kUnit},
                       Vec2(TreeShape::kFrameMax) / float{TreeShape::kUnit}};

  Vec2 best = anchor;
  float bestScore = std::numeric_limits<float>::lowest();
  for (int ring = 1; ring < kRings; ++ring) {
    const float radius = static_cast<float>(ring) * kRingStep;
    for (int spoke = 0; spoke < kSpokes; ++spoke) {
      const float angle = 2 * kPi * static_cast<float>(spoke) / kSpokes;
      const Vec2 spot =
          glm::clamp(anchor + radius * Vec2(std::sin(angle), -std::cos(angle)), reachable.min, reachable.max);
      const float room = Clearance(spot, taken, kComfortable);
      // Up to kTight each unit of room earns 33 points, beyond it only 3, so avoiding an overlap
      // outweighs all else. Room of 0.5 scores 16.5, 0.62 scores 20.46 and 0.88 scores 21.24, each
      // less the distance of the radius from 0.6.
      const float score = 3 * room + 30 * std::min(room, kTight) - std::abs(radius - kBeside);
      // On a tie the earlier spot stays, which is the one on the inner ring.
      if (score <= bestScore) continue;
      best = spot;
      bestScore = score;
    }
  }
  return best;
}

/// Children come after their parents, so one pass backwards weighs every limb.
void Thicken(const std::vector<PieceLook*>& looks) {
  struct Load {
    int branches = 1, strongerFork = 0;
  };
  std::unordered_map<const Piece*, Load> loads;
  for (PieceLook* look : std::vector(looks.rbegin(), looks.rend())) {
    if (look->piece->tipo != TipoPieza::branch) continue;
    // A new entry starts at one branch, the limb itself. A branch that bears two bare ones gets 1
    // from each, and so ends with 3 branches and a stronger fork of 1.
    const Load own = loads[look->piece.Get()];
    look->Thicken(own.branches, own.strongerFork);
    Load& below = loads[look->piece->parent.Get()];
    below.branches += own.branches;
    below.strongerFork = std::max(below.strongerFork, own.branches);
  }
}

bool IsRooted(const Piece& piece) {
  return piece.parent ? IsRooted(*piece.parent) : piece.tipo == TipoPieza::trunk;
}

}  // namespace

void Crown::Animate() {
  if (std::exchange(revision, placer->Revision()) == placer->Revision()) return;

  Looks looks;
  for (const auto& piece : placer->pieces) {
    // A piece whose chain of parents doesn't end in a trunk is left out of the layout.
    if (IsRooted(*piece)) looks.push_back(piece->Self().Get<PieceLook>());
  }
  Reshape(looks);
  Thicken(looks);
  PlaceTakeBacks(looks);
}

void Crown::Reshape(const Looks& looks) {
  // `kept` reaches the end only if the looks begin with all that is shaped already. After A B C,
  // the list A B C D just adds D, while A C starts afresh.
  const auto kept = std::mismatch(shaped.begin(), shaped.end(), looks.begin(), looks.end()).first;
  // After a take-back the later pieces must lie as on the devices that never saw the piece.
  if (!shape || kept != shaped.end()) {
    shape.emplace(Hub().loaders->prefabLoader);
    shaped.clear();
    foliage.clear();
  }
  // The offset is taken once, before the loop lets `shaped` grow. Arrange must precede FillIn,
  // which reads the tip from the new pose.
  for (PieceLook* look : std::span(looks).subspan(shaped.size())) {
    if (look->piece->parent) shape->Add(look->piece->id);
    look->Arrange(*shape);
    FillIn(*look);
    shaped.emplace_back(look);
  }
}

/// Outer branches bring a puff of foliage wherever there is none yet.
void Crown::FillIn(PieceLook& look) {
  if (!look.foliage || IsTrunk(look.piece->tipo)) return;
  const Vec2 tip = look.GetPose().tip;
  // Earlier pieces claim their spot first, so the same order of pieces gives the same foliage.
  const bool bare =
      look.piece->level >= kFirstLeafyLevel && Clearance(tip, foliage, kFoliageSpacing) == kFoliageSpacing;
  look.foliage->SetActive(bare);
  if (bare) foliage.push_back(tip);
}

void Crown::PlaceTakeBacks(const Looks& looks) const {
  Looks fresh;
  std::ranges::copy_if(looks, std::back_inserter(fresh),
                       [](const PieceLook* look) { return look->piece->canvas && look->takeBack; });
  if (fresh.empty() || !Hub().IsLocal() || Hub().tutorialController) return;

  // A button keeps off the free slots, and off those just clicked, where the pointer may still be.
  std::vector<Vec2> taken;
  // Only slots of the newest piece's kind are kept clear; buttons may cover the others.
  const TipoPieza kind = fresh.back()->piece->tipo;
  for (const PieceLook* look : looks) {
    for (const auto& slot : look->piece->placeHolder) {
      if (slot->used || slot->tipo != kind) continue;
      taken.push_back(shape->At(look->piece->id + std::to_string(look->piece->IndexOf(*slot))).tip);
    }
  }
  for (const PieceLook* look : fresh) taken.push_back(look->GetPose().tip);

  for (const PieceLook* look : fresh) {
    // Each chosen spot joins `taken`, so the next button keeps off this one too. The offset counts
    // from the piece's base, not from the foot of the trunk.
    taken.push_back(ClearSpot(look->Middle(), taken));
    look->takeBack->localPosition = {taken.back() - look->GetPose().base, 0};
    look->takeBack->SetActive(true);
  }
}

}  // namespace commonwood
