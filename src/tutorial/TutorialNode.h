#pragma once

#include <string>
#include <vector>

namespace commonwood {

class TutorialController;

/// A node of the tutorial's graph.
class TutorialNode {
 public:
  virtual ~TutorialNode() = default;

  std::string name;
  std::vector<TutorialNode*> nextState;

  virtual void DoState(TutorialController& tutorial);
  /// Gives its place among the active nodes to its successors.
  void NextState(TutorialController& tutorial);
};

/// Starts the next event: events are numbered in the order in which they are reached.
class TutorialNode_Event final : public TutorialNode {
 public:
  void DoState(TutorialController& tutorial) override;
};

class TutorialNode_Wait final : public TutorialNode {
 public:
  TutorialNode_Wait(bool click, float time) : click(click), time(time) {}

  bool click;
  float time;

  void DoState(TutorialController& tutorial) override;
};

/// Shows or hides objects, and leaves it to the nodes beside it to move the graph on.
class TutorialNode_EnableObject final : public TutorialNode {
 public:
  TutorialNode_EnableObject(std::vector<int> toEnableIds, bool enable)
      : toEnableIds(std::move(toEnableIds)), enable(enable) {}

  std::vector<int> toEnableIds;
  bool enable;

  void DoState(TutorialController& tutorial) override;
};

}  // namespace commonwood
