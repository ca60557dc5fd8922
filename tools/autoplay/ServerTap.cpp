#include "autoplay/ServerTap.h"

#include "match/MainController.h"
#include "online/Payload.h"
#include "online/SocketHandler.h"
#include "online/SocketsController.h"

namespace autoplay {

using namespace commonwood;

namespace {

/// Announcements kept from before the owner changed: the turn that was under way, and a few before it.
constexpr std::size_t kRecent = 4;
/// Game seconds between late copies, at most: a few within the time that a bot takes to think, and so while
/// the new owner plays the seat that was left.
constexpr float kLate = 1;

std::string OwnerOf(const nlohmann::ordered_json& announcement) {
  return Payload(announcement)["rows"]["Owner"].Text();
}

}  // namespace

void ServerTap::Start() {
  for (const char* event : {"NewMatch", "ReciveMatchId", "CheckBots", "Match"}) {
    Server().socket->On(event, std::bind_front(&ServerTap::Hear, this, event));
  }
  if (stale) Hub().turnStarting.AddListener(*this, [this] { StartRoutine(ReplayOutdated()); });
}

void ServerTap::Hear(const char* event, const nlohmann::ordered_json& payload) {
  if (event == std::string_view("Match")) {
    const Payload row = Payload(payload)["rows"];
    records[row["version"].Integer()] = row["Data"].Record();
    if (stale) Remember(payload);
  }
  if (!unreliable) return SocketHandler::Handle(event, payload);
  // Mostly within a poll or two, but now and then later than a whole turn.
  do {
    StartRoutine(Deliver(event, payload, chance.Float(0, chance.Int(0, 5) == 0 ? 25 : 4)));
  } while (chance.Int(0, 3) == 0);
}

Routine ServerTap::Deliver(const char* event, nlohmann::ordered_json payload, float delay) {
  co_await Seconds(delay);
  SocketHandler::Handle(event, payload);
}

void ServerTap::Remember(const nlohmann::ordered_json& announcement) {
  const std::string owner = OwnerOf(announcement);
  // The answer to one who is no longer in the match names nobody.
  if (owner.empty()) return;
  if (!recent.empty() && OwnerOf(recent.back()) != owner) {
    std::ranges::move(recent, std::back_inserter(outdated));
    recent.clear();
  }
  recent.push_back(announcement);
  if (recent.size() > kRecent) recent.pop_front();
}

// Until the turn is over here: its record has been sent, or another has come.
Routine ServerTap::ReplayOutdated() {
  const int turn = Hub().version;
  for (co_await Seconds(chance.Float(0, kLate)); !outdated.empty() && Hub().version == turn;
       co_await Seconds(chance.Float(0, kLate))) {
    SocketHandler::Handle("Match", chance.Pick(outdated));
  }
}

}  // namespace autoplay
