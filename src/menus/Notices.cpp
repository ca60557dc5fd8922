#include "menus/Notices.h"

#include <cerrno>

namespace commonwood {

std::string Notices::ReasonFor(std::error_code cause) {
  switch (cause.value()) {
    case ENOSPC:
    case EDQUOT: return "The disk is full."_tr;
    case EROFS:
    case EACCES:
    case EPERM: return "The game's folder is read-only."_tr;
    default: return "The game's folder can't be written to."_tr;
  }
}

void Notices::CannotSave(std::error_code cause) {
  Tell({Kind::CannotSave, "Nothing can be saved"_tr, ReasonFor(cause),
        "You can play on, but your settings and saved matches won't be kept on this device."_tr});
}

void Notices::NewPlayer() {
  Tell({Kind::NewPlayer, "Playing as another player"_tr,
        "This device can no longer prove the account that its save names."_tr,
        "That account’s saved matches are kept aside, and you play as another player now."_tr});
}

void Notices::TurnKept(int match) {
  Tell({Kind::TurnKept, "Your turn is kept"_tr,
        "The server can't be reached, so your turn waits on this device."_tr,
        "It will be sent when the connection is back."_tr, match});
}

void Notices::TurnNotSent() {
  Tell({Kind::TurnNotSent, "Your turn could not be sent in time"_tr,
        "The match went on without the turn that waited on this device."_tr, "It has been dropped."_tr});
}

void Notices::SeatLetGo() {
  Tell({Kind::SeatLetGo, "The match went on without you"_tr,
        "The server waited too long for your turn and let your seat go."_tr,
        "What you played in that turn doesn't count."_tr});
}

void Notices::TurnSettled(int match) {
  const auto ofIt = [match](const Notice& notice) {
    return notice.kind == Kind::TurnKept && notice.match == match;
  };
  std::erase_if(waiting, ofIt);
  if (showing && ofIt(*showing)) Dismiss();
}

void Notices::Tell(Notice notice) {
  const bool everyTime =
      notice.kind == Kind::TurnKept || notice.kind == Kind::TurnNotSent || notice.kind == Kind::SeatLetGo;
  if (!everyTime && !told.insert(notice.kind).second) return;
  Log("Telling the player: {} {}", notice.title, notice.reason);
  waiting.push_back(std::move(notice));
}

void Notices::Dismiss() {
  showing.reset();
  if (sheet) sheet->SetActive(false);
}

void Notices::Update() {
  std::optional<std::error_code> failure;
  {
    const std::scoped_lock lock(mutex);
    failure = std::exchange(failedWrite, std::nullopt);
  }
  if (failure) CannotSave(*failure);
  if (showing || waiting.empty() || !sheet) return;

  const Notice& next = showing.emplace(std::move(waiting.front()));
  waiting.pop_front();
  title->text = next.title;
  reason->text = next.reason;
  advice->text = next.advice;
  for (std::size_t kind = 0; kind < icons.size(); ++kind) {
    icons[kind]->SetActive(kind == static_cast<std::size_t>(next.kind));
  }
  sheet->SetActive(true);
}

}  // namespace commonwood
