#pragma once

#include <filesystem>

#include "Prelude.h"
#include "match/Handover.h"
#include "match/MatchData.h"
#include "match/Outbox.h"
#include "match/SaveData.h"

namespace commonwood {

/// The save store: the player's id and nickname, the sound settings and the saved matches, in one file.
/// Changes stay in memory until SaveToFile.
class SaveController : public Component {
 public:
  static constexpr int kSlots = 3;
  static inline Link<SaveController> instance;

  SaveData gameData;

  void Init();

  /// A file that can't be read is set aside, so that no later save destroys it.
  bool LoadFromFile();
  /// The file that this run found couldn't be read, and is set aside.
  bool SetAsideAtStart() const { return setAsideAtStart; }
  /// False when the write fails, and while the player has no id: nothing is written until then, unless the
  /// save is being handed over to another player, which must outlive a restart.
  bool SaveToFile();

  /// For texts, floats, ints and bools.
  template <class T>
  void Add(const std::string& id, T data) {
    gameData.Save(id, std::move(data));
  }
  template <class T>
  void Load(const std::string& id, T& value, const std::type_identity_t<T>& defaultValue) {
    gameData.Load(id, value, defaultValue);
  }
  /// The stored text; empty when there is none.
  std::string Text(const std::string& id);

  bool Remove(const std::string& id) { return gameData.Delete(id); }
  bool Exist(const std::string& id) const { return gameData.Exist(id); }
  /// Deletes the file.
  void ClearAll();
  std::string GetDataToSave() const;
  /// Throws CodecError, and changes nothing, when the text holds no save.
  void LoadDataFromSave(const std::string& data);

  /// The saved-match slots under "Games": always kSlots records, empty ones standing in for what can't be
  /// read. Such a record is first kept as "Save_1.save.slot<n>.unreadable" beside the file (n counts from
  /// 0), and a list that can't be read at all as "Save_1.save.Games.unreadable".
  std::vector<MatchData> LoadSlots();
  /// Keeps the first kSlots records and fills up with empty ones. Refused while the slots hold the matches
  /// of another player than this device's, which must not be lost.
  void StoreSlots(std::vector<MatchData> slots);

  /// Where the save holds another player's matches and kept turns, it asks this of each path.
  Handover handover{*this};

  /// The turns that the player has ended and the server hasn't settled, and what the player is to hear of
  /// them.
  Outbox outbox{*this};

 private:
  friend class Handover;
  friend class Outbox;

  void WriteSlots(std::vector<MatchData> slots);

  std::filesystem::path file;
  bool unreadFileInTheWay = false;
  bool setAsideAtStart = false;
};

}  // namespace commonwood
