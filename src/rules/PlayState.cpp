#include "rules/PlayState.h"

namespace commonwood {
namespace {

SelectionStep After(const char* preface, SelectionStep step) {
  step.log.insert(0, preface);
  return step;
}

SelectionStep AskItem(const char* why) { return {.confirmable = false, .askItem = true, .log = why}; }

}  // namespace

void PlayState::OpenPair(const CardFace& card) {
  prev = card;
  pair = card.spirit;
}

void PlayState::ClosePair() {
  prev.reset();
  pair = cardSpirit::none;
}

SelectionStep PlayState::Select(const CardFace& card, bool hasPartner, bool placeable) {
  if (card.IsFlute()) {
    flute = true;
    return {.confirmable = true, .log = "flauta"};
  }
  if (card.IsJoker()) return After("joker, ", SelectJoker());
  return After("seleccionamos una carta, ",
               ItemChosen() ? After("como ya hay un tipo seleccionado ", SelectWithItem(card))
               : prev       ? After("como no hay tipo pero tenemos una seleccionada ", SelectSecond(card))
                            : After("como no hay tipo ", SelectFirst(card, hasPartner, placeable)));
}

SelectionStep PlayState::SelectJoker() {
  if (ItemChosen()) {
    prev.reset();
    return {.log = "añadimos un nuevo item"};
  }
  if (!prev) return AskItem("como no hay ninguna carta seleccionada elegimos un nuevo tipo");
  item = prev->item;
  ClosePair();
  return {.log = "como ya había otra carta ponemos el tipo de la carta anterior."};
}

SelectionStep PlayState::SelectWithItem(const CardFace& card) {
  if (card.item != item && pair == cardSpirit::none) {
    OpenPair(card);
    return {.confirmable = false, .log = "y no coincido en tipo buscamos pareja"};
  }
  ClosePair();
  return {.confirmable = true,
          .log = card.item == item ? "y es de mi mismo tipo añadimos un item"
                                   : "y estabamos buscando pareja me uno"};
}

// A first card with a partner in hand may be meant as an item or as half a pair: the next card tells.
SelectionStep PlayState::SelectFirst(const CardFace& card, bool hasPartner, bool placeable) {
  if (hasPartner) {
    OpenPair(card);
  } else {
    item = card.item;
  }
  SelectionStep step{.log = "ni ninguna carta seleccionada me marco"};
  if (placeable) {
    step.confirmable = true;
    step.preview = card.item;
  }
  return step;
}

SelectionStep PlayState::SelectSecond(const CardFace& card) {
  const CardFace first = *prev;
  const cardSpirit sought = pair;
  ClosePair();
  if (card.item == first.item) {
    if (card.spirit == first.spirit) return AskItem("y tenemos el mismo item y espiritu pedimos un tipo");
    item = card.item;
    return {.confirmable = true, .log = "y tenemos el mismo item confirmamos el tipo"};
  }
  if (card.spirit == sought) {
    return AskItem("y como no tenemos el mismo item pero si el espiritu somos pareja, pedimos un tipo");
  }
  item = first.item;
  OpenPair(card);
  return {.confirmable = false,
          .log = "y no coincido en tipo ni espiritu buscamos pareja y confirmamos el tipo"};
}

SelectionStep PlayState::Deselect(const CardFace& card, const CardFaces& rest) {
  prev.reset();
  const bool hasSpirit = card.spirit != cardSpirit::none;
  if (rest.empty() || (rest.size() == 1 && rest.front().IsFlute())) {
    *this = {};
    return {.confirmable = false, .log = " limpiamos al no haber items seleccionados"};
  }
  if (hasSpirit && std::ranges::all_of(rest, &CardFace::IsJoker)) {
    *this = {};
    return AskItem("como hemos deseleccionado un item y sólo quedan joker(s), preguntamos el tipo");
  }
  if (card.IsFlute()) {
    flute = false;
    return {.confirmable = true, .log = "al ser una flauta la quitamos"};
  }
  if (!hasSpirit || card.item == item) return {};

  if (pair != cardSpirit::none) {
    ClosePair();
    return {.confirmable = true, .log = "rompemos una pareja que no genera pareja suelta"};
  }
  OpenPair(card);
  if (rest.size() == (flute ? 2u : 1u)) item = cardItem::joker;
  return {.confirmable = false, .log = "rompemos una pareja que genera pareja suelta"};
}

}  // namespace commonwood
