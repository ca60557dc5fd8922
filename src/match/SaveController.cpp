#include "match/SaveController.h"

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
  if (Hub().friendId.empty()) return false;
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
  if (const std::string text = Text("Games"); !text.empty()) {
    try {
      slots = MsgSender::DeserializeDataList(text).value_or(slots);
    } catch (const CodecError& error) {
      LogError("The saved matches can't be read: {}", error.what());
    }
  }
  slots.resize(kSlots);
  return slots;
}

void SaveController::StoreSlots(std::vector<MatchData> slots) {
  slots.resize(kSlots);
  Add("Games", MsgSender::Serialize(slots));
}

}  // namespace commonwood
