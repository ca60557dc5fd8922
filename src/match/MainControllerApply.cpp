// Bringing the board up to a received record.

#include <limits>

#include "board/PlayerController.h"
#include "board/cards/OrderCards.h"
#include "board/tree/FindOnTree.h"
#include "board/tree/Piece.h"
#include "board/tree/PlaceHolder.h"
#include "board/tree/TreeController.h"
#include "content/Region.h"
#include "match/MainController.h"
#include "match/RecordChanges.h"
#include "match/RecordCheck.h"
#include "online/MsgSender.h"
#include "online/TextValues.h"
#include "presentation/InGameGuiController.h"
#include "rules/Game.h"

namespace commonwood {
namespace {

constexpr int kFaun = 0;

// The lambdas hold `content` by reference, so the limits must not outlive the region; ReadRecord
// uses them within a single call. Slots count from 0: a piece with 3 slots gives no kind for slot
// 3, and neither does a piece without a template.
RecordLimits LimitsOf(const Region& content, const Game& game, const std::string& localSeat) {
  return {.isCard = [&content](const std::string& id) { return content.cardLoader.GetCard(id) != nullptr; },
          .slotKind = [&content](TipoPieza piece, int slot) -> std::optional<TipoPieza> {
            const PieceTemplate* made = content.prefabLoader.GetPrefab(piece);
            if (!made || slot >= std::ssize(made->slots)) return std::nullopt;
            return made->slots[slot].tipo;
          },
          .aquaFigures = static_cast<int>(game.SpiritsAqua.size()),
          .terraFigures = static_cast<int>(game.SpiritsTerra.size()),
          .localSeat = localSeat};
}

void LogRiver(const RiverChange& change) {
  if (!change.arrived.empty()) LogError("COUNT: {}", change.arrived.size());
  for (const std::string& id : change.arrived) Log("NEW ID: {}", id);
  for (const int place : change.departed) Log("POS: {}", place);
}

}  // namespace

std::optional<MatchData> MainController::ReadRecord(const std::string& data) const {
  // Stands until FindFault replaces it, so without a game controller even a well-formed record is
  // refused.
  std::optional<std::string> fault = "no match is running";
  try {
    std::optional<MatchData> record = MsgSender::DeserializeData(data);
    if (gameController)
      fault = FindFault(record.value_or(MatchData()), LimitsOf(*loaders, *gameController, friendId));
    if (!fault) return record;
  } catch (const CodecError& error) {
    fault = error.what();
  }
  LogError("Dropped a match record: {}", *fault);
  return std::nullopt;
}

// Goes through text so that the record meets the same decoding and checks as a received one.
bool MainController::ParseGameData(const MatchData& data) {
  return ParseGameData(MsgSender::SerializeToString(data));
}

// True says that the record was sound, not that the board changed: while `bot` is not 0,
// ApplyRecord returns early.
bool MainController::ParseGameData(const std::string& data) {
  const std::optional<MatchData> record = ReadRecord(data);
  if (record) ApplyRecord(*record);
  return record.has_value();
}

// Checks nothing itself: it needs a running match and a record that ReadRecord has passed.
void MainController::ApplyRecord(const MatchData& record) {
  const bool first = isFirst() || restart;
  Log("{}", FlagText(restart));
  Log("{}", FlagText(first));
  fx = 0;
  if (bot != 0) return;
  LogWarning("Actualizando");

  Game& game = *gameController;
  // Taken before anything changes, because moved figures, new pieces, river changes and the faun's
  // receiver are all found by comparing the record with it.
  const MatchData old = *GenerateGameData();
  const bool aqua = record.SpiritAqua != old.SpiritAqua;
  const bool terra = record.SpiritTerra != old.SpiritTerra;
  // A first view sets the figures at once. Later records leave them as they are here and hand the
  // `aqua` and `terra` flags to PlayFx.
  if (first) {
    game.posAqua = record.SpiritAqua;
    game.posTerra = record.SpiritTerra;
  }

  const std::vector<TreeEntry> pieces = NewPieces(old, record);
  const bool grow = std::ranges::any_of(pieces, IsUpperTrunk, &TreeEntry::id);
  PlacePieces(pieces, grow);

  RiverChange river = RiverDifference(old.river, record.river);
  if (!first) LogRiver(river);
  riverPositions = std::move(river.departed);
  game.deck = record.deck;
  // Cards drawn for a refill come from the deck that the record replaces.
  game.refill.clear();
  game.discard = record.discard;

  lastPlayer = currentPlayer;
  Log("{} vs {}", currentPlayer, friendId);
  // Only a move away from kFaun counts: a change from 0 to 2 looks up the receiver, one from 2 to
  // 0 leaves `args` as it was.
  if (terra && old.SpiritTerra == kFaun) args = BranchReceiver(old, record, lastPlayer);
  TakeSeats(record.players);

  StartRoutine(PlayFx(aqua, terra, grow, std::move(river.arrived), first));
  // Cleared last, since both `first` and isFirst() depend on it.
  restart = false;
}

// Each pass places and erases what it can, and the loop ends with a pass that places nothing. With
// "012" listed before "01", the passes erase one, one and none. Entries that never find a slot are
// left out.
void MainController::PlacePieces(std::vector<TreeEntry> pending, bool grow) {
  for (const TreeEntry& entry : pending) Log("{}", entry.Text());
  // A piece that is listed before the one it sits on finds its place in a later pass.
  const auto place = [&](const TreeEntry& entry) { return TryPlace(entry.id, entry.color, grow); };
  while (std::erase_if(pending, place) > 0) continue;
  gameController->StorePieces();
  LogWarning("5");
}

// When no slot has that id, nothing changes and the entry can be tried again. An id is its
// parent's id plus one character, so "012" sits on "01".
bool MainController::TryPlace(const std::string& id, PlayerColor color, bool grow) {
  PlaceHolder* slot = FindSlot(id);
  if (!slot) return false;
  slot->parent = FindPiece(id.substr(0, id.size() - 1));
  gameController->tree->SetPiece(*slot, color, grow);
  return true;
}

void MainController::TakeSeats(const std::vector<PlayerPtr>& seats) {
  std::vector<PlayerPtr>& enemies = playerController->GetEnemies();
  for (const PlayerPtr& seat : seats) {
    LogWarning("2");
    const auto known = std::ranges::find_if(enemies, [&](const PlayerPtr& enemy) {
      Log("{} r vs l {}", seat->id, enemy->id);
      return enemy->id == seat->id;
    });
    if (seat->id == friendId) {
      // Cards are added only while both the seat's hand and the shown hand are empty, or each
      // later record would add them again. The test must come before SetPlayer, which replaces the
      // seat it looks at.
      if (playerController->GetPlayer().hand.empty() && gameController->hand->cards.empty())
        ShowHand(seat->hand);
      playerController->SetPlayer(seat);
      LogWarning("3b");
    } else if (known == enemies.end()) {
      enemies.push_back(seat);
      LogWarning("3a");
    } else {
      // Every device lists its opponents in an order of its own, and their panels stay where they are.
      **known = *seat;
    }
  }
  playerController->ready = true;
  LogWarning("4");
  GamegUIController->Init();
  LogWarning("last");
  LogWarning("6");
}

void MainController::ShowHand(const std::vector<std::string>& cards) {
  for (const std::string& card : cards) {
    Log("s");
    gameController->AddToHand(card);
  }
}

void MainController::ProcessDataAction(int recordVersion, const std::string& data,
                                       const std::string& sender) {
  Log("version: {} turno: {}", recordVersion, sender);
  // Peers send again and out of order, as the server does: a record taken once, or overtaken, would roll
  // the match back or start a second turn.
  if (recordVersion <= lastVersion)
    return Log("Ignored version {}, not above {}", recordVersion, lastVersion);
  // Taking this version would raise `lastVersion` to the largest int, and every later record would
  // then be ignored.
  if (recordVersion == std::numeric_limits<int>::max())
    return LogError("Dropped a match record: no version can follow {}", recordVersion);
  // Checked before `lastVersion` rises, so a refused record doesn't block a sound one that carries
  // the same version.
  std::optional<MatchData> record = ReadRecord(data);
  if (!record) return;
  if (record->ID != matchId) return Log("Ignored a record of match {}", record->ID);
  // `sender` is the seat whose turn FollowPeerRecord starts, so the record has to name the same
  // one.
  if (record->currentPlayer != sender)
    return LogError("Dropped a match record: it gives the turn to two seats");
  // Raised before the routine starts: a repeat that arrives while the first copy still waits is
  // already ignored.
  lastVersion = recordVersion;
  StartRoutine(FollowPeerRecord(recordVersion, std::move(*record), sender));
}

// Takes its arguments by value because it can outlive the call that started it.
Routine MainController::FollowPeerRecord(int recordVersion, MatchData record, std::string sender) {
  // Routines that wait for the same thing go on in the order in which they started, so records keep theirs.
  co_await While([this] { return Parsing; });
  Parsing = true;
  // A record whose version this device already holds is not applied again, but its turn still
  // starts below.
  if (std::exchange(version, recordVersion) != recordVersion) ApplyRecord(record);
  activePlayer = sender == playerController->GetPlayerId();
  if (MatchIsOver()) {
    GamegUIController->ShowVictory();
    // No turn follows a finished match, so the flag is lowered here; otherwise the next record
    // would wait forever.
    Parsing = false;
  } else {
    DoTurno(sender, false);
  }
}

}  // namespace commonwood
