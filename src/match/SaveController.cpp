/*
 * Loads the save file into memory, serves and takes values there, and writes the whole store back
 * on SaveToFile. A file or match that can't be read is put aside before anything replaces it. The
 * matches lie under the one key "Games" as a list of texts, each holding a record, so they are
 * decoded in two stages. The handover decides whether these slots may be read or replaced.
 */
#include "match/SaveController.h"

#include "match/MainController.h"
#include "online/MsgSender.h"
#include "platform/Files.h"

namespace commonwood {

void SaveController::Init() {
  file = App().dataFolder / "Save_1.save";
  Hub().AddLog(file.string());
  // Emptied before loading, so that a missing or unreadable file leaves an empty store.
  gameData = {};
  LoadFromFile();
  instance = this;
}

bool SaveController::LoadFromFile() {
  Log("{}", file.string());
  // Only a definite "not there" ends here. When the check itself fails, reading is still tried.
  if (std::error_code error; !std::filesystem::exists(file, error) && !error) return false;
  Hub().AddLog(file.string());
  try {
    LoadDataFromSave(platform::ReadFile(file).value_or(""));
    return true;
  } catch (const CodecError& error) {
    LogError("The save file can't be read: {}", error.what());
    // If the file can't be moved away, the flag keeps SaveToFile from writing over it.
    unreadFileInTheWay = !platform::SetAside(file);
    setAsideAtStart = !unreadFileInTheWay;
    return false;
  }
}

bool SaveController::SaveToFile() {
  if (Hub().friendId.empty() && !handover.UnderWay()) return false;
  // Each save tries the move again until it works. The flag has to be tested first, or a good file
  // would be set aside as well.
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
  // remove also returns false when there was no file, and only the error tells that from a
  // failure. The values in memory stay, so a later save can write the file anew.
  if (std::error_code error; !std::filesystem::remove(file, error) && error) {
    LogError("Can't delete {}: {}", file.string(), error.message());
  }
}

std::string SaveController::GetDataToSave() const { return ToTypedJson(gameData); }

void SaveController::LoadDataFromSave(const std::string& data) {
  // Read into a local first, so that a text that fails leaves gameData as it was.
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
  // One failed copy is enough to set `lost`, whatever the other copies did.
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
  // The empty slots replace the damaged text only when every copy was made. If slot 0 was kept but
  // slot 2 wasn't, "Games" stays whole and the next load tries both again.
  if (keptAside && !lost) StoreSlots(slots);
  return slots;
}

void SaveController::StoreSlots(std::vector<MatchData> slots) {
  if (handover.Pending()) return LogError("The saved matches are another player's: they stay as they are");
  WriteSlots(std::move(slots));
}

// Goes without the handover's check, which StoreSlots makes for outside callers.
void SaveController::WriteSlots(std::vector<MatchData> slots) {
  slots.resize(kSlots);
  Add("Games", MsgSender::Serialize(slots));
}

}  // namespace commonwood
