/*
 * Keeps its own copy of a friend together with the picker's callback, and hands the one to the
 * other on a click.
 */
#pragma once

#include "Prelude.h"
#include "engine/ui/Text.h"
#include "online/BDController.h"

namespace commonwood {

/// One row of a friend picker.
class FriendSelectionItem : public Component {
 public:
  using Choice = std::function<void(const BDController::Friend&)>;

  Link<Text> text;

  void Init(const BDController::Friend& shown, Choice onChosen) {
    friend_ = shown;
    action = std::move(onChosen);
    text->text = shown.nickname;
  }

  // Init must have run first, because calling an empty std::function throws.
  void OnClick() const { action(friend_); }

 private:
  BDController::Friend friend_;
  Choice action;
};

}  // namespace commonwood
