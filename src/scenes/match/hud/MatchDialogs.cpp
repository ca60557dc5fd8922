// What stands above the whole match: the pause menu, the lost connection and the result.
#include "content/Sounds.h"
#include "engine/ui/Canvas.h"
#include "match/MainController.h"
#include "menus/PlaySound.h"
#include "menus/SoundMenuOptions.h"
#include "presentation/Layers.h"
#include "presentation/WinnerLose.h"
#include "scenes/match/hud/HudParts.h"

namespace commonwood {
namespace {

using namespace kit;

// The handler passes the slider's value to gui.SetMusic, while SoundMenuOptions gets links to the
// same slider and to the empty text beside it.
Widget Volume(InGameGuiController& gui) {
  return Row({Icon("sound", 28, kDeepGreen), SliderBar(10, [&gui](float v) { gui.SetMusic(v); }).Width(190),
              Verbatim().FontSize(18).Size(56, 30)})
      .With([](Object& self) {
        auto& options = self.Add<SoundMenuOptions>();
        // Both lookups go by type, not by name, so another slider or text put ahead of these in
        // the row could be linked in their place.
        options.sounds = self.GetBelow<Slider>();
        options.soundText = self.GetBelow<Text>();
      });
}

// Into hands the finished panel to gui.gameMenu, the link by which the controller reaches it. The
// buttons keep gui by reference, so the controller has to outlive the panel.
Widget PauseMenu(InGameGuiController& gui) {
  constexpr float kWidth = 310;
  return Modal("PauseMenu", Paper({
                                Heading("Paused"_tr).Size(kWidth, 46),
                                PrimaryButton(
                                    "Resume"_tr, [&gui] { gui.Resume(); }, "play")
                                    .Named("ResumeButton")
                                    .Width(kWidth),
                                Volume(gui),
                                PlainButton(
                                    "Main menu"_tr, [&gui] { gui.ExitToMainMenu(); }, "door")
                                    .Named("LeaveButton")
                                    .Width(kWidth),
                                PlainButton(
                                    "Quit"_tr, [&gui] { gui.ExitToDesktop(); }, "power")
                                    .Named("QuitButton")
                                    .Width(kWidth),
                            }))
      .Into(gui.gameMenu);
}

Widget LostConnection(InGameGuiController& gui) {
  // Hub() is looked up on the click, not while the panel is built, so the handler needs no
  // capture.
  Widget leave = PlainButton(
      "Main menu"_tr, [] { Hub().DisconnectedButtonAction(); }, "door");
  // The alert goes into gui.errorPanels, which also takes the three error panels of the turn
  // dialogs.
  return Alert("LostConnection", "wifi", "Connection lost"_tr,
               "The match goes on once you are back online."_tr,
               {std::move(leave).Named("DisconnectedButton")})
      .Into(gui.errorPanels);
}

Widget SendingTurn(InGameGuiController& gui) {
  // With no buttons, the panel gives the player nothing to close it with; it is reached through
  // gui.sendingPanel.
  return Alert("SendingTurn", "hourglass", "Sending your turn…"_tr,
               "One moment: the other players are waiting for it."_tr, {})
      .Into(gui.sendingPanel);
}

// Runs on the built panel, so that Find can reach the children that VictoryPanel has named. The
// three names must be the same there and here, since a renamed child would no longer be found.
void AddResults(Object& self) {
  auto& result = self.Add<WinnerLose>();
  result.image = self.Find("Illustration")->Get<Image>();
  result.text = self.Find("Result")->Get<Text>();
  result.reason = self.Find("Reason")->Get<Text>();

  result.win = Picture::Load("art/hud/win.svg");
  result.winText = "You win!"_tr;
  result.winReason = "All your pieces have found their place on the tree."_tr;
  result.winSound = self.Add<PlaySound>(kSoundWin);

  result.lose = Picture::Load("art/hud/lose.svg");
  result.loseText = "%P% wins"_tr;
  result.loseReason = "They were the first to place all their pieces."_tr;
  result.loseSound = self.Add<PlaySound>(kSoundLose);

  // A draw has a picture and two texts like the other results, but no sound.
  result.draw = Picture::Load("art/hud/draw.svg");
  result.drawText = "It's a draw"_tr;
  result.drawReason = "The tree is full: there is no room for another branch."_tr;
}

Widget VictoryPanel(InGameGuiController& gui) {
  return Modal("VictoryPanel",
               Paper({
                   Art({}, {484, 253}).Named("Illustration"),
                   Heading({}).Named("Result").FontSize(40).Size(484, 54),
                   Note({}).Named("Reason").FontSize(17).Width(484),
                   PrimaryButton("Main menu"_tr, [&gui] { gui.ExitToMainMenu(); }).Named("VictoryButton"),
               }))
      .With(AddResults)
      .Into(gui.victoryPanel);
}

Widget PictureViewer(InGameGuiController& gui) {
  // The panel is not linked yet when this handler is made; gui.screenShootPanel is read on the
  // click, after Into has set it.
  Widget close = IconButton("close", [&gui] { gui.screenShootPanel->SetActive(false); });
  return Modal("PictureViewer", Paper({Art({}, {880, 495}).Into(gui.screenShootImg), std::move(close)}))
      .Into(gui.screenShootPanel);
}

}  // namespace

void BuildMatchDialogs(Object& canvas, InGameGuiController& gui) {
  Layer("MatchDialogs", {PictureViewer(gui), PauseMenu(gui), VictoryPanel(gui), SendingTurn(gui)})
      .AddTo(canvas);
  // A guest can lose the connection while the loading screen waits for the first turn.
  LostConnection(gui).AddTo(AddScreenCanvas(gui.Self(), "Connection", kLoadingCanvas + 1));
}

}  // namespace commonwood
