#pragma once

#include <vector>

#include "Prelude.h"
#include "board/Vocabulary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"

namespace commonwood {

class Piece;

/// A slot of a piece, which takes one kind of piece. That piece is made as a sibling of the slot's object.
class PlaceHolder : public Component, public PointerListener {
 public:
  Link<Piece> parent;
  TipoPieza tipo = TipoPieza::branch;
  std::vector<Link<SpriteRenderer>> sprite;
  std::vector<Link<Object>> highlight;
  float minx = -15, maxx = 15, miny = 1.65F, maxy = 14;
  /// A piece sits here, or a neighbour has closed the slot.
  bool used = false;
  bool valid = true;
  Link<Button> btn;
  bool alter = false;

  void SetParent(Piece& piece);
  /// Shows the slot when a piece of kind `t` may go here, and hides it otherwise.
  void Enable(TipoPieza t, bool zoom);
  void Enable();
  void Disable() { Self().SetActive(false); }
  void SetLayer(SortingLayer n);
  void Clicked();
  bool ValidPosition() const;
  /// For developers: puts a piece here without any rule.
  void Set();

  // The look under a finger.

  void Over();
  void HighLight(bool v);
  void SetAlphas(bool v);
  Routine WaitingTouch();

  void OnPointerEnter() override;
  void OnPointerExit() override;
  void OnDisable() override;

 private:
  void FindSprites();
  bool IsLifted() const;
  void LetGo();
};

}  // namespace commonwood
