/*
 * Queues notices and shows them one at a time on a single sheet. The public methods word a notice
 * and pass it to Tell, which drops or merges repeats and puts the rest in `waiting`; Update moves
 * the front one to `showing` once the sheet is free. A failed write may be reported on another
 * thread and crosses over in `failedWrite` under the mutex. Everything else is used without a
 * lock, so these methods belong on the thread that runs Update.
 */
#include "menus/Notices.h"

#include <algorithm>
#include <cerrno>
#include <iterator>

namespace commonwood {
namespace {

/// So long on the screen, a notice counts as seen.
constexpr double kSeenAfter = 1;

}  // namespace

std::string Notices::ReasonFor(std::error_code cause) {
  // Only the number is compared, as an errno value; the category of the error isn't looked at.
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

void Notices::NewPlayer(Told told) {
  Tell({Kind::NewPlayer, "Playing as another player"_tr,
        "This device can no longer prove the account that its save names."_tr,
        "That account’s saved matches are kept aside, and you play as another player now."_tr},
       std::move(told));
}

void Notices::SaveSetAside(Told told) {
  Tell({Kind::SaveSetAside, "Your save could not be read"_tr,
        "The save file on this device is damaged: it is kept aside as it was."_tr,
        "Your nickname and the matches that the server keeps for you come back from it."_tr},
       std::move(told));
}

void Notices::TurnKept(int match) {
  Tell({Kind::TurnKept, "Your turn is kept"_tr,
        "The server can't be reached, so your turn waits on this device."_tr,
        "It will be sent when the connection is back."_tr, match});
}

void Notices::TurnNotSent(int match, Told told) {
  TellOfTurn({Kind::TurnNotSent, "Your turn could not be sent in time"_tr,
              "The match went on without the turn that waited on this device."_tr, "It has been dropped."_tr},
             match, std::move(told));
}

void Notices::SeatLetGo(int match, bool overABot, Told told) {
  TellOfTurn(
      {Kind::SeatLetGo, "The match went on without you"_tr,
       overABot
           ? "The server waited too long for a bot's turn that this device plays, and let your seat go."_tr
           : "The server waited too long for your turn and let your seat go."_tr,
       overABot ? "Your own turns all counted."_tr : "What you played in that turn doesn't count."_tr},
      match, std::move(told));
}

void Notices::TurnCounted(int match, bool ended, Told told) {
  TellOfTurn({Kind::TurnCounted, "Your turn counted"_tr,
              "The server had taken the turn that waited on this device."_tr,
              ended ? "That turn ended the match."_tr
                    : "Since then it has let your seat go: the match goes on without you."_tr},
             match, std::move(told));
}

void Notices::TellOfTurn(Notice notice, int match, Told told) {
  // A match other than -1 is what makes Tell treat the notice as one of a turn, told once a match
  // instead of once a run.
  notice.match = match;
  Tell(std::move(notice), std::move(told));
}

void Notices::Tell(Notice notice, Told told) {
  notice.told.push_back(std::move(told));
  Tell(std::move(notice));
}

void Notices::TurnSettled(int match) {
  const auto ofIt = [match](const Notice& notice) {
    return notice.kind == Kind::TurnKept && notice.match == match;
  };
  std::erase_if(waiting, ofIt);
  // Taking it off the sheet goes through Dismiss, so its callbacks run as if the button had been
  // pressed.
  if (showing && ofIt(*showing)) Dismiss();
}

void Notices::Tell(Notice notice) {
  const bool ofATurn = notice.match != -1;
  // A kind is marked as told when it is queued, not when it is shown: a second CannotSave stops
  // here even if the first is still waiting.
  if (!ofATurn && !told.insert(notice.kind).second) return;
  // The same news of the same match, told again, is seen with the first.
  const auto same = [&notice](const Notice& other) {
    // The advice tells apart two outcomes of one kind: for match 7, TurnCounted with `ended` and
    // without it are two notices.
    return other.kind == notice.kind && other.match == notice.match && other.advice == notice.advice;
  };
  Notice* earlier = showing && same(*showing) ? &*showing : nullptr;
  if (const auto found = std::ranges::find_if(waiting, same); ofATurn && found != waiting.end())
    earlier = &*found;
  if (ofATurn && earlier) {
    // The repeat isn't shown, but its callbacks join the earlier notice and are called when that
    // one is seen.
    std::ranges::move(notice.told, std::back_inserter(earlier->told));
    return;
  }
  Log("Telling the player: {} {}", notice.title, notice.reason);
  waiting.push_back(std::move(notice));
}

void Notices::Seen() {
  if (!showing) return;
  // The callbacks are taken out before they run, so that a later Seen, from Update or Dismiss,
  // doesn't call them again.
  for (Told& told : std::exchange(showing->told, {})) {
    if (told) told();
  }
}

void Notices::Dismiss() {
  // Must come before the reset, which would destroy callbacks not yet called.
  Seen();
  showing.reset();
  if (sheet) sheet->SetActive(false);
}

void Notices::Update() {
  std::optional<std::error_code> failure;
  {
    // Held for the exchange alone, so that the notice is built without blocking a thread that
    // reports a failure.
    const std::scoped_lock lock(mutex);
    failure = std::exchange(failedWrite, std::nullopt);
  }
  if (failure) CannotSave(*failure);
  // Runs on every update past the first second, which also reaches callbacks merged into a notice
  // already seen. Unscaled time keeps counting while a match is paused with a time scale of 0.
  if (showing && Time().unscaledNow - shownSince >= kSeenAfter) Seen();
  // Without a sheet the notices stay queued.
  if (showing || waiting.empty() || !sheet) return;

  // `next` refers to the copy in `showing`, so it stays valid after the pop.
  const Notice& next = showing.emplace(std::move(waiting.front()));
  waiting.pop_front();
  title->text = next.title;
  reason->text = next.reason;
  advice->text = next.advice;
  for (std::size_t kind = 0; kind < icons.size(); ++kind) {
    // `icons` must follow the order of Kind: SaveSetAside is 6, so only icons[6] is lit.
    icons[kind]->SetActive(kind == static_cast<std::size_t>(next.kind));
  }
  sheet->SetActive(true);
  shownSince = Time().unscaledNow;
}

}  // namespace commonwood
