/*
 * Puts the match scene together and connects its parts. The landscape, tree, figures and cards
 * come first, since the interface, effects and input are linked to them. Game and the gui
 * controller are the hubs: builders return references, and BuildMatchScene stores them there. Two
 * cameras share the view, one for the board and one for the layer of the cards.
 */
#include "scenes/match/MatchScene.h"

#include "board/PlayerController.h"
#include "board/cards/CardController.h"
#include "board/tree/Placer.h"
#include "board/tree/TreeController.h"
#include "engine/animation/Animator.h"
#include "engine/ui/Button.h"
#include "presentation/ArrowScript.h"
#include "presentation/CameraMovement.h"
#include "presentation/CrownFraming.h"
#include "presentation/EnemyGuiController.h"
#include "presentation/InGameGuiController.h"
#include "presentation/InputController.h"
#include "presentation/Layers.h"
#include "presentation/Overview.h"
#include "presentation/OverviewFit.h"
#include "rules/Game.h"
#include "scenes/Landscape.h"
#include "scenes/match/Cards.h"
#include "scenes/match/DragArrow.h"
#include "scenes/match/Hud.h"
#include "scenes/match/MatchEffects.h"
#include "scenes/match/SpiritPanels.h"
#include "scenes/match/Spirits.h"
#include "scenes/match/Tree.h"

namespace commonwood {

namespace {

/// How many times larger than in the overview the board looks at its closest, short of the tree zoom. A
/// leaf is then about as large as a card's picture.
constexpr float kClosestLook = 4;

CameraMovement& MakeMovable(Camera& camera, const TreeController& tree) {
  Object& object = camera.Self();
  // Needs a camera that already has an OverviewFit. The fit has to give up holding the camera
  // still, or it would work against the movement added next.
  object.Get<OverviewFit>()->holdsStill = false;
  auto& movement = object.Add<CameraMovement>();
  movement.maxZoom = -kOverviewDistance;
  // Distances are negative. If the overview stood at 20, the range would run from -20 at the
  // farthest to -5 at the closest.
  movement.closestZoom = -kOverviewDistance / kClosestLook;
  movement.zoomSpeed = 5;
  movement.panSensitivity = 12;
  auto& framing = object.Add<CrownFraming>();
  framing.movement = movement;
  framing.placer = tree.placer;
  return movement;
}

Camera& AddCardCamera(Object& root) {
  Camera& camera = AddOverviewCamera(root, "CardCamera");
  camera.depth = 1;
  // Draws the cards' layer and nothing else; AddCards puts its root on that same layer, and the
  // two must agree.
  camera.cullingMask = kCardsLayer;
  return camera;
}

void AddCards(Object& root, Camera& cardCamera, Game& game) {
  Object& cards = root.AddChild("Cards");
  cards.layer = kCardsLayer;
  auto& controller = cards.Add<CardController>();
  // The game and the card controller get the same hand, and below the same river, so both act on
  // one set of cards.
  controller.hand = game.hand = BuildHand(cards, cardCamera);
  controller.river_ = game.river_ = BuildRiver(cards, cardCamera);
}

/// Long enough for the effects that each wait is for, and no longer.
void PaceBots(Game& game) {
  game.timeBetweenPiecesBot = 2;  // Anything under 1.5, and skipping would slow a bot down.
  game.timeToStartDrawCards = 1;
  game.timeToFinishDrawCards = 2.5F;
  game.timeToDrawCardsInGrow = 3;
}

}  // namespace

MatchScene BuildMatchScene(Object& root) {
  Camera& boardCamera = BuildLandscape(root, Framing::kBoard);
  Camera& cardCamera = AddCardCamera(root);

  Object& rules = root.AddChild("Rules");
  auto& players = rules.Add<PlayerController>();
  auto& game = rules.Add<Game>();
  PaceBots(game);
  game.tree = BuildTree(root);
  // The same figures go to the game, the spirit panels and the effects, so they are built before
  // those.
  const SpiritFigures figures = BuildSpirits(root);
  game.SpiritsTerra = figures.terra;
  game.SpiritsAqua = figures.aqua;
  AddCards(root, cardCamera, game);

  const Hud hud = BuildHud(root);
  BuildSpiritPanels(root, hud.gui, figures);
  hud.gui.arrow = BuildDragArrow(root);
  BuildEffects(root, figures);
  // Runs after BuildHud, which supplies the panels. The links are followed without a test, so the
  // list may hold no empty one.
  for (const Link<EnemyGuiController>& panel : hud.gui.enemies) AddPanelEffects(root, *panel);

  auto& input = root.AddChild("Input").Add<InputController>();
  // The board camera comes first, the card camera second. Only the first gets zoom limits and
  // framing here; the second keeps the defaults of its CameraMovement. The tree must exist by now,
  // because its placer is read.
  input.cameras = {MakeMovable(boardCamera, *game.tree), cardCamera.Self().Add<CameraMovement>()};
  input.toDisable = hud.toDisable;
  input.ExitTreeZoomBTN = hud.exitZoom;

  return {game, players, hud.gui, input, boardCamera, cardCamera, hud.canvas};
}

}  // namespace commonwood
