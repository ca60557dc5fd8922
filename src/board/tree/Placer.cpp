/*
 * Keeps the list of placed pieces and the trunk count, and answers questions about the whole tree
 * by asking its pieces in turn. A new piece is built from its template, registered through
 * AddPiece and handed back for the caller to graft. The trunk count decides which trunk kind comes
 * next.
 */
#include "board/tree/Placer.h"

#include "board/PlayerController.h"
#include "board/tree/Piece.h"
#include "board/tree/PlaceHolder.h"
#include "content/Region.h"
#include "match/MainController.h"

namespace commonwood {
namespace {

constexpr std::array kTrunkKinds{TipoPieza::trunk, TipoPieza::trunk2, TipoPieza::trunk3, TipoPieza::trunk4,
                                 TipoPieza::trunk5};

// An index outside the table gives `trunk`: with five trunk pieces standing, the next index is 5,
// one past the end.
TipoPieza TrunkKind(int below) {
  return below >= 0 && below < std::ssize(kTrunkKinds) ? kTrunkKinds[below] : TipoPieza::trunk;
}

}  // namespace

void Placer::AddPiece(Piece& piece) {
  // The count starts at 1 for the root, so a trunk2 placed on the bare root makes it 2 and trunk3
  // is next.
  if (piece.tipo == GetTrunkLevel()) ++trunks;
  pieces.emplace_back(piece);
  ++revision;
}

Piece& Placer::MakePieceAt(const PlaceHolder& slot) {
  Piece& piece = Instantiate(GetPrefab(slot.tipo), *slot.Self().Parent());
  AddPiece(piece);
  return piece;
}

void Placer::Remove(Piece& piece) {
  std::erase(pieces, &piece);
  ++revision;
}

Prefab<Piece> Placer::GetPrefab(TipoPieza tipo) const {
  const PieceTemplate* found = Hub().loaders->prefabLoader.GetPrefab(tipo);
  if (!found) return {};
  // The template is bound by reference, so it must outlive the prefab.
  return std::bind_front(buildPiece, std::cref(*found));
}

std::vector<Link<PlaceHolder>> Placer::GetPlaceHolders(TipoPieza tipo, bool fruit) const {
  std::vector<Link<PlaceHolder>> free;
  for (const auto& piece : pieces)
    std::ranges::move(piece->GetPlaceHolders(tipo, fruit), std::back_inserter(free));
  return free;
}

std::vector<TipoPieza> Placer::GetPieces() const {
  const PlayerReserve& reserve = Hub().playerController->GetCurrentPlayer().reserve;
  std::vector<TipoPieza> kinds;
  for (const auto& piece : pieces) {
    for (TipoPieza kind : piece->GetPlaceHolders()) {
      if (std::ranges::count(kinds, kind) > 0) continue;
      // A refused flower is not recorded, so a later piece that bears the seat's fruit can still
      // add it.
      if (kind != TipoPieza::flower || reserve.flower > 0 ||
          (reserve.fruits > 0 && piece->BearsCurrentSeatsFruit())) {
        kinds.push_back(kind);
      }
    }
  }
  return kinds;
}

TipoPieza Placer::GetTrunkLevel() const { return TrunkKind(trunks); }

TipoPieza Placer::GetCurrentTrunkLevel() const { return TrunkKind(trunks - 1); }

void Placer::DisableAll() {
  for (const auto& piece : pieces) piece->DisableAll();
}

void Placer::EnablePieces(TipoPieza tipo, bool zoom) {
  DisableAll();
  // The slots are already hidden here, so at full height none stays on show; EnableTrunk passes
  // trunk5 to end up here.
  if (tipo == TipoPieza::trunk5 && trunks >= std::ssize(kTrunkKinds)) return;
  for (const auto& piece : pieces) piece->EnablePlaceHolders(tipo, zoom);
}

void Placer::EnableTrunk() {
  EnablePieces(trunks < std::ssize(kTrunkKinds) ? GetTrunkLevel() : TipoPieza::trunk5, false);
}

void Placer::Disable() {
  for (const auto& piece : pieces) piece->Disable();
}

}  // namespace commonwood
