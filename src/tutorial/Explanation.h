#pragma once

#include "tutorial/Subject.h"

namespace commonwood {

/// One thing that the tutorial says.
struct Explanation {
  /// How the player answers it.
  enum class Reply {
    Continue,
    /// A click on the first subject, which the graph waits for.
    Mark,
    /// A click on any subject, which the running event waits for.
    Move,
  };

  std::string text;
  /// Each is marked; the words stand beside the first.
  std::vector<Subject> subjects;
  /// From that subject to the words, y downwards.
  Vec2 side{0, -1};
  Reply reply = Reply::Continue;
};

}  // namespace commonwood
