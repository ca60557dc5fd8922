#pragma once

#include "Prelude.h"

namespace commonwood {

class Piece;
class PlaceHolder;
struct PieceTemplate;

/// Turns a fresh object into a piece, whose slots' buttons run `onSlot`.
Piece& BuildPiece(const PieceTemplate& design, Object& self, const std::function<void(PlaceHolder&)>& onSlot);

}  // namespace commonwood
