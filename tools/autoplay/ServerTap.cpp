#include "autoplay/ServerTap.h"

#include "online/Payload.h"
#include "online/SocketHandler.h"
#include "online/SocketsController.h"

namespace autoplay {

using namespace commonwood;

void ServerTap::Start() {
  for (const char* event : {"NewMatch", "ReciveMatchId", "CheckBots", "Match"}) {
    Server().socket->On(event, std::bind_front(&ServerTap::Hear, this, event));
  }
}

void ServerTap::Hear(const char* event, const nlohmann::ordered_json& payload) {
  if (event == std::string_view("Match")) {
    const Payload row = Payload(payload)["rows"];
    records[row["version"].Integer()] = row["Data"].Record();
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

}  // namespace autoplay
