#pragma once

#include "board/cards/CardRow.h"
#include "board/cards/RiverTarget.h"

namespace commonwood {

/// The row of face-up cards, the first one rightmost.
class river : public CardRow<RiverTarget> {
 public:
  void AddCard(const std::string& id);
  void FitCards();
  /// The card's object stays.
  void RemoveCard(const RiverTarget& card);
  /// The first card with that id, if any.
  Link<RiverTarget> GetCard(const std::string& id) const;

  void SetSelected(RiverTarget& card);
  /// Starts from an empty selection, and shows no frames.
  void SelectAll();
  /// Selects and frames the cards that count for `item`.
  void SelectItems(cardItem item);
  /// Empties the selection and takes its frames away.
  void RemoveSelectedsGR();
  void SetInteractuables(bool v);

  void LateUpdate() override;
};

}  // namespace commonwood
