#pragma once

#include <optional>
#include <string>
#include <vector>

namespace commonwood {

class SaveController;

/// The save of one player handed over to the player that this device now plays as: a lost or damaged key, a
/// save copied from another device, or an account taken over by choice. Until each of the old player's saved
/// matches and kept turns is kept aside beside the save file, they stay in the save and are the old player's
/// alone: nothing shows, sends, settles or replaces them. The player that now plays is then owed the notice,
/// the matches that the server keeps for them and their own nickname.
///
/// All of it is kept in the save under "Handover" from the moment it is decided until nothing is owed, so
/// that neither a restart nor a kill brings the old player back, and nothing is kept aside or told twice.
class Handover {
 public:
  static constexpr const char* kKey = "Handover";

  enum class Owed {
    Notice,    ///< "Playing as another player", once all is kept aside.
    Matches,   ///< The account's own matches, which take the empty slots.
    Nickname,  ///< The account's own nickname, in place of the old player's.
  };

  /// What a step of the hand-over has come to.
  struct Outcome {
    /// Nothing of the old player's is left in the save, or was.
    bool done = true;
    /// The player is to be told now. The save says so already, so it is told once.
    bool tell = false;
    /// The matches whose kept turns went aside with the rest: what a start told of them no longer holds.
    std::vector<int> turnsKeptAside;
  };

  explicit Handover(SaveController& store) : store(store) {}

  /// The save's matches and kept turns are `from`'s (empty: a player unknown's), and this device plays as
  /// another player from now on. A player who chose to take over another account has been told already.
  /// While a hand-over is under way, the save's matches stay those of the player that it began with. It is
  /// written at once. False when the save could not be written: then nothing advances until it is.
  bool Begin(const std::string& from, bool told);
  /// Keeps aside what is not yet. Once everything is, it all goes from the save together, in the same write
  /// as the notice that the player is owed (Outbox::News::HandedOver), which is told once that write is
  /// done. One that can't be read is taken as a hand-over from a player unknown, whose every slot and kept
  /// turn goes aside.
  Outcome Advance();
  /// The save file couldn't be read, and went aside whole: the account that the key proves is owed its
  /// matches and nickname.
  void OweAccount();

  /// The save holds matches or kept turns, whoever's they are.
  bool Holds() const { return !Parts().empty(); }

  /// The save holds another player's matches or kept turns, which couldn't be kept aside yet.
  bool Pending() const;
  /// From the decision until nothing is owed.
  bool UnderWay() const;
  bool Owes(Owed owed) const;
  /// What was owed has been had.
  void Settle(Owed owed);

 private:
  struct State {
    std::string from;  ///< Whose matches and kept turns the save holds; empty once they're gone.
    std::vector<std::string> aside;  ///< Those of their parts that are kept aside already.
    std::vector<Owed> owed;
  };
  /// A part of the save, by the name of the file that it is kept aside as, and its text.
  struct Part {
    std::string name, text;
  };

  /// Nothing when the save holds none; a hand-over from a player unknown when what it holds can't be read.
  State Read() const;
  /// Nothing when what the save holds can't be read.
  std::optional<State> Parse() const;
  void Write(const State& state);
  /// What the save holds of the old player's: the slots that aren't empty, and the kept turns.
  std::vector<Part> Parts() const;

  SaveController& store;
  /// The write that began the hand-over failed, and none has succeeded since.
  bool unwritten = false;
};

}  // namespace commonwood
