/*
 * Looks up pieces and slots by id among the match's pieces. A slot's id is that of its piece plus
 * one digit, so "031" is slot 1 of piece "03"; an unknown piece or a digit beyond its slots gives
 * null.
 */
#include "board/tree/FindOnTree.h"

#include "board/tree/Piece.h"
#include "board/tree/PlaceHolder.h"
#include "match/MainController.h"
#include "rules/Game.h"

namespace commonwood {

Piece* FindPiece(std::string_view id) {
  for (const Link<Piece>& piece : Hub().gameController->GetPieces()) {
    if (piece->id == id) return piece.Get();
  }
  return nullptr;
}

PlaceHolder* FindSlot(std::string_view id) {
  if (id.empty()) return nullptr;
  const Piece* parent = FindPiece(id.substr(0, id.size() - 1));
  const int index = id.back() - '0';
  return parent && index >= 0 && index < std::ssize(parent->placeHolder) ? parent->placeHolder[index].Get()
                                                                         : nullptr;
}

}  // namespace commonwood
