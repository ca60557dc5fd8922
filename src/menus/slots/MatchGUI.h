#pragma once

#include "Prelude.h"
#include "match/MatchData.h"

namespace engine {
class Text;
}  // namespace engine

namespace commonwood {

class SalaPlayer;

/// One saved-match slot: a match to resume, or room for a new one.
class MatchGUI : public Component {
 public:
  /// What is known of a filled slot's match.
  enum class Status { Asking, Listed, NoAnswer, Missing };

  /// The slot's index.
  int pos = -1;
  Link<Object> container;
  Prefab<SalaPlayer> seatPrefab;
  /// The date of the record.
  Link<Text> hora;
  MatchData data;
  Status status = Status::Asking;

  void Load(int id, const MatchData& record, int slot);
  /// Resumes the match.
  void OnClick();
  void Delete();
  void WithFriends() { StartNew(true); }
  void QuickMatch() { StartNew(false); }

 private:
  Routine WaitingData();
  void ShowSeats();
  Routine Ajuste();
  void StartNew(bool withFriends) const;

  int idGame = -1;
  /// The other humans' nicknames, in seat order.
  std::vector<std::string> names;
};

}  // namespace commonwood
