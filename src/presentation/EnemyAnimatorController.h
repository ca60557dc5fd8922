#pragma once

#include "Prelude.h"
#include "engine/animation/Animator.h"
#include "presentation/EnemyGuiController.h"

namespace commonwood {

/// Lets a button fold and unfold a seat's panel.
class EnemyAnimatorController : public Component {
 public:
  Link<Animator> anim;

  void Click() const { anim->SetBool(EnemyGuiController::kOpen, !anim->GetBool(EnemyGuiController::kOpen)); }
};

}  // namespace commonwood
