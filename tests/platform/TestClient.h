/*
 * Turns the asynchronous client into one that tests can call like a function: Register builds on
 * Ask, which sends and then leaves the waiting to Await. All waits go through Eventually, which
 * polls for up to 60 seconds.
 */
#pragma once

#include <nlohmann/json.hpp>

#include <chrono>
#include <optional>
#include <stdexcept>
#include <thread>

#include "platform/net/SocketIoClient.h"

namespace platform {

/// Waits for another thread or process. False when it takes absurdly long.
template <class Condition>
[[nodiscard]] bool Eventually(Condition holds) {
  const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  // The condition is tried first, so one that already holds costs no sleep.
  while (!holds()) {
    if (std::chrono::steady_clock::now() > limit) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}

/// The real client, with waits for answers.
class TestClient : public SocketIoClient {
 public:
  TestClient(const std::string& url, const std::string& key, const std::filesystem::path& authorities = {})
      : SocketIoClient({.url = url,
                        .key = key,
                        .reconnectDelay = std::chrono::milliseconds(20),
                        .authorities = authorities}) {}

  Json Await(const std::string& event) {
    std::optional<Json> first;
    // Later answers don't replace the first one. Ask emits before this handler is set, which works
    // as long as answers are handed out in Poll.
    On(event, [&](const Json& payload) { first = first.value_or(payload); });
    const bool came = Eventually([&] { return Poll(), first.has_value(); });
    // The handler above refers to the local `first`, so it has to be replaced before this call
    // ends, by the throw as well.
    On(event, [](const Json&) {});
    if (!came) throw std::runtime_error("no " + event);
    return *first;
  }

  Json Ask(const std::string& request, const Json& payload, const std::string& answer) {
    // Emit doesn't wait for a connection by itself.
    if (!Eventually([&] { return Connected(); })) throw std::runtime_error("no connection");
    Emit(request, payload);
    return Await(answer);
  }

  /// Gives the player id.
  std::string Register(const std::string& nickname) {
    return Ask("SetNickname", {{"nickname", nickname}}, "FriendId")["id"];
  }
};

}  // namespace platform
