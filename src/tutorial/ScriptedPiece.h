#pragma once

#include <string>

#include "board/Vocabulary.h"

namespace commonwood {

class Piece;
class PlaceHolder;

/// A tree entry of the script, such as "301:red".
struct ScriptedPiece {
  explicit ScriptedPiece(std::string_view entry);

  std::string id;
  /// `none` for any name but a seat's colour.
  PlayerColor color = PlayerColor::none;
};

/// The piece of that id on the match's tree, and the slot on which it grows or would grow; else null.
Piece* FindPiece(std::string_view id);
PlaceHolder* FindSlot(std::string_view id);

}  // namespace commonwood
