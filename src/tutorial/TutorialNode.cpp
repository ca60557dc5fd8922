/*
 * Gives the graph's nodes their effect by passing each on to the controller, which runs events and
 * waits as routines. Showing or hiding objects is done at once and doesn't call NextNode, so
 * another active node has to.
 */
#include "tutorial/TutorialNode.h"

#include "tutorial/TutorialController.h"

namespace commonwood {

void TutorialNode::DoState(TutorialController& /*tutorial*/) { LogWarning("{} Doing State", name); }

void TutorialNode::NextState(TutorialController& tutorial) {
  LogWarning("{} Next State", name);
  // Removed before the successors are added, as AddNode skips a node that is still active.
  tutorial.RemoveNode(*this);
  for (TutorialNode* next : nextState) tutorial.AddNode(*next);
}

void TutorialNode_Event::DoState(TutorialController& tutorial) {
  TutorialNode::DoState(tutorial);
  tutorial.DoEvent();
}

void TutorialNode_Wait::DoState(TutorialController& tutorial) {
  TutorialNode::DoState(tutorial);
  if (click) {
    tutorial.ToWaitClick();
  } else {
    tutorial.ToWaitTime(time);
  }
}

void TutorialNode_EnableObject::DoState(TutorialController& tutorial) {
  TutorialNode::DoState(tutorial);
  tutorial.EnableSceneObjects(toEnableIds, enable);
}

}  // namespace commonwood
