#pragma once

#include "Prelude.h"

namespace commonwood {

/// Something that an explanation points at. The script writes it as "kind" or "kind/which".
struct Subject {
  enum class Kind {
    tree,
    trunk,   ///< The slot for the next trunk piece, while it waits for a click.
    piece,   ///< By id.
    slot,    ///< By the id of the piece that will grow there.
    hand,    ///< All of it, or a card by id for as long as that isn't selected.
    river,   ///< All of it, or a card by id.
    spirit,  ///< "terra" or "aqua".
    panel,   ///< This and the rest are elements of the interface, by name.
    button,
    opponent,  ///< On the faun's panel.
    offer,     ///< On the pegee's.
  };

  /// Nothing for an unknown kind.
  static std::optional<Subject> Read(std::string_view text);

  /// Where it is on the screen right now; nothing while it isn't there.
  std::optional<Rect> Locate() const;

  Kind kind = Kind::tree;
  std::string which;
};

}  // namespace commonwood
