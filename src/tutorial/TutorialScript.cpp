/*
 * Turns the script's list of steps into the controller's graph and copies the table and event data
 * beside it. Each step becomes a small group of nodes, and the group's last node leads to all
 * nodes of the next group. Some event data is completed here, because it refers to scene objects
 * that must already be in place.
 */
#include "tutorial/TutorialScript.h"

#include "tutorial/TutorialController.h"
#include "tutorial/TutorialEvent.h"

namespace commonwood {
namespace {

using Nodes = std::vector<TutorialNode*>;

template <class Node, class... Args>
TutorialNode* AddNode(TutorialController& tutorial, std::string name, Args... args) {
  // The nodes are owned one by one through pointers, so the addresses kept in the graph stay valid
  // while the list grows.
  TutorialNode& node = *tutorial.nodes.emplace_back(std::make_unique<Node>(std::move(args)...));
  node.name = std::move(name);
  return &node;
}

/// A step is up to three nodes that are active together: one hides what the step before has shown, one
/// shows its own objects, and the last ends it.
Nodes AddStep(TutorialController& tutorial, const std::string& name, const TutorialScript::Step& step,
              const std::vector<int>& shownBefore) {
  Nodes nodes;
  if (!shownBefore.empty())
    nodes.push_back(AddNode<TutorialNode_EnableObject>(tutorial, name + " hide", shownBefore, false));
  if (!step.shown.empty())
    nodes.push_back(AddNode<TutorialNode_EnableObject>(tutorial, name + " show", step.shown, true));
  // Always added, and always last: HandTo links the next step to back(). Without an event or a
  // wait it waits for a click.
  nodes.push_back(
      step.event ? AddNode<TutorialNode_Event>(tutorial, name + " event")
                 : AddNode<TutorialNode_Wait>(tutorial, name + " wait", !step.wait, step.wait.value_or(0)));
  return nodes;
}

}  // namespace

void TutorialScript::HandTo(TutorialController& tutorial) const {
  auto& data = tutorial.Self().Add<TutorialData>();
  data.playerReserve = playerReserve;
  data.playerHand = playerHand;
  data.enemyReserve = enemyReserve;
  data.enemyHand = enemyHand;
  data.riverCards = riverCards;
  data.eventDatas = events;

  TutorialNode* last = nullptr;
  std::vector<int> shownBefore;
  for (int number = 1; const Step& step : steps) {
    const Nodes nodes = AddStep(tutorial, fmt::format("Step {}", number++), step, shownBefore);
    if (last) {
      last->nextState = nodes;
    } else {
      tutorial.initial = nodes.back();
    }
    last = nodes.back();
    shownBefore = step.shown;

    if (!step.event || step.shown.empty()) continue;
    // The last index shown is the explanation if there is one, since the reader adds it after the
    // prop.
    const Link<Object>& request = tutorial.toEnableSceneObjects.at(step.shown.back());
    data.eventDatas[*step.event].objs = {request};
    if (EventOfNumber(*step.event) == TutorialEvent::Grow) tutorial.GrowDiamond = request;
  }
}

}  // namespace commonwood
