#include "match/Handover.h"

#include <nlohmann/json.hpp>

#include <algorithm>

#include "match/MainController.h"
#include "match/SaveController.h"
#include "menus/Notices.h"
#include "online/MsgSender.h"
#include "online/SocketsController.h"
#include "platform/Files.h"

namespace commonwood {
namespace {

constexpr const char* kOwedNames[] = {"notice", "matches", "nickname"};

const char* NameOf(Handover::Owed owed) { return kOwedNames[static_cast<int>(owed)]; }

template <class T>
bool Contains(const std::vector<T>& list, const T& value) {
  return std::ranges::find(list, value) != list.end();
}

}  // namespace

void Handover::Begin(const std::string& from, bool told) {
  State state = Read();
  if (state.from.empty()) state.from = from;
  for (const Owed owed : {Owed::Notice, Owed::Matches, Owed::Nickname}) {
    if ((owed != Owed::Notice || !told) && !Contains(state.owed, owed)) state.owed.push_back(owed);
  }
  LogWarning("The saved matches of player {} are to be kept aside: this device plays as another player",
             from);
  Write(state);
  store.SaveToFile();
}

bool Handover::Advance() {
  if (!UnderWay()) return true;
  // Only a hand-edited save holds one that can't be read: its slots and turns are then this player's.
  if (!Parse()) {
    if (platform::KeepAside(store.file.string() + "." + kKey, store.Text(kKey))) store.Remove(kKey);
    return true;
  }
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
      return false;
    }
    LogWarning("The saved matches of player {} are kept aside", state.from);
    // What a start told of their kept turns, before it knew whose they were, no longer holds.
    for (const auto& [match, turn] : store.KeptTurns()) {
      if (Hub().notices) Hub().notices->TurnSettled(match);
    }
    store.Remove(SaveController::kUnsent);
    store.WriteSlots({});
    state.from.clear();
    state.aside.clear();
  }
  if (std::erase(state.owed, Owed::Notice) > 0 && Hub().notices) Hub().notices->NewPlayer();
  Write(state);
  store.SaveToFile();
  AskOwed();
  return true;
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

void Handover::AskOwed() const {
  const MainController& hub = Hub();
  if (Pending() || !hub.gUIController || !hub.ServerReachable() || hub.friendId.empty()) return;
  // The answers settle what is owed, so a game that ends before they come asks again at its next start.
  if (Owes(Owed::Matches)) Server().LoadData(hub.friendId, "");
  // Asked without a platform account, the question changes nothing on the server.
  if (Owes(Owed::Nickname)) Server().CheckPlayer("none");
}

Handover::State Handover::Read() const { return Parse().value_or(State()); }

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
  if (std::string turns = store.Text(SaveController::kUnsent); !turns.empty()) {
    parts.push_back({SaveController::kUnsent, std::move(turns)});
  }
  return parts;
}

}  // namespace commonwood
