#pragma once

#include <string_view>

namespace commonwood {

class Piece;
class PlaceHolder;

/// The piece of that id on the match's tree, and the slot on which it grows or would grow; else null.
Piece* FindPiece(std::string_view id);
PlaceHolder* FindSlot(std::string_view id);

}  // namespace commonwood
