#include "match/SaveController.h"

#include <nlohmann/json.hpp>

#include "match/MainController.h"
#include "online/MsgSender.h"
#include "platform/Files.h"

namespace commonwood {

void SaveController::Init() {
  file = App().dataFolder / "Save_1.save";
  Hub().AddLog(file.string());
  gameData = {};
  LoadFromFile();
  instance = this;
}

bool SaveController::LoadFromFile() {
  Log("{}", file.string());
  if (std::error_code error; !std::filesystem::exists(file, error) && !error) return false;
  Hub().AddLog(file.string());
  try {
    LoadDataFromSave(platform::ReadFile(file).value_or(""));
    return true;
  } catch (const CodecError& error) {
    LogError("The save file can't be read: {}", error.what());
    unreadFileInTheWay = !platform::SetAside(file);
    return false;
  }
}

bool SaveController::SaveToFile() {
  if (Hub().friendId.empty() && !handover.UnderWay()) return false;
  unreadFileInTheWay = unreadFileInTheWay && !platform::SetAside(file);
  if (unreadFileInTheWay) return false;
  Hub().AddLog(file.string());
  return platform::ReplaceFile(file, GetDataToSave());
}

std::string SaveController::Text(const std::string& id) {
  std::string text;
  Load(id, text, "");
  return text;
}

void SaveController::ClearAll() {
  if (std::error_code error; !std::filesystem::remove(file, error) && error) {
    LogError("Can't delete {}: {}", file.string(), error.message());
  }
}

std::string SaveController::GetDataToSave() const { return ToTypedJson(gameData); }

void SaveController::LoadDataFromSave(const std::string& data) {
  std::optional<SaveData> read = FromTypedJson<SaveData>(data);
  if (!read) throw CodecError("expected a save");
  gameData = std::move(*read);
}

std::vector<MatchData> SaveController::LoadSlots() {
  std::vector<MatchData> slots;
  if (handover.Pending()) {
    LogWarning("The saved matches are another player's, who can't play them here");
    slots.resize(kSlots);
    return slots;
  }
  // What can't be read is kept beside the save file, and only then gives way to an empty slot.
  bool keptAside = false, lost = false;
  const auto keepAside = [&](const std::string& part, const std::string& text) {
    (platform::KeepAside(file.string() + "." + part, text) ? keptAside : lost) = true;
  };
  if (const std::string text = Text("Games"); !text.empty()) {
    std::vector<std::string> records;
    try {
      records = MsgSender::DeserializeDataTexts(text).value_or(records);
    } catch (const CodecError& error) {
      LogError("The saved matches can't be read: {}", error.what());
      keepAside("Games", text);
    }
    // One record that can't be read must cost no other, neither on the screen nor at the next save.
    for (std::size_t slot = 0; slot < std::min(records.size(), std::size_t{kSlots}); ++slot) {
      try {
        slots.push_back(MsgSender::DeserializeData(records[slot]).value_or(MatchData()));
      } catch (const CodecError& error) {
        LogError("Saved match {} can't be read: {}", slot, error.what());
        keepAside(fmt::format("slot{}", slot), records[slot]);
        slots.emplace_back();
      }
    }
  }
  slots.resize(kSlots);
  if (keptAside && !lost) StoreSlots(slots);
  return slots;
}

std::map<int, OnlineMatch::Upload> SaveController::UnsentTurns() {
  if (handover.Pending()) return {};
  return KeptTurns();
}

std::map<int, OnlineMatch::Upload> SaveController::KeptTurns() {
  std::map<int, OnlineMatch::Upload> turns;
  const std::string text = Text(kUnsent);
  if (text.empty()) return turns;
  try {
    const nlohmann::json stored = nlohmann::json::parse(text);
    if (!stored.is_object()) throw std::invalid_argument("not an object");
    for (auto turn = stored.begin(); turn != stored.end(); ++turn) {
      turns[std::stoi(turn.key())] = {.data = turn->at("data").get<std::string>(),
                                      .turno = turn->at("turno").get<std::string>(),
                                      .version = turn->at("version").get<int>()};
    }
  } catch (const std::exception& error) {
    LogError("The turns kept to be sent can't be read: {}", error.what());
    // Only once it is kept aside may the next turn that is kept replace it.
    if (!platform::KeepAside(file.string() + "." + kUnsent, text)) return {};
    Remove(kUnsent);
    turns.clear();
  }
  return turns;
}

void SaveController::KeepUnsent(int match, const OnlineMatch::Upload& upload) {
  if (handover.Pending())
    return LogError("The turns kept here are another player's: match {}'s is not", match);
  std::map<int, OnlineMatch::Upload> turns = UnsentTurns();
  turns[match] = upload;
  StoreUnsent(turns);
}

bool SaveController::ForgetUnsent(int match) {
  std::map<int, OnlineMatch::Upload> turns = UnsentTurns();
  if (turns.erase(match) == 0) return false;
  StoreUnsent(turns);
  return true;
}

void SaveController::StoreUnsent(const std::map<int, OnlineMatch::Upload>& turns) {
  if (turns.empty()) {
    Remove(kUnsent);
    return;
  }
  nlohmann::json stored = nlohmann::json::object();
  for (const auto& [match, turn] : turns) {
    stored[std::to_string(match)] = {{"version", turn.version}, {"turno", turn.turno}, {"data", turn.data}};
  }
  Add(kUnsent, stored.dump());
}

void SaveController::StoreSlots(std::vector<MatchData> slots) {
  if (handover.Pending()) return LogError("The saved matches are another player's: they stay as they are");
  WriteSlots(std::move(slots));
}

void SaveController::WriteSlots(std::vector<MatchData> slots) {
  slots.resize(kSlots);
  Add("Games", MsgSender::Serialize(slots));
}

}  // namespace commonwood
