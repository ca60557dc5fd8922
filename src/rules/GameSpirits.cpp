#include "board/spirits/LoadSpirit.h"
#include "content/Region.h"
#include "match/MainController.h"
#include "presentation/InGameGuiController.h"
#include "rules/Game.h"

namespace commonwood {
namespace {

void ShowNext(const std::vector<Link<LoadSpirit>>& figures, int& position) {
  figures.at(position)->Visible(false);
  position = (position + 1) % static_cast<int>(figures.size());
  figures.at(position)->Visible(true);
}

cardSpirit KindOf(const LoadSpirit& figure) { return Hub().loaders->spiritLoader.GetData(figure.id)->tipo; }

}  // namespace

Figures Game::CurrentFigures() const { return {KindOf(CurrentTerra()), KindOf(CurrentAqua())}; }

void Game::HideSpirits() {
  for (const Link<LoadSpirit>& figure : SpiritsAqua) figure->Visible(false);
  for (const Link<LoadSpirit>& figure : SpiritsTerra) figure->Visible(false);
}

void Game::InitSpirits(bool random) {
  Log("iniciando Espiritus");
  HideSpirits();
  if (random) {
    posAqua = static_cast<int>(Chance().IndexIn(SpiritsAqua));
    posTerra = static_cast<int>(Chance().IndexIn(SpiritsTerra));
  }
  SetVisibleSpirits();
}

void Game::NextTerra() {
  LogError("NEW TERRA");
  Log("next tierra");
  ShowNext(SpiritsTerra, posTerra);
}

void Game::NextAqua() {
  Log("next aqua");
  ShowNext(SpiritsAqua, posAqua);
}

void Game::EnableSpiritTerra(int pos) {
  Log("Habilitando tierra");
  GetSpiritTerra(pos).Visible(true);
  posTerra = pos;
}

void Game::EnableSpiritAqua(int pos) {
  Log("Habilitando aqua");
  GetSpiritAqua(pos).Visible(true);
  posAqua = pos;
}

void Game::ActiveSpirit(bool isTerra) { (isTerra ? CurrentTerra() : CurrentAqua()).Interactable(true); }

int Game::WaitingSpirits() const {
  return static_cast<int>(CurrentAqua().IsInteractuable()) +
         static_cast<int>(CurrentTerra().IsInteractuable());
}

bool Game::IsSpiritActive() const { return WaitingSpirits() > 0; }

void Game::DisableSpirits(bool pasar) {
  DisableSpirit();
  if (pasar) Gui().NextAction();
}

void Game::DisableSpirit() {
  CurrentAqua().Interactable(false);
  CurrentTerra().Interactable(false);
}

void Game::SetVisibleSpirits() {
  CurrentAqua().Visible(true);
  CurrentTerra().Visible(true);
}

void Game::SpiritsZoom(bool v) {
  CurrentAqua().ShowZoom(v);
  CurrentTerra().ShowZoom(v);
}

}  // namespace commonwood
