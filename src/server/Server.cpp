#include "server/Server.h"

#include <boost/asio/co_spawn.hpp>
#include <boost/asio/compose.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/redirect_error.hpp>
#include <boost/asio/signal_set.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/use_awaitable.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/websocket.hpp>

#include <list>
#include <unordered_set>

#include "platform/Log.h"
#include "server/Secrets.h"
#include "server/Service.h"

namespace server {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
namespace wire = platform::wire;
using asio::awaitable;
using asio::use_awaitable;
using asio::ip::tcp;
using Clock = std::chrono::steady_clock;
using Upgrade = http::request<http::empty_body>;
using namespace std::chrono_literals;

constexpr size_t kLargestFrame = 96 << 10;
constexpr size_t kLargestIdleBuffer = 2 << 10;
/// A client with so much unread is not listened to; with the second amount it is dropped.
constexpr size_t kBusyBacklog = 128 << 10;
constexpr size_t kLargestBacklog = 4 << 20;
/// How far a connection may run ahead of its rate.
constexpr auto kBurst = 3s;
/// A refusal is logged, and so costs as much as this many requests.
constexpr int kRefusalCost = 10;
constexpr auto kLongestRest = 5ms;
constexpr auto kSweepInterval = 200ms;
/// A sweep so much later than due means that the process was stopped or starved meanwhile.
constexpr auto kHeldUp = 2s;

Time Now() { return std::chrono::floor<Time::duration>(std::chrono::system_clock::now()); }

awaitable<void> Sleep(Clock::duration time) {
  asio::steady_timer timer(co_await asio::this_coro::executor, time);
  co_await timer.async_wait(use_awaitable);
}

void Rethrow(std::exception_ptr failure) {
  if (failure) std::rethrow_exception(failure);
}

bool QueryHas(std::string_view target, std::string_view member) {
  const size_t query = target.find('?');
  if (query == std::string_view::npos) return false;
  return fmt::format("&{}&", target.substr(query + 1)).find(fmt::format("&{}&", member)) != std::string::npos;
}

std::string_view KeyOf(const Upgrade& upgrade) {
  constexpr std::string_view kScheme = "Bearer ";
  const std::string_view value = upgrade[http::field::authorization];
  return beast::iequals(value.substr(0, kScheme.size()), kScheme) ? value.substr(kScheme.size()) : "";
}

/// The socket under the websocket. It tells when all that has come on it has been read and handed on, which
/// the loop doesn't: a frame that comes in pieces is read between other work, and after the process was held
/// up, its timers may come due before what arrived meanwhile is read.
class Socket {
 public:
  using executor_type = tcp::socket::executor_type;

  explicit Socket(tcp::socket socket) : socket(std::move(socket)) {}

  executor_type get_executor() { return socket.get_executor(); }
  tcp::socket& next_layer() { return socket; }
  const tcp::socket& next_layer() const { return socket; }

  /// Its reader waits for more, and nothing has come.
  bool IsDrained() const {
    beast::error_code error;
    return waiting && (socket.available(error) == 0 || error);
  }

  /// What was read past the upgrade request, which comes before anything still to be read.
  void Unread(asio::const_buffer bytes) {
    early.append(static_cast<const char*>(bytes.data()), bytes.size());
  }
  /// Since when a write, the websocket's own answers to pings too, has waited for room: the client reads
  /// nothing. While it waits, the reader may be waiting for it too.
  std::optional<Clock::time_point> StalledSince() const { return stalledSince; }

  /// Needs the socket to be non-blocking. The socket's own may take what has come at once and hand it on
  /// later; this one is `waiting` only while nothing that it read is on its way up.
  template <class Buffers, class Token>
  auto async_read_some(const Buffers& buffers, Token&& token) {
    enum class Step { First, Posted, Woken };
    return asio::async_compose<Token, void(beast::error_code, size_t)>(
        [this, buffers, step = Step::First, size = size_t{0}, result = beast::error_code()](
            auto& self, beast::error_code error = {}) mutable {
          if (step == Step::Posted) return self.complete(result, size);
          if (step == Step::Woken) {
            waiting = false;
            if (error) return self.complete(error, 0);
          }
          if (step == Step::First && !early.empty()) {
            size = asio::buffer_copy(buffers, asio::buffer(early));
            early.erase(0, size);
          } else {
            size = socket.read_some(buffers, result);
          }
          if (result != asio::error::would_block) {
            if (step == Step::Woken) return self.complete(result, size);
            // Never told within the call that asked.
            step = Step::Posted;
            return asio::post(socket.get_executor(), std::move(self));
          }
          step = Step::Woken;
          waiting = true;
          socket.async_wait(tcp::socket::wait_read, std::move(self));
        },
        token, socket);
  }

  /// Needs the socket to be non-blocking. Writes at once what fits, and waits only when nothing does.
  template <class Buffers, class Token>
  auto async_write_some(const Buffers& buffers, Token&& token) {
    return asio::async_compose<Token, void(beast::error_code, size_t)>(
        [this, buffers, posted = false, size = size_t{0}, result = beast::error_code()](
            auto& self, beast::error_code error = {}) mutable {
          if (posted) return self.complete(result, size);
          if (stalledSince && error) return self.complete(error, 0);
          size = socket.write_some(buffers, result);
          if (result != asio::error::would_block) {
            stalledSince.reset();
            posted = true;
            return asio::post(socket.get_executor(), std::move(self));
          }
          if (!stalledSince) stalledSince = Clock::now();
          socket.async_wait(tcp::socket::wait_write, std::move(self));
        },
        token, socket);
  }

 private:
  tcp::socket socket;
  bool waiting = false;
  std::string early;
  std::optional<Clock::time_point> stalledSince;
};

template <class Handler>
void async_teardown(beast::role_type role, Socket& socket, Handler&& handler) {
  beast::websocket::async_teardown(role, socket.next_layer(), std::forward<Handler>(handler));
}

class Connection;

/// What the connections share. All of it runs on one thread.
struct Host {
  Service& service;
  const ServerSettings& settings;
  std::unordered_set<Connection*> connections;
  bool commitDue = false;
  bool stopping = false;
  asio::io_context io{1};
  asio::steady_timer rest{io};

  /// After everything else that is ready now, which so shares the transaction. A commit stops the
  /// thread until the disk is done, so the sockets then get as long for themselves.
  void CommitSoon() {
    if (std::exchange(commitDue, true)) return;
    const auto commit = [this](beast::error_code = {}) {
      commitDue = false;
      const Clock::time_point start = Clock::now();
      service.Commit();
      const Clock::time_point end = Clock::now();
      rest.expires_at(end + std::min<Clock::duration>(end - start, kLongestRest));
    };
    if (rest.expiry() > Clock::now()) {
      rest.async_wait(commit);
    } else {
      post(io, commit);
    }
  }
};

class Connection final : public Peer, public std::enable_shared_from_this<Connection> {
 public:
  Connection(Host& host, tcp::socket socket) : host(host), frames(std::move(socket)) {
    host.connections.insert(this);
  }
  ~Connection() { host.connections.erase(this); }

  void Start() {
    co_spawn(host.io, Run(), [self = shared_from_this()](std::exception_ptr) { self->Finish(); });
  }

  void Send(Frame frame) override {
    if (!IsOpen()) return;
    backlog += frame->size();
    if (backlog > kLargestBacklog) {
      platform::LogWarning("Dropped a client that doesn't read");
      return Close();
    }
    outgoing.push_back(std::move(frame));
    if (outgoing.size() == 1) WriteNext();
  }

  /// Not while it is held back: what it sends then waits as long as it would have anyway.
  bool IsBehind() const override { return !resting && !frames.next_layer().IsDrained(); }

  bool IsOverdue(Clock::time_point now) const { return now - lastHeard > host.settings.idleTimeout; }

  /// A client that reads nothing for half the time it may be silent: it would still seem to be sending.
  bool IsStalled(Clock::time_point now) const {
    const auto since = frames.next_layer().StalledSince();
    return since && now - *since > host.settings.idleTimeout / 2;
  }

  void Close() {
    beast::error_code ignored;
    beast::get_lowest_layer(frames).close(ignored);
  }

 private:
  bool IsOpen() const { return beast::get_lowest_layer(frames).is_open(); }

  void SendText(std::string frame) { Send(std::make_shared<const std::string>(std::move(frame))); }

  awaitable<void> Run() {
    const bool accepted = co_await Accept();
    if (!accepted) co_return;

    const auto interval = host.settings.idleTimeout / 4;
    SendText(wire::EncodeOpen({RandomId(), interval, host.settings.idleTimeout - interval}));
    known = host.service.Connect(*this, Now());
    if (!known) co_return platform::LogWarning("Refused a connection: its key has too many");
    SendText(std::string(wire::kConnect));
    host.CommitSoon();

    beast::flat_buffer buffer;
    while (IsOpen()) {
      beast::error_code error;
      co_await frames.async_read(buffer, asio::redirect_error(use_awaitable, error));
      if (error == beast::websocket::condition::protocol_violation ||
          error == beast::websocket::error::message_too_big) {
        platform::LogWarning("Dropped a client: {}", error.message());
      }
      if (error) co_return;

      lastHeard = Clock::now();
      const bool good = Receive({static_cast<const char*>(buffer.data().data()), buffer.size()});
      buffer.clear();
      if (buffer.capacity() > kLargestIdleBuffer) buffer.shrink_to_fit();

      resting = true;
      if (const auto ahead = Charge(good ? 1 : kRefusalCost); ahead > kBurst) co_await Sleep(ahead - kBurst);
      while (backlog > kBusyBacklog && IsOpen()) co_await Sleep(10ms);
      resting = false;
    }
  }

  awaitable<bool> Accept() {
    tcp::socket& socket = beast::get_lowest_layer(frames);
    socket.set_option(tcp::no_delay(true));
    socket.non_blocking(true);
    beast::flat_buffer buffer(16 << 10);
    Upgrade upgrade;
    co_await http::async_read(socket, buffer, upgrade, use_awaitable);

    const std::string_view key = KeyOf(upgrade);
    const bool spoken = beast::websocket::is_upgrade(upgrade) && QueryHas(upgrade.target(), "EIO=3");
    if (!spoken || key.empty()) {
      platform::LogWarning("Refused a connection: {}",
                           spoken ? "it has no key" : "it speaks another protocol");
      http::response<http::empty_body> refusal(
          spoken ? http::status::unauthorized : http::status::bad_request, 11);
      refusal.keep_alive(false);
      co_await http::async_write(socket, refusal, use_awaitable);
      co_return false;
    }

    keyHash = Hash(key);
    forPush = QueryHas(upgrade.target(), wire::kPushQuery);
    frames.read_message_max(kLargestFrame);
    frames.auto_fragment(false);
    co_await frames.async_accept(upgrade, use_awaitable);
    // A client that doesn't wait for the answer may have sent its first frames with the request.
    frames.next_layer().Unread(buffer.data());
    co_return true;
  }

  /// False when the frame was turned down.
  bool Receive(std::string_view frame) {
    const auto [kind, body] = frames.got_text() ? wire::Classify(frame) : wire::Packet{};
    switch (kind) {
      case wire::Kind::Event: host.CommitSoon(); return host.service.Serve(*this, body, Now());
      case wire::Kind::Ping: SendText(std::string(wire::kPong).append(body)); return true;
      case wire::Kind::Close: Close(); return true;
      default: platform::LogWarning("Refused a malformed frame"); return false;
    }
  }

  /// Gives how far this connection now is ahead of its rate.
  Clock::duration Charge(int requests) {
    const std::chrono::duration<double> cost(requests / host.settings.requestsPerSecond);
    paidUntil = std::max(paidUntil, lastHeard) + duration_cast<Clock::duration>(cost);
    return paidUntil - lastHeard;
  }

  void WriteNext() {
    frames.async_write(asio::buffer(*outgoing.front()),
                       [self = shared_from_this()](beast::error_code error, size_t) {
                         if (error) return self->Close();
                         self->backlog -= self->outgoing.front()->size();
                         self->outgoing.pop_front();
                         if (!self->outgoing.empty()) self->WriteNext();
                       });
  }

  void Finish() {
    Close();
    if (!known) return;
    host.service.Disconnect(*this, Now());
    host.CommitSoon();
  }

  Host& host;
  beast::websocket::stream<Socket, false> frames;
  bool known = false;
  /// Slowed down for asking too fast, or for not reading.
  bool resting = false;
  Clock::time_point lastHeard = Clock::now();
  Clock::time_point paidUntil;
  std::list<Frame> outgoing;
  size_t backlog = 0;
};

awaitable<void> Listen(Host& host, tcp::acceptor& acceptor) {
  while (!host.stopping) {
    beast::error_code error;
    tcp::socket socket = co_await acceptor.async_accept(asio::redirect_error(use_awaitable, error));
    if (host.stopping) break;
    if (!error && host.connections.size() < host.settings.maxConnections) {
      std::make_shared<Connection>(host, std::move(socket))->Start();
    } else {
      platform::LogWarning("Can't take a connection: {}", error ? error.message() : "there are too many");
      co_await Sleep(kSweepInterval);
    }
  }
}

awaitable<void> Sweep(Host& host) {
  for (Clock::time_point last = Clock::now(); !host.stopping; co_await Sleep(kSweepInterval)) {
    const Clock::time_point now = Clock::now();
    if (now - std::exchange(last, now) > kHeldUp) {
      // What came and went meanwhile is handled before any connection is judged.
      host.service.Resume();
    } else {
      for (Connection* connection : host.connections) {
        if (connection->IsStalled(now)) {
          platform::LogWarning("Dropped a client that doesn't read what it is sent");
          connection->Close();
        } else if (connection->IsOverdue(now)) {
          connection->Close();
        }
      }
    }
    host.service.Sweep(Now());
    host.CommitSoon();
  }
}

}  // namespace

void RunServer(Service& service, const ServerSettings& settings,
               const std::function<void(uint16_t)>& listening) {
  Host host{service, settings};
  tcp::acceptor acceptor(
      host.io, *tcp::resolver(host.io).resolve(settings.address, std::to_string(settings.port)).begin());

  asio::signal_set signals(host.io, SIGTERM, SIGINT);
  signals.async_wait([&](beast::error_code, int) {
    host.stopping = true;
    acceptor.close();
    service.Commit();
    for (Connection* connection : host.connections) connection->Close();
  });

  co_spawn(host.io, Listen(host, acceptor), Rethrow);
  co_spawn(host.io, Sweep(host), Rethrow);
  listening(acceptor.local_endpoint().port());
  host.io.run();
}

}  // namespace server
