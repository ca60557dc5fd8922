/*
 * Keeps one websocket connected on a thread of its own, with coroutines on a single-threaded
 * io_context. Worker's StayConnected runs one Attempt after another with a pause between them.
 * Each Attempt looks up the host, connects, adds TLS if asked and shakes hands, then reads frames
 * into the listener while Watch keeps the deadline and Write empties the queue. Calls from other
 * threads are posted to that context, so the state of Worker and Attempt needs no lock. An Attempt
 * ends through Drop, whose first reason Run returns.
 */
#include "platform/net/WebSocket.h"

#include <boost/asio/co_spawn.hpp>
#include <boost/asio/connect.hpp>
#include <boost/asio/detached.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/redirect_error.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/use_awaitable.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>

#include <deque>
#include <future>
#include <thread>

#include "platform/Log.h"

namespace platform {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
using asio::awaitable;
using asio::use_awaitable;
using asio::ip::tcp;
using Clock = std::chrono::steady_clock;
using TlsStream = asio::ssl::stream<tcp::socket&>;
using namespace std::chrono_literals;

constexpr size_t kLargestFrame = 1 << 20;
constexpr size_t kLargestBacklog = 4 << 20;
constexpr auto kFarewellTime = 200ms;
constexpr int kLongestDelayFactor = 4;

/// Ends early when the timer is cancelled.
awaitable<void> Wait(asio::steady_timer& timer, Clock::time_point until) {
  beast::error_code cancelled;
  timer.expires_at(until);
  // A cancellation comes as an error code that is ignored, so callers must look at their state
  // again whichever way the wait ended.
  co_await timer.async_wait(asio::redirect_error(use_awaitable, cancelled));
}

/// A look-up can't be interrupted, so it gets a thread that nobody has to wait for.
std::future<tcp::resolver::results_type> LookUp(const ServerAddress& address) {
  std::packaged_task task([host = address.host, port = std::to_string(address.port)] {
    asio::io_context io;
    return tcp::resolver(io).resolve(host, port, tcp::resolver::numeric_service);
  });
  // Unlike one from std::async, this future doesn't wait for its task when it is destroyed, so an
  // attempt can be given up while the look-up still runs.
  auto found = task.get_future();
  std::thread(std::move(task)).detach();
  return found;
}

/// One connection, from the look-up to its loss.
class Attempt final : public WebSocket::Session, public std::enable_shared_from_this<Attempt> {
 public:
  Attempt(asio::io_context& io, const ServerAddress& address, const ConnectionSettings& settings,
          const WebSocket::Listener& listener)
      : address(address),
        settings(settings),
        listener(listener),
        socket(io),
        watchTimer(io),
        writeTimer(io) {}

  /// Gives the reason why the connection ended.
  awaitable<std::string> Run() {
    // One deadline covers look-up, connection and handshakes, and stays in force until the
    // listener calls KeepAlive. Frames alone don't put it off before then.
    deadline = Clock::now() + settings.connectTimeout;
    Spawn(Watch());
    try {
      co_await Connect();
      if (address.secure) {
        co_await Secure();
        co_await Talk(tlsFrames.emplace(*tls));
      } else {
        co_await Talk(plainFrames.emplace(socket));
      }
    } catch (const boost::system::system_error& error) {
      Drop(error.code().message());
    } catch (const std::exception& error) {
      Drop(error.what());
    }
    // Talk returns only once ending is set, and both handlers above see to it as well, so there is
    // a reason here.
    co_return *ending;
  }

  bool WasOpened() const { return opened; }

  void Send(std::string frame) override {
    if (!opened || ending) return;
    backlog += frame.size();
    if (backlog > kLargestBacklog) return Drop("the server has stopped reading");
    outgoing.push_back(std::move(frame));
    writeTimer.cancel();
  }

  void KeepAlive(std::string frame, std::chrono::milliseconds interval,
                 std::chrono::milliseconds silence) override {
    ping = std::move(frame);
    pingInterval = interval;
    patience = silence;
    nextPing = Clock::now() + interval;
    deadline = Clock::now() + silence;
    watchTimer.cancel();
  }

  // Closing the socket makes pending reads and writes fail, and cancelling the timers wakes Watch,
  // Write and the look-up loop. The errors that follow call Drop again, which keeps the first
  // reason.
  void Drop(std::string reason) override {
    if (ending) return;
    ending = std::move(reason);
    beast::error_code ignored;
    socket.close(ignored);
    watchTimer.cancel();
    writeTimer.cancel();
  }

  /// Ends the connection once the frames that wait have been written.
  void Leave() {
    if (!opened) return Drop("closed");
    leaving = true;
    writeTimer.cancel();
  }

 private:
  // The handler's shared pointer keeps this object alive until the coroutine is done. Worker lets
  // go of it as soon as Run returns, when Watch and Write may still be unwinding.
  void Spawn(awaitable<void> task) {
    co_spawn(socket.get_executor(), std::move(task), [self = shared_from_this()](std::exception_ptr failure) {
      if (failure) self->Drop("a frame could not be written");
    });
  }

  awaitable<void> Watch() {
    while (!ending) {
      if (Clock::now() >= deadline) co_return Drop("the server doesn't answer");
      if (Clock::now() >= nextPing) {
        Send(ping);
        nextPing = Clock::now() + pingInterval;
      }
      // Send may just have dropped the connection. Its cancel would have come too early for a wait
      // begun now, which would then last until the old deadline.
      if (!ending) co_await Wait(watchTimer, std::min(deadline, nextPing));
    }
  }

  awaitable<void> Connect() {
    auto found = LookUp(address);
    // The future can't wake a coroutine, so it is asked again about every 10 ms. writeTimer is
    // free for this, as Write starts only after the handshake.
    while (!ending && found.wait_for(1ms) != std::future_status::ready) {
      co_await Wait(writeTimer, Clock::now() + 10ms);
    }
    if (ending) throw std::runtime_error(*ending);
    co_await async_connect(socket, found.get(), use_awaitable);
    socket.set_option(tcp::no_delay(true));
  }

  awaitable<void> Secure() {
    asio::ssl::context context(asio::ssl::context::tls_client);
    SSL_CTX_set_min_proto_version(context.native_handle(), TLS1_2_VERSION);
    if (settings.authorities.empty()) {
      context.set_default_verify_paths();
    } else {
      context.load_verify_file(settings.authorities.string());
    }
    // The stream keeps its own hold on the native context, so the local one may go when this
    // coroutine returns.
    tls.emplace(socket, context);
    tls->set_verify_mode(asio::ssl::verify_peer);
    tls->set_verify_callback(asio::ssl::host_name_verification(address.host));
    SSL_set_tlsext_host_name(tls->native_handle(), address.host.c_str());
    co_await tls->async_handshake(TlsStream::client, use_awaitable);
  }

  template <class Frames>
  awaitable<void> Talk(Frames& frames) {
    frames.read_message_max(kLargestFrame);
    frames.auto_fragment(false);
    frames.set_option(
        beast::websocket::stream_base::decorator([this](beast::websocket::request_type& request) {
          request.set(beast::http::field::authorization, "Bearer " + settings.key);
        }));
    const std::string authority = address.Authority();
    const std::string target = address.path + "?" + address.query;
    co_await frames.async_handshake(authority, target, use_awaitable);
    opened = true;
    Spawn(Write(frames));

    beast::flat_buffer buffer;
    while (!ending) {
      co_await frames.async_read(buffer, use_awaitable);
      // Any message puts off the deadline, not only a pong. Watch isn't woken for it: it wakes at
      // the old time, finds the deadline moved and waits again.
      if (patience) deadline = Clock::now() + *patience;
      listener.received(*this, {static_cast<const char*>(buffer.data().data()), buffer.size()});
      buffer.clear();
    }
  }

  template <class Frames>
  awaitable<void> Write(Frames& frames) {
    while (!ending) {
      if (!outgoing.empty()) {
        // The frame stays in the queue while it is written, because the buffer only points to it.
        // Send may add more meanwhile, since push_back on a deque leaves references to its
        // elements valid.
        co_await frames.async_write(asio::buffer(outgoing.front()), use_awaitable);
        backlog -= outgoing.front().size();
        outgoing.pop_front();
      } else if (leaving) {
        // The server reads what is left and hangs up, which ends the reading side.
        socket.shutdown(tcp::socket::shutdown_send);
        co_return;
      } else {
        // Send, Leave and Drop cancel this timer. None of them can slip in between the checks
        // above and the wait, as all run on one thread.
        co_await Wait(writeTimer, Clock::time_point::max());
      }
    }
  }

  const ServerAddress& address;
  const ConnectionSettings& settings;
  const WebSocket::Listener& listener;

  tcp::socket socket;
  std::optional<TlsStream> tls;
  std::optional<beast::websocket::stream<tcp::socket&, false>> plainFrames;
  std::optional<beast::websocket::stream<TlsStream&, false>> tlsFrames;
  bool opened = false;
  bool leaving = false;
  std::optional<std::string> ending;

  asio::steady_timer watchTimer;
  Clock::time_point deadline;
  std::optional<std::chrono::milliseconds> patience;
  std::string ping;
  std::chrono::milliseconds pingInterval{};
  Clock::time_point nextPing = Clock::time_point::max();

  asio::steady_timer writeTimer;
  std::deque<std::string> outgoing;
  size_t backlog = 0;
};

}  // namespace

class WebSocket::Worker {
 public:
  Worker(ServerAddress address, ConnectionSettings settings, Listener listener)
      : address(std::move(address)), settings(std::move(settings)), listener(std::move(listener)) {
    co_spawn(io, StayConnected(), [this](std::exception_ptr) { io.stop(); });
    thread = std::jthread([this] { io.run(); });
  }

  // NOLINTNEXTLINE(bugprone-exception-escape): only when memory has run out.
  ~Worker() {
    post(io, [this] {
      stopping = true;
      // With no attempt there is only the pause before the next one, so the context stops at once.
      // Otherwise it stops when the attempt ends or after 200 ms, whichever comes first.
      if (!attempt) return io.stop();
      attempt->Leave();
      timer.expires_after(kFarewellTime);
      timer.async_wait([this](beast::error_code) { io.stop(); });
    });
  }

  void Send(std::string frame) {
    post(io, [this, frame = std::move(frame)]() mutable {
      if (attempt) attempt->Send(std::move(frame));
    });
  }

 private:
  awaitable<void> StayConnected() {
    std::string lastReason;
    auto delay = settings.reconnectDelay;
    while (true) {
      attempt = std::make_shared<Attempt>(io, address, settings, listener);
      const std::string reason = co_await attempt->Run();
      const bool wasOpened = std::exchange(attempt, nullptr)->WasOpened();
      listener.lost();
      if (stopping) co_return;

      // Without a server every attempt fails alike, and one line says it all.
      if (wasOpened || reason != lastReason)
        LogWarning("No connection to {}: {}", address.Authority(), reason);
      lastReason = reason;
      // With a reconnectDelay of 1 s, the pause after a connection that had opened is 1 s, and
      // failures in a row then wait 2 s, 4 s and 4 s. A very first attempt that fails is followed
      // by 2 s.
      delay = wasOpened ? settings.reconnectDelay
                        : std::min(2 * delay, kLongestDelayFactor * settings.reconnectDelay);
      co_await Wait(timer, Clock::now() + delay);
    }
  }

  // Attempts refer to these three, and coroutines left over are destroyed together with io, so
  // these must be declared before it.
  const ServerAddress address;
  const ConnectionSettings settings;
  const Listener listener;

  asio::io_context io{1};
  asio::steady_timer timer{io};
  std::shared_ptr<Attempt> attempt;
  bool stopping = false;
  std::jthread thread;  // Last, so that it is joined before the rest goes.
};

WebSocket::WebSocket(ServerAddress address, ConnectionSettings settings, Listener listener)
    : worker(std::make_unique<Worker>(std::move(address), std::move(settings), std::move(listener))) {}

WebSocket::~WebSocket() = default;

void WebSocket::Send(std::string frame) { worker->Send(std::move(frame)); }

}  // namespace platform
