#pragma once

#include "board/cards/PlayingCard.h"
#include "board/cards/RiverGR.h"

namespace commonwood {

class FXLauncher;

/// A card in the river.
class RiverTarget : public PlayingCard {
 public:
  using Callback = std::function<void(RiverTarget&)>;

  Prefab<RiverGR> prefab;
  Link<RiverGR> gr;
  /// Told each time a click selects or unselects the card.
  Callback selected;
  /// Its place in the row, counted from the right.
  int position = 0;

  /// The card's vanishing, and what follows it.
  Link<FXLauncher> Fx;
  Action action;
  /// Seconds: the card waits `timeToBlink`, then blinks for `timeBlinking`, `freq` more for each card taken
  /// before it, and between `min` and `max` more at random.
  float timeToBlink = 0, timeBlinking = 0, freq = 0, min = 0, max = 0;

  void Init(Callback onToggle, Vec3 rowPivot, const Camera& camera, const Object& origin, std::string cardId);
  void SetInteractuable(bool v);
  void MoveTo(float dist, int pos);
  void Release() const { gr->SetNormal(); }

  /// Blinks, dissolves, calls `whenGone` and destroys the card. `turno` counts the cards taken together.
  void PlayFX(int turno, Action whenGone = {});
  void FxAction();
  void DestroyItem() const { Self().Destroy(); }

  void OnClick();
  void EndDrag() const;

  void OnPointerEnter() override;
  void OnPointerExit() override;
  void OnPointerClick() override { OnClick(); }
  void OnEndDrag() override { EndDrag(); }

 private:
  Link<CardGraphic> Graphic() const override { return gr; }
  Routine Vanish(int turno);
};

}  // namespace commonwood
