/*
 * Moves Socket.IO events from a websocket's thread to the thread that calls Poll. Line owns the
 * socket: Receive answers the protocol's own frames at once and decodes events into a locked
 * inbox, which Poll empties into the handlers. The handlers map has no lock, so On and Poll belong
 * on one thread. When the settings rule out a connection there is no Line: Connected is false, and
 * Emit and Poll do nothing.
 */
#include "platform/net/SocketIoClient.h"

#include <nlohmann/json.hpp>

#include <atomic>
#include <deque>
#include <mutex>

#include "platform/Log.h"
#include "platform/net/WebSocket.h"
#include "platform/net/Wire.h"

namespace platform {
namespace {

constexpr size_t kMostValues = 4096;
constexpr size_t kLargestInbox = 16 << 20;

struct Arrival {
  std::string event;
  wire::Json payload = wire::Json::object();
  size_t bytes = 0;
};

}  // namespace

/// The part that the network thread shares with the frame.
class SocketIoClient::Line {
 public:
  Line(const ServerAddress& address, const ConnectionSettings& settings)
      : socket(address, settings,
               {.received = std::bind_front(&Line::Receive, this), .lost = [this] { connected = false; }}) {}

  bool Connected() const { return connected; }

  void Send(std::string frame) { socket.Send(std::move(frame)); }

  size_t Waiting() {
    const std::lock_guard lock(mutex);
    return inbox.size();
  }

  // The inbox must not be empty. Poll keeps to this by calling Waiting first, and nothing else
  // takes from the inbox.
  Arrival Take() {
    const std::lock_guard lock(mutex);
    Arrival first = std::move(inbox.front());
    inbox.pop_front();
    inboxBytes -= first.bytes;
    return first;
  }

 private:
  void Receive(WebSocket::Session& session, std::string_view frame) {
    const auto [kind, body] = wire::Classify(frame);
    // The size of Arrival itself is counted too, so that a flood of tiny events also reaches the
    // inbox's limit.
    Arrival arrival{.bytes = sizeof(Arrival) + frame.size()};
    switch (kind) {
      case wire::Kind::Open:
        if (const auto open = wire::DecodeOpen(body)) {
          // The silence allowed is both times together: 25000 and 5000 ms mean a ping every 25 s
          // and a loss after 30 s without a frame.
          return session.KeepAlive(std::string(wire::kPing), open->pingInterval,
                                   open->pingInterval + open->pingTimeout);
        }
        return session.Drop("its handshake is malformed");
      // This packet makes the client connected, not the opening of the websocket, so Emit drops
      // what comes before it.
      case wire::Kind::Connect: connected = true; return;
      case wire::Kind::Close: return session.Drop("it has ended the session");
      case wire::Kind::Ping: return session.Send(std::string(wire::kPong).append(body));
      case wire::Kind::Pong: arrival.event = "pong"; return Queue(session, std::move(arrival));
      case wire::Kind::Event:
        // An event that can't be decoded falls through to the warning, and the session goes on.
        if (auto name = wire::DecodeEvent(body, kMostValues, arrival.payload)) {
          arrival.event = std::move(*name);
          return Queue(session, std::move(arrival));
        }
        [[fallthrough]];
      case wire::Kind::Unknown: return LogWarning("Dropped a malformed frame of {} bytes", frame.size());
    }
  }

  void Queue(WebSocket::Session& session, Arrival arrival) {
    const std::lock_guard lock(mutex);
    // Past 16 MiB the session is dropped and this event is lost, while those already queued still
    // reach Poll.
    if (inboxBytes + arrival.bytes > kLargestInbox)
      return session.Drop("its events come faster than they are read");
    inboxBytes += arrival.bytes;
    inbox.push_back(std::move(arrival));
  }

  std::atomic<bool> connected = false;
  std::mutex mutex;
  std::deque<Arrival> inbox;
  size_t inboxBytes = 0;
  WebSocket socket;  // Last, so that its thread starts after the rest exists and ends before it goes.
};

SocketIoClient::SocketIoClient(const ConnectionSettings& settings) {
  if (settings.url.empty() || settings.key.empty()) return;
  std::optional<ServerAddress> address = ServerAddress::Parse(settings.url);
  if (!address) {
    LogError("The server's address must look like ws://HOST:PORT or wss://HOST:PORT");
    return;
  }
  // Parse gives the query without its question mark, so a=1 becomes a=1&EIO=3&transport=websocket.
  if (!address->query.empty()) address->query += '&';
  address->query += "EIO=3&transport=websocket";
  line = std::make_unique<Line>(*address, settings);
}

SocketIoClient::~SocketIoClient() = default;

bool SocketIoClient::Usable() const { return line != nullptr; }

bool SocketIoClient::Connected() const { return line && line->Connected(); }

void SocketIoClient::On(std::string event, Handler handler) {
  handlers[std::move(event)] = std::move(handler);
}

void SocketIoClient::Emit(std::string_view event, const Json& payload) {
  if (Connected()) line->Send(wire::EncodeEvent(event, payload));
}

void SocketIoClient::Poll() {
  // Only what is there now: an answer to what a handler emits belongs to a later frame.
  for (size_t left = line ? line->Waiting() : 0; left > 0; --left) {
    const Arrival arrival = line->Take();
    if (const auto handler = handlers.find(arrival.event); handler != handlers.end()) {
      handler->second(arrival.payload);
    }
  }
}

}  // namespace platform
