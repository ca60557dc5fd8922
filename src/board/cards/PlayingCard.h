#pragma once

#include "Prelude.h"
#include "board/cards/CardGraphic.h"
#include "engine/input/Collider.h"
#include "engine/input/Listeners.h"

namespace commonwood {

struct CardData;

/// What hand and river cards share: the unseen object that lies in a row, takes the pointer and knows which
/// card it is.
class PlayingCard : public Component, public PointerListener, public DragListener {
 public:
  /// Of a card's face, in its own units.
  static constexpr Vec2 kSize{2, 2.8F};

  std::string id;
  bool interactuable = false;
  bool isSelected = false;
  /// Weighs the card when the game draws or discards by itself.
  int peso = 1;
  /// The centre of the fan, in the world, and the last turn about it in degrees.
  Vec3 pivot{0};
  float angle = 0;
  /// The surface that takes the pointer.
  Link<Collider> canvas;

  const std::string& GetID() const { return id; }
  int GetValue() const { return peso; }
  CardState GetState() const { return Graphic()->state; }
  cardItem GetItem() const;
  cardSpirit GetSpirit() const;
  /// The kind of piece that its item places.
  TipoPieza GetRequired() const;
  bool IsItem() const { return GetItem() != cardItem::flute; }
  /// A joker is any item.
  bool IsItem(cardItem item) const { return GetItem() == item || GetItem() == cardItem::joker; }
  bool NotIsItem(cardItem target) const { return !IsItem(target); }

  void TranslateTo(float degrees);

  void LateUpdate() override;
  void OnDestroy() override;

 protected:
  virtual Link<CardGraphic> Graphic() const = 0;

  /// Names the card and stands its new `graphic` at `start`.
  void Deal(std::string cardId, Vec3 fanPivot, const Camera& camera, Object& graphic, Vec3 start);
  void SetSelectable(bool v);
  void MoveAlongRow(float x, float z, int order);

 private:
  const CardData& Record() const;
};

}  // namespace commonwood
