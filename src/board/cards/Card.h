#pragma once

#include "board/cards/CardGR.h"
#include "board/cards/PlayingCard.h"

namespace commonwood {

class PlaySound;

/// A card in the local player's hand. While the game is paused it ignores the pointer.
class Card : public PlayingCard {
 public:
  using Callback = std::function<void(Card&)>;

  Prefab<CardGR> prefab;
  Link<CardGR> gr;
  /// Told each time a click selects or unselects the card.
  Callback selected;
  float zDistance = -0.01F;
  Link<PlaySound> SoundGood, SoundBad;
  bool dragging = false;
  /// The pointer was pressed on the card and hasn't left it.
  bool over = false;

  void Init(Callback onToggle, Vec3 fanPivot, const Camera& camera, Vec3 start, std::string cardId);
  /// `final` also puts an enlarged card back to rest.
  void SetInteractuable(bool v, bool final = false);
  void MoveTo(float dist, int pos);
  void UpdateOrderInLayer(int i) const;
  void Release() const;

  void MouseDown() { over = true; }
  void OnClick();
  void BeginDrag();
  void EndDrag();

  void OnPointerEnter() override;
  void OnPointerExit() override;
  void OnPointerDown(Vec2 /*point*/) override { MouseDown(); }
  void OnPointerClick() override { OnClick(); }
  void OnBeginDrag() override { BeginDrag(); }
  void OnEndDrag() override { EndDrag(); }

 private:
  Link<CardGraphic> Graphic() const override { return gr; }
};

}  // namespace commonwood
