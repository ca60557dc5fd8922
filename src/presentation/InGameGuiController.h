#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Prelude.h"
#include "board/Vocabulary.h"

namespace engine {
class Image;
}

namespace commonwood {

class ArrowScript;
class DinamicText;
class EnemyGuiController;
class SpiritPlaceHolderScript;
class TimeOutGUI;
struct Player;

/// The local player's interface in a match: the phases of a turn, and the panels and banners that go with
/// them. The rules step the phases with NextAction; the scene's buttons call the rest.
class InGameGuiController : public Component {
 public:
  enum class State { None, Options, Draw, Grow, PlayItem, PlaySpirit, Place, Discard, Final, Spirit };
  /// Positions in `errorPanels`.
  enum Error { kSpiritError, kCountError, kBothErrors, kLostConnection };

  State state = State::None;
  /// The phase that the naiad's draw interrupted.
  State last = State::None;
  /// The seats are bound to their panels.
  bool ready = false;
  /// The player has been reminded of an unused spirit during this placing.
  bool skip = false;
  /// The seat whose turn was the last to begin, and whether the local player has since ended theirs.
  std::optional<std::string> announcedSeat;
  bool turnOver = false;
  /// How many cards the draw under way takes.
  int cardsToDraw = 0;

  std::vector<Link<EnemyGuiController>> enemies;
  Link<EnemyGuiController> player;

  Link<Object> yourTurn, yourTurnEnd, enemyTurn, enemyLeave;
  /// Shown, and hidden, while another seat's move plays.
  std::vector<Link<Object>> enemyAction, enemyActionReverse;

  Link<Object> optionsPanel, PlayItemPanel, PlaySpiritPanel, discardPanel, jokerDecision, Recordatorio;
  Link<DinamicText> PlaceItemsPanel;
  /// Everything that goes when the player steps back or the turn ends.
  std::vector<Link<Object>> panels;
  std::vector<Link<Object>> backs;
  Link<Object> drawButton, discardButton, toSpiritButton, toPlaceButton, finishButton;
  Link<ArrowScript> arrow;

  Link<Object> SpiritBranch, SpiritItem, SpiritRiver, SpiritSource;
  Link<SpiritPlaceHolderScript> spirit;

  std::vector<Link<Object>> errorPanels;
  Link<Object> victoryPanel, gameMenu, screenShootPanel;
  Link<Object> sendingPanel;  ///< While a player who leaves waits for their turn to reach the server.
  Link<Image> screenShootImg;

  Link<TimeOutGUI> timeOut;
  /// The turn's time limit in minutes, and the seconds left at which the ring appears.
  float timeToEnd = 2, endTimePopUp = 21;

  void Awake() override;

  // Seats and turns.

  void Init();
  void InitTutorial();
  void DoTurn();
  void EnemyTurn(const Player& p);
  void EnemyLeave(const Player& p);
  void UpdateCurrentPlayer(const std::string& currentPlayer);
  void ShowEnemyPlaying(bool v);
  void ToNextPlayer();
  /// A draw of so many cards, once they have reached the hand, ends the turn: nothing is left to discard.
  bool DrawEndsTurn(int drawn) const;
  void ShowVictory();
  /// The own panel for an id that no opponent has.
  EnemyGuiController& GetPlayer(const std::string& id) const;
  /// Where the item being played lies on the own panel; nothing for a joker or flute.
  Object* GetItemPosition() const;
  /// Ends a turn that has run out of time.
  Routine Timmer();

  // The player's buttons.

  void DrawCard(int count);
  void GrowAction();
  void PlayAction();
  /// An action has been chosen and not yet confirmed.
  bool CanGoBack() const;
  void Back();
  void BackToOptions();
  void JokerChoosen(int item);
  void ConfirmDraw();
  void ConfirmDiscard();
  void ConfirmItems();
  void ConfirmSpirit();
  void ConfirmPlace();
  /// The cards are spent whatever the error, so its panel leads on to placing.
  void DismissError();
  /// Back to the placing, to use the spirit after all.
  void DismissReminder();
  void SkipFX();

  bool CanDrag() const;
  void BeginDrag();
  void EndDrag();

  // For the rules and the board.

  void NextAction();
  /// A confirmed action is still playing out: cards fly, the trunk grows or a figure casts.
  bool IsBusy() const;
  void SetSpiritFase();
  void ShowDiscardPanel(bool v);
  void ShowJokerDecision();
  void ShowError(bool spiritError, bool numError);
  void SetRemainings(int n, bool reset);
  bool GetCommonColor() const;
  bool IsSelected() const;
  void SetCommonColor(bool common);
  void SetColor(bool common);
  void ActivateFinishButton(bool v);
  void StopZoomOut();
  void ActiveDrawButton(bool v);
  void ActiveDiscardButton(bool v);
  void ActiveToSpiritButton(bool v);
  void ActiveToPlaceButton(bool v);
  void DisableBacks(bool v);

  void BranchSpirit();
  void ItemSpirit();
  void RiverSpirit();
  void SourceSpirit();
  void StopSpirit();
  void ShowSpiritPanel(const std::string& txt, Action nextAction);

  // The pause menu and the connection.

  void ShowMenu();
  void Resume();
  void ExitToMainMenu();
  void ExitToDesktop();
  /// In place of the pause menu, until the match is left.
  void ShowSending();
  void SetSoundFx(bool v);
  void SetSoundMusic(bool v);
  /// Both volumes, from 0 to 10.
  void SetMusic(float v);
  void ShowDisconnected();
  void CleanAll();
  void ShowScreenShoot(const std::string& filename);

 private:
  Routine Initialize();
  Routine TurnCoroutine();
  Routine EnemyTurnCoroutine();
  Routine EnemyLeaveCoroutine();
  Routine ToNextPlayerCoroutine();
  Routine DoZoomOut();

  void BindSeats();
  void Enter(State next);
  void BeginPlacing();
  /// Drops whatever the player was in the middle of.
  void AbandonAction();
  /// False when this phase's action is already under way.
  bool Commit();

  /// This phase's action has been confirmed.
  bool committed = false;
  RoutineHandle timmer, zoomOut;
};

}  // namespace commonwood
