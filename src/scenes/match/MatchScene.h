#pragma once

#include "Prelude.h"

namespace engine {
class Camera;
}  // namespace engine

namespace commonwood {

class Game;
class InGameGuiController;
class InputController;
class PlayerController;

/// The parts of the match scene, for the tutorial to add to.
struct MatchScene {
  Game& game;
  PlayerController& players;
  InGameGuiController& gui;
  InputController& input;
  Camera& boardCamera;
  Camera& cardCamera;
  /// The interface's screen canvas.
  Object& canvas;
};

MatchScene BuildMatchScene(Object& root);

}  // namespace commonwood
