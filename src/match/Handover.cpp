#include "match/Handover.h"

#include <nlohmann/json.hpp>

#include <algorithm>

#include "match/SaveController.h"
#include "online/MsgSender.h"
#include "platform/Files.h"

namespace commonwood {
namespace {

constexpr const char* kOwedNames[] = {"notice", "matches", "nickname"};
/// Whose the save's slots and kept turns are, when the hand-over can't say.
constexpr const char* kUnknown = "unknown";

const char* NameOf(Handover::Owed owed) { return kOwedNames[static_cast<int>(owed)]; }

template <class T>
bool Contains(const std::vector<T>& list, const T& value) {
  return std::ranges::find(list, value) != list.end();
}

}  // namespace

bool Handover::Begin(const std::string& from, bool told) {
  State state = Read();
  if (state.from.empty()) state.from = from.empty() ? kUnknown : from;
  for (const Owed owed : {Owed::Notice, Owed::Matches, Owed::Nickname}) {
    if ((owed != Owed::Notice || !told) && !Contains(state.owed, owed)) state.owed.push_back(owed);
  }
  LogWarning("The saved matches of player {} are to be kept aside: this device plays as another player",
             state.from);
  Write(state);
  unwritten = !store.SaveToFile();
  return !unwritten;
}

Handover::Outcome Handover::Advance() {
  if (!UnderWay()) return {};
  // Nothing goes aside, and nothing is told, while the save on the disk still names the old player as its
  // own: a kill would have it all handed over, and told, again.
  if (unwritten && (unwritten = !store.SaveToFile())) return {.done = false};
  // What a later version wrote, or a damaged one: whose slots and turns the save holds is not known, so they
  // all go aside, as for a lost key.
  if (!Parse()) {
    if (!platform::KeepAside(store.file.string() + "." + kKey, store.Text(kKey))) return {.done = false};
    Write(Read());
  }
  Outcome outcome;
  State state = Read();
  if (!state.from.empty()) {
    bool kept = true;
    for (const Part& part : Parts()) {
      if (Contains(state.aside, part.name)) continue;
      if (platform::KeepAside(store.file.string() + "." + part.name, part.text)) {
        state.aside.push_back(part.name);
      } else {
        kept = false;
      }
    }
    if (!kept) {
      LogError("The saved matches of player {} can't be kept aside: they stay in the save", state.from);
      Write(state);
      store.SaveToFile();
      return {.done = false};
    }
    LogWarning("The saved matches of player {} are kept aside", state.from);
    for (const auto& [match, turn] : store.outbox.Read()) outcome.turnsKeptAside.push_back(match);
    // What they were still to be told is theirs too.
    store.Remove(Outbox::kTurns);
    store.Remove(Outbox::kUntold);
    store.WriteSlots({});
    state.from.clear();
    state.aside.clear();
  }
  // The notice is owed from the write that empties the save until the player has seen it. Told only once
  // the save says so: a write that fails would have it told again.
  const bool owesNotice = std::erase(state.owed, Owed::Notice) > 0;
  Write(state);
  const std::vector<Outbox::Notice> untold =
      owesNotice ? store.outbox.Untold() : std::vector<Outbox::Notice>();
  if (owesNotice) {
    std::vector<Outbox::Notice> owed = untold;
    owed.push_back({Outbox::News::HandedOver, Outbox::kNoMatch});
    store.outbox.WriteUntold(owed);
  }
  outcome.tell = store.SaveToFile() && owesNotice;
  if (owesNotice && !outcome.tell) {
    state.owed.push_back(Owed::Notice);
    Write(state);
    store.outbox.WriteUntold(untold);
  }
  return outcome;
}

void Handover::OweAccount() {
  State state = Read();
  for (const Owed owed : {Owed::Matches, Owed::Nickname}) {
    if (!Contains(state.owed, owed)) state.owed.push_back(owed);
  }
  Write(state);
}

bool Handover::Pending() const { return !Read().from.empty(); }

bool Handover::UnderWay() const { return store.Exist(kKey); }

bool Handover::Owes(Owed owed) const { return Contains(Read().owed, owed); }

void Handover::Settle(Owed owed) {
  State state = Read();
  if (std::erase(state.owed, owed) == 0) return;
  Write(state);
  store.SaveToFile();
}

Handover::State Handover::Read() const {
  return Parse().value_or(State{.from = kUnknown, .owed = {Owed::Notice, Owed::Matches, Owed::Nickname}});
}

std::optional<Handover::State> Handover::Parse() const {
  const std::string text = store.Text(kKey);
  if (text.empty()) return State();
  try {
    const nlohmann::json stored = nlohmann::json::parse(text);
    State state{.from = stored.at("from").get<std::string>(),
                .aside = stored.at("aside").get<std::vector<std::string>>()};
    for (const std::string& name : stored.at("owed").get<std::vector<std::string>>()) {
      const auto known = std::ranges::find(kOwedNames, name);
      if (known == std::end(kOwedNames)) throw std::invalid_argument("nothing called " + name + " is owed");
      state.owed.push_back(static_cast<Owed>(known - std::begin(kOwedNames)));
    }
    return state;
  } catch (const std::exception& error) {
    LogError("The hand-over to another player can't be read: {}", error.what());
    return std::nullopt;
  }
}

void Handover::Write(const State& state) {
  if (state.from.empty() && state.owed.empty()) {
    store.Remove(kKey);
    return;
  }
  nlohmann::json owed = nlohmann::json::array();
  for (const Owed each : state.owed) owed.push_back(NameOf(each));
  store.Add(kKey, nlohmann::json{{"from", state.from}, {"aside", state.aside}, {"owed", owed}}.dump());
}

std::vector<Handover::Part> Handover::Parts() const {
  std::vector<Part> parts;
  if (const std::string games = store.Text("Games"); !games.empty()) {
    try {
      const std::vector<std::string> records =
          MsgSender::DeserializeDataTexts(games).value_or(std::vector<std::string>{});
      for (std::size_t slot = 0; slot < std::min(records.size(), std::size_t{SaveController::kSlots});
           ++slot) {
        // A record that can't be read goes with the rest, so it is kept too.
        bool empty = false;
        try {
          empty = MsgSender::DeserializeData(records[slot]).value_or(MatchData()).empty;
        } catch (const CodecError&) {
        }
        if (!empty) parts.push_back({fmt::format("slot{}", slot), records[slot]});
      }
    } catch (const CodecError&) {
      parts.push_back({"Games", games});
    }
  }
  if (std::string turns = store.Text(Outbox::kTurns); !turns.empty()) {
    parts.push_back({Outbox::kTurns, std::move(turns)});
  }
  return parts;
}

}  // namespace commonwood
