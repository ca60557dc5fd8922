/*
 * Keeps ended turns and unshown notices as two JSON texts in the save store. To change one, a
 * method reads the whole text, alters the copy in memory, writes it back and saves the file. Turns
 * go in through Keep and come out through Heard or Refused, both by way of Forget. The outcome
 * carries any news, and passing it on to Owe is left to the caller. While a handover is pending,
 * both texts read as empty.
 */
#include "match/Outbox.h"

#include <nlohmann/json.hpp>

#include <algorithm>

#include "match/SaveController.h"
#include "platform/Files.h"

namespace commonwood {
namespace {

// Indexed by the News value in both directions, so the order must match the enum: HandedOver is 5
// and gives "handedOver". The save holds these names, so renaming one makes a stored list that
// uses it unreadable.
constexpr const char* kNewsNames[] = {"dropped",           "seatLetGo",  "countedThenLetGo", "countedAndOver",
                                      "seatLetGoOverABot", "handedOver", "setAside"};

}  // namespace

std::map<int, Outbox::Upload> Outbox::Turns() {
  if (store.handover.Pending()) return {};
  return Read();
}

// Looks only for the key and doesn't parse the text, which works because Write removes the key
// when no turn is left.
bool Outbox::Empty() const { return !store.Exist(kTurns) || store.handover.Pending(); }

void Outbox::Keep(int match, const Upload& upload) {
  if (store.handover.Pending())
    return LogError("The turns kept here are another player's: match {}'s is not", match);
  std::map<int, Upload> turns = Turns();
  turns[match] = upload;
  Write(turns);
  store.SaveToFile();
}

// With version 7 kept, a record at 6 leaves it waiting, 7 with the same data settles it quietly, 7
// with other data settles it as Dropped, and 8 settles it without comparing the data.
Outbox::Outcome Outbox::Heard(int match, int version, const std::string& data) {
  const std::map<int, Upload> turns = Turns();
  const auto kept = turns.find(match);
  if (kept == turns.end() || version < kept->second.version) return {};
  // While its seat is in the match, no device but this one can have made that version.
  const bool another = version == kept->second.version && data != kept->second.data;
  if (another) LogWarning("Match {} went on without the turn that this device had kept for it", match);
  Forget(match);
  return {.settled = true, .news = another ? std::optional(News::Dropped) : std::nullopt};
}

Outbox::Outcome Outbox::Refused(int match, std::optional<int> taken, News ifDropped) {
  // Taken out first, so a second refusal for the same match finds nothing and brings no second
  // notice.
  const std::optional<Upload> turn = Forget(match);
  if (!turn) return {};
  // A kept version 7 counts as taken from 7 upwards. This is tested before `forBot`, so a bot's
  // turn that the server took is told as counted.
  if (taken && *taken >= turn->version) {
    LogWarning("The server had taken the turn kept for match {} before it let this player go", match);
    return {.settled = true, .news = turn->final ? News::CountedAndOver : News::CountedThenLetGo};
  }
  LogWarning("This player is no longer in match {}: the turn kept for it is dropped", match);
  // Nothing of the player's own is lost with a turn that this device played for a bot.
  if (turn->forBot) return {.settled = true, .news = News::SeatLetGoOverABot};
  return {.settled = true, .news = ifDropped};
}

std::map<int, Outbox::Upload> Outbox::Read() {
  std::map<int, Upload> turns;
  const std::string text = store.Text(kTurns);
  if (text.empty()) return turns;
  try {
    const nlohmann::json stored = nlohmann::json::parse(text);
    if (!stored.is_object()) throw std::invalid_argument("not an object");
    for (auto turn = stored.begin(); turn != stored.end(); ++turn) {
      turns[std::stoi(turn.key())] = {.data = turn->at("data").get<std::string>(),
                                      .turno = turn->at("turno").get<std::string>(),
                                      .version = turn->at("version").get<int>(),
                                      .final = turn->value("final", false),
                                      .forBot = turn->value("bot", false)};
    }
  } catch (const std::exception& error) {
    LogError("The turns kept to be sent can't be read: {}", error.what());
    SetAside(kTurns, text);
    // One bad entry, such as a key that isn't a number, gives up the whole map, not just that
    // turn.
    return {};
  }
  return turns;
}

// Changes only the store's text; the callers save the file afterwards.
void Outbox::Write(const std::map<int, Upload>& turns) {
  if (turns.empty()) {
    store.Remove(kTurns);
    return;
  }
  nlohmann::json stored = nlohmann::json::object();
  for (const auto& [match, turn] : turns) {
    stored[std::to_string(match)] = {{"version", turn.version}, {"turno", turn.turno}, {"data", turn.data}};
    if (turn.final) stored[std::to_string(match)]["final"] = true;
    if (turn.forBot) stored[std::to_string(match)]["bot"] = true;
  }
  store.Add(kTurns, stored.dump());
}

void Outbox::SetAside(const char* key, const std::string& text) {
  // Only once it is kept aside may what comes next replace it.
  if (platform::KeepAside(store.file.string() + "." + key, text)) store.Remove(key);
}

std::optional<Outbox::Upload> Outbox::Forget(int match) {
  std::map<int, Upload> turns = Turns();
  const auto kept = turns.find(match);
  if (kept == turns.end()) return std::nullopt;
  // Moved out before the erase, which destroys the map's element.
  Upload turn = std::move(kept->second);
  turns.erase(kept);
  Write(turns);
  store.SaveToFile();
  return turn;
}

std::vector<Outbox::Notice> Outbox::Untold() {
  std::vector<Notice> notices;
  if (store.handover.Pending()) return notices;
  const std::string text = store.Text(kUntold);
  if (text.empty()) return notices;
  try {
    for (const nlohmann::json& each : nlohmann::json::parse(text)) {
      const std::string name = each.at("news").get<std::string>();
      const auto known = std::ranges::find(kNewsNames, name);
      // A name not in the table must stop here, as its index would lie past the last News value.
      if (known == std::end(kNewsNames)) throw std::invalid_argument("no news is called " + name);
      notices.push_back({static_cast<News>(known - std::begin(kNewsNames)), each.at("match").get<int>()});
    }
  } catch (const std::exception& error) {
    LogError("What the player is still to be told can't be read: {}", error.what());
    SetAside(kUntold, text);
    return {};
  }
  return notices;
}

void Outbox::Owe(const Notice& notice) {
  std::vector<Notice> notices = Untold();
  notices.push_back(notice);
  WriteUntold(notices);
  store.SaveToFile();
}

void Outbox::Told(const Notice& notice) {
  std::vector<Notice> notices = Untold();
  // Compares both news and match, and takes out just the first equal notice, so one owed twice has
  // to be told twice.
  const auto found = std::ranges::find(notices, notice);
  if (found == notices.end()) return;
  notices.erase(found);
  WriteUntold(notices);
  store.SaveToFile();
}

void Outbox::WriteUntold(const std::vector<Notice>& notices) {
  if (notices.empty()) {
    store.Remove(kUntold);
    return;
  }
  nlohmann::json stored = nlohmann::json::array();
  for (const Notice& notice : notices) {
    stored.push_back({{"news", kNewsNames[static_cast<int>(notice.news)]}, {"match", notice.match}});
  }
  store.Add(kUntold, stored.dump());
}

}  // namespace commonwood
