/*
 * Drives a Service directly, with in-memory peers for connections and a hand-moved clock for time.
 * The helpers that call the service pass it the current time and then call Commit; what it sends
 * to a Device is decoded on arrival and queued there. Tests take events off the front of that
 * queue in order, so an event that nobody expected makes the next Take throw. Ann, Bob and Cyd are
 * connected and named before a test body runs.
 */
#pragma once

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <deque>

#include "driver/LogCapture.h"
#include "driver/TemporaryFolder.h"
#include "server/Secrets.h"
#include "server/Service.h"

namespace server {

/// The service with no sockets, on a clock that the test moves.
class ServiceFixture : public testing::Test {
 protected:
  static constexpr std::chrono::hours kAbandonAfter{72};

  struct Device final : Peer {
    void Send(Frame frame) override {
      Json payload;
      const auto name = platform::wire::DecodeEvent(platform::wire::Classify(*frame).body, 10'000, payload);
      events.emplace_back(name.value(), payload);
    }
    bool IsBehind() const override { return behind; }

    /// The payload of the oldest event, which has to have that name.
    Json Take(const std::string& name) {
      if (events.empty() || events.front().first != name) {
        throw std::runtime_error("expected " + name + ", not " + Json(events).dump());
      }
      Json payload = events.front().second;
      events.pop_front();
      return payload;
    }

    std::string id;
    std::deque<std::pair<std::string, Json>> events;
    /// Something it sent is still to be read.
    bool behind = false;
  };

  // The reference stays valid as more devices connect, since a deque doesn't move its elements
  // when it grows at the end.
  Device& Connect(const std::string& key, bool forPush = false) {
    Device& device = devices.emplace_back();
    device.keyHash = Hash(key);
    device.forPush = forPush;
    EXPECT_TRUE(service->Connect(device, now));
    service->Commit();
    if (!forPush) device.Take("Connected");
    return device;
  }

  void Disconnect(Device& device) {
    service->Disconnect(device, now);
    service->Commit();
  }

  /// A new player, whose key is their nickname.
  Device& Player(const std::string& nickname) {
    Device& device = Connect(nickname);
    device.id = Ask(device, "SetNickname", {{"nickname", nickname}}, "FriendId")["id"];
    return device;
  }

  /// False when the request was refused.
  bool Tell(Device& device, const std::string& request, const Json& payload) {
    // Goes as a two-element array, such as ["SetNickname",{"nickname":"Ann"}].
    const bool served = service->Serve(device, Json::array({request, payload}).dump(), now);
    service->Commit();
    return served;
  }

  // A refusal isn't reported as such: the missing answer makes Take throw.
  Json Ask(Device& device, const std::string& request, const Json& payload, const std::string& answer) {
    Tell(device, request, payload);
    return device.Take(answer);
  }

  void Pass(std::chrono::milliseconds time) {
    now += time;
    service->Sweep(now);
    service->Commit();
  }

  void ForgetEvents() {
    for (Device& device : devices) device.events.clear();
  }

  static std::vector<std::string> Column(const Json& rows, const char* name) {
    std::vector<std::string> values;
    for (const Json& row : rows) values.push_back(row.at(name));
    return values;
  }

  driver::TemporaryFolder folder;
  driver::LogCapture log;
  Time now{std::chrono::days(20'000)};
  std::deque<Device> devices;
  std::optional<Service> service{std::in_place, folder / "test.db", kAbandonAfter};

  // Members are initialised in the order of their declaration, and Player uses service, devices
  // and now, so these three must stay below them.
  Device& ann = Player("Ann");
  Device& bob = Player("Bob");
  Device& cyd = Player("Cyd");
};

}  // namespace server
