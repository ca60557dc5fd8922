/*
 * Fills the end panel whenever it is enabled: no winner means a draw, the local player's id a win
 * and any other id a defeat.
 */
#include "presentation/WinnerLose.h"

#include "board/PlayerController.h"
#include "localization/localizeUIText.h"
#include "match/MainController.h"
#include "menus/PlaySound.h"

namespace commonwood {

void WinnerLose::OnEnable() {
  PlayerController& seats = *Hub().playerController;
  const Player* winner = seats.GetWinner();
  // Supplies the name for the texts' "%P%"; a draw has none to give.
  if (winner) text->Self().Get<localizeUIText>()->name = winner->GetNombre();
  const auto show = [&](const Picture& picture, const std::string& headline, const std::string& why,
                        const Link<PlaySound>& sound) {
    image->picture = picture;
    text->text = headline;
    reason->text = why;
    // A draw passes no sound, and a missing one is skipped likewise.
    if (sound) sound->Play();
  };

  if (!winner) {
    show(draw, drawText, drawReason, nullptr);
  } else if (winner->id == seats.GetPlayerId()) {
    show(win, winText, winReason, winSound);
  } else {
    show(lose, loseText, loseReason, loseSound);
  }
}

}  // namespace commonwood
