/*
 * Builds the waiting room, the list of local rooms and the notices that can interrupt them. Rows
 * are not placed here: HumanRow, BotRow and RoomRow become templates in MenuGuiController, and the
 * lists link the containers meant to hold them. Buttons call the controller or the row's own
 * component. What is visible or usable follows from small conditions over the state of the menu,
 * the hub and the row, passed to ShownWhen and UsableWhen, so no code here has to refresh the
 * screens.
 */
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "localization/localizeUIText.h"
#include "match/MainController.h"
#include "menus/Typed.h"
#include "menus/lobby/LobbyController.h"
#include "menus/lobby/PlayerLeftPanel.h"
#include "menus/lobby/PlayerLobby.h"
#include "menus/lobby/SalaGUI.h"
#include "scenes/menu/Screens.h"

namespace commonwood::kit {

namespace {

constexpr float kSheetWidth = 760, kRowHeight = 72;
constexpr Vec2 kListSize{704, 336};

/// Nobody starts a match before there is someone to play it with.
bool TableIsSet() { return std::ssize(Menu().players) > (Hub().withFriends ? 1 : Hub().playersNum); }

Widget HumanRow(PlayerLobby& row) {
  // A row counts as local when its name field is active, so that field must be linked and switched
  // before the row's conditions mean anything.
  const auto isLocal = [&row] { return row.PlayerName->Self().IsActive(); };
  // The right end has three variants of the same width, 252: the note while another player is not
  // ready, the button while the local player is not, and row.cancel for a player who is. The equal
  // widths keep the row from shifting between them.
  return Strip(
             {
                 Art({}, {56, 56}).Into(row.avatar),
                 Nickname().Into(row.botName),
                 IconButton(
                     "swap", [&row] { row.ChangeColor(); }, kPaperShade)
                     .Named("ChangeAvatar")
                     .Size(42, 42)
                     .Into(row.buttons)
                     .With(ShownWhen(isLocal)),
                 Field("Your nickname"_tr, kNicknameLimit)
                     .Named("LobbyName")
                     .Size(200, 46)
                     .Grow()
                     .Into(row.PlayerName)
                     .Tune<InputField>([&row](InputField& field) {
                       field.onEndEdit = [&row](const std::string& name) { row.UpdateNombre(name); };
                     }),
                 Note("Getting ready…"_tr).Size(252, 46).With(ShownWhen([&row, isLocal] {
                   return !row.ready && !isLocal();
                 })),
                 Row({
                         PrimaryButton("I'm ready"_tr, [&row] { row.SetReady(true); })
                             .Named("ReadyButton")
                             .Size(200, 46)
                             .Into(row.buttons)
                             .With(UsableWhen(TableIsSet)),
                     })
                     .Size(252, 46)
                     .Aligned(Align::Start, Align::Centre)
                     .With(ShownWhen([&row, isLocal] { return !row.ready && isLocal(); })),
                 Row({
                         Medallion("check", kLeafGreen, 32),
                         Label("Ready"_tr).Ink(kLeafGreen),
                         IconButton(
                             "close", [&row] { row.SetReady(false); }, kPaperShade)
                             .Named("CancelReady")
                             .Size(42, 42)
                             .At(kRight)
                             .Into(row.buttons)
                             .With(ShownWhen(isLocal)),
                     })
                     .Size(252, 46)
                     .Into(row.cancel),
             },
             kRowHeight)
      .Named("PlayerRow")
      .Appearing({24, 0});
}

// The parameter is there so that the function fits RowTemplate as HumanRow does; nothing is linked
// to it, as a bot's row shows no state that changes.
Widget BotRow(PlayerLobby& /*row*/) {
  return Strip(
             {
                 Medallion("bot", kSoftInk, 56),
                 Label("Bot"_tr).Size(80, 36).Grow().TextAlign(Align::Start).Ink(kSoftInk),
                 Row({Medallion("check", kLeafGreen, 32), Label("Ready"_tr).Ink(kLeafGreen)}).Size(252, 46),
             },
             kRowHeight)
      .Named("BotRow");
}

/// The places that the rows will cover.
Widget EmptyPlaces() {
  const Widget place = Box(kPaperShade.WithAlpha(0.6F), 14).Size(kListSize.x - 16, kRowHeight);
  // Four rows of 72 with gaps of 8 take 312; from an offset of 8 they end at 320 of the list's
  // 336.
  return Column(Widgets(kMaxSeats, place)).Spacing(8).At(kTop, {0, 8});
}

// The order of the checks decides: a match about to start is announced even if the table would
// count as short.
std::string RoomStatus() {
  if (Hub().toGame) return "Everyone is ready. Here we go!"_tr;
  // With playersNum at 3 and no friends, three players still wait and the fourth completes the
  // table; with friends, two are enough.
  if (!TableIsSet()) return "Waiting for players…"_tr;
  return "The match begins when everyone is ready."_tr;
}

Widget RoomRow(SalaGUI& room) {
  // This icon is visible from the start and linked nowhere; the hidden ones after it are reached
  // through room.playerIcon and room.botIcon.
  Widgets seats{Icon("person", 28, kLeafGreen)};
  for (int seat = 1; seat <= kMaxSeats; ++seat)
    seats.push_back(Icon("person", 28, kLeafGreen).Hidden().Into(room.playerIcon));
  for (int bot = 1; bot < kMaxSeats; ++bot)
    seats.push_back(Icon("bot", 28, kSoftInk).Hidden().Into(room.botIcon));
  return Strip(
             {
                 Medallion("wifi", kLeafGreen, 44),
                 Nickname().Into(room.ipText),
                 Row(std::move(seats)).Spacing(2),
                 PrimaryButton("Join"_tr, [&room] { room.Connect(); }).Named("JoinRoom").Size(150, 46),
             },
             kRowHeight)
      .Named("RoomRow")
      .Appearing({24, 0});
}

void AddLeavingMessages(const MenuStage& stage) {
  // The handlers copy this pointer rather than refer to stage, which they may outlive; the
  // controller itself must live as long as the notices.
  MenuGuiController* gui = &stage.gui;
  Notice("OwnerLeft", "The host has left"_tr, "This match will not take place."_tr,
         [gui] { gui->LeaveLobby(); })
      .Into(gui->OwnerLeft)
      .AddTo(stage.dialogs);

  // Closing the notice leaves the lobby only if the table has become short; otherwise the player
  // goes on waiting.
  const auto leaveIfAlone = [gui] {
    if (!TableIsSet()) gui->LeaveLobby();
  };
  Object& notice = Notice("PlayerLeft", "A player has left"_tr, {}, leaveIfAlone).AddTo(stage.dialogs);
  gui->playerLeft = notice.Add<PlayerLeftPanel>();
  Object& line = *notice.Find("MessageText");
  line.Get<localizeUIText>()->SetEnabled(false);  // It holds a nickname.
  gui->playerLeft->PName = line.Get<Text>();
}

}  // namespace

void AddLobbyRoom(const MenuStage& stage) {
  MenuGuiController* gui = &stage.gui;
  gui->playerPrefab = RowTemplate(HumanRow);
  gui->botPrefab = RowTemplate(BotRow);
  Object& screen = stage.AddScreen(MenuGuiController::kLobbyRoom, "LobbyRoom");
  // An empty room shows a hint, and otherwise the empty places; the two conditions are exact
  // opposites, so one of them shows at a time.
  const auto nobodyYet = [gui] { return gui->WaitingPanel->IsActive() && gui->players.empty(); };
  Sheet("Waiting room"_tr, kSheetWidth, [gui] { gui->LeaveLobby(); },
        {
            Widget("Table")
                .Size(kListSize.x, kListSize.y)
                .Holding({EmptyPlaces().With(ShownWhen(std::not_fn(nobodyYet))),
                          EmptyHint("friends", "The match begins when everyone is ready."_tr)
                              .With(ShownWhen(nobodyYet)),
                          List(kListSize, gui->containerPlayers)}),
            Row({
                    Waiting("Waiting for players…"_tr).Named("WaitingPanel").Into(gui->WaitingPanel),
                    Label({})
                        .Size(kListSize.x, 40)
                        .Ink(kSoftInk)
                        .With(ShownWhen([gui] { return !gui->WaitingPanel->IsActive(); }))
                        .With(Saying(RoomStatus)),
                })
                .Height(40),
        })
      .AddTo(screen);

  // containerPlayers is linked while the sheet is added to the screen, so the lobby controller can
  // take it only after that.
  auto& waitingRoom = screen.Add<LobbyController>();
  waitingRoom.container = gui->containerPlayers;
  waitingRoom.names = {"Hazel",   "Rowan", "Juniper", "Alder",  "Wren",
                       "Bramble", "Fern",  "Linden",  "Clover", "Sorrel"};
  AddLeavingMessages(stage);
}

void AddLobbyList(const MenuStage& stage) {
  MenuGuiController* gui = &stage.gui;
  gui->salaPrefab = RowTemplate(RoomRow);
  Sheet(
      "Local play"_tr, kSheetWidth, [gui] { gui->ToMainMenu(); },
      {
          List(kListSize, gui->containerSala)
              .Holding({EmptyHint("wifi", "Rooms on your network will appear here."_tr).With(ShownWhen([gui] {
                // The hint lies in the list itself and goes as soon as the first room is known.
                return gui->lobbys.empty();
              }))}),
          Row({
                  Waiting("Looking for rooms…"_tr).Aligned(Align::Start, Align::Centre).Grow(),
                  PlainButton(
                      "Quick match"_tr, [gui] { gui->CreateNetworkGame(); }, "sparkle"),
              })
              .Fill(),
      })
      .AddTo(stage.AddScreen(MenuGuiController::kLobbyList, "LobbyList"));

  // Kept among the dialogs rather than on the list's own screen, and reached through
  // gui->lobbyFull.
  Notice("LobbyFull", "The room is full"_tr, "There is no seat left at this table."_tr)
      .Into(gui->lobbyFull)
      .AddTo(stage.dialogs);
}

}  // namespace commonwood::kit
