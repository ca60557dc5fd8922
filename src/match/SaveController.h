#pragma once

#include <filesystem>
#include <map>

#include "Prelude.h"
#include "match/MatchData.h"
#include "match/OnlineMatch.h"
#include "match/SaveData.h"

namespace commonwood {

/// The save store: the player's id and nickname, the sound settings and the saved matches, in one file.
/// Changes stay in memory until SaveToFile.
class SaveController : public Component {
 public:
  static constexpr int kSlots = 3;
  static constexpr const char* kUnsent = "Unsent";
  static inline Link<SaveController> instance;

  SaveData gameData;

  void Init();

  /// A file that can't be read is set aside, so that no later save destroys it.
  bool LoadFromFile();
  /// False when the write fails, and while the player has no id: nothing is written until then.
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

  /// What became of the saved matches and kept turns when this device took a player id.
  enum class Handover {
    None,     ///< They were this player's already, or there was no player before.
    Done,     ///< They were another player's, are kept aside now, and the save names this player.
    Pending,  ///< They were another player's and could not be kept aside: they stay, and so does their
              ///< player, so that the next id taken, or the next start, tries again.
  };
  /// The save names the player whose matches and kept turns it holds. Before another player's take their
  /// place, each is kept as a record that can't be read is kept ("Save_1.save.slot<n>.unreadable",
  /// "Save_1.save.Unsent.unreadable").
  Handover HandOverTo(const std::string& player);
  /// True while the matches here are those of another player than this device's, which could not be kept
  /// aside yet: they are then neither shown nor replaced.
  bool HoldsAnotherPlayer();

  /// The turns that this device has sent and the server may not have yet, by match id: one a match, under
  /// "Unsent". Text that can't be read is kept as "Save_1.save.Unsent.unreadable" and gives no turn.
  std::map<int, OnlineMatch::Upload> UnsentTurns();
  bool HasUnsentTurns() const { return Exist(kUnsent); }
  /// Replaces what is kept for that match. Like every change, it reaches the file with SaveToFile.
  void KeepUnsent(int match, const OnlineMatch::Upload& upload);
  /// False when nothing was kept for it.
  bool ForgetUnsent(int match);

 private:
  void StoreUnsent(const std::map<int, OnlineMatch::Upload>& turns);
  /// False when one of them could not be written.
  bool KeepSlotsAside();
  bool KeepUnsentAside();
  void WriteSlots(std::vector<MatchData> slots);

  std::filesystem::path file;
  bool unreadFileInTheWay = false;
};

}  // namespace commonwood
