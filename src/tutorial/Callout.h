#pragma once

#include "tutorial/Explanation.h"

namespace commonwood {

/// Keeps an explanation's marks on its subjects and its bubble beside them, wherever they move. While none
/// of them is there, it asks for nothing.
class Callout : public Component {
 public:
  explicit Callout(Explanation explanation) : explanation(std::move(explanation)) {}

  const Explanation explanation;
  /// Holds the rest, all anchored at the top left and placed by their centres.
  Link<Object> view;
  /// One for each subject.
  std::vector<Link<Object>> marks;
  Link<Object> bubble;
  /// Between bubble and subject: the bubble's tail, or a hand where a click is wanted.
  Link<Object> pointer;
  /// The room for the pointer, and how far from the subject its centre is.
  float gap = 0, pointerDistance = 0;

  void LateUpdate() override;

 private:
  void PlaceBubble(const Rect& subject, const Rect& screen);
};

}  // namespace commonwood
