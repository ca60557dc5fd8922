/*
 * Finds hosts by UDP broadcast and carries framed messages over TCP without a thread of its own:
 * the work is done inside the caller's Poll, Send and Accept, on sockets that don't block. A link
 * starts as Connecting, is opened by Begin whether it connected or was accepted, and stays closed
 * after Close. Sent messages wait in a backlog that Send and Poll flush, and received bytes pass
 * through a FrameReader. Failures are logged, and show as a null pointer or a closed link.
 */
#include "platform/net/LocalNetwork.h"

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ip/udp.hpp>

#include "platform/Log.h"

namespace platform {
namespace {

namespace asio = boost::asio;
using asio::ip::address_v4;
using asio::ip::tcp;
using asio::ip::udp;
using boost::system::error_code;
using Clock = std::chrono::steady_clock;

constexpr auto kConnectTimeout = std::chrono::seconds(10);
constexpr std::size_t kLongestBroadcast = 1024;
constexpr std::size_t kLargestBacklog = 4 << 20;
// What one poll reads at most, so that a flood can't hold up a frame.
constexpr int kBroadcastsPerPoll = 64;
constexpr std::size_t kBytesPerPoll = 64 << 10;

// Throws on a malformed address, which TryToOpen catches when it builds a beacon or listener.
address_v4 BroadcastAddress(const LanSettings& settings) {
  return asio::ip::make_address_v4(settings.broadcastAddress);
}

// Turns a constructor's exception into a log line and a null pointer. An empty broadcast address
// gives null without a line.
template <class Socket, class... Args>
std::unique_ptr<Socket> TryToOpen(std::string_view purpose, const LanSettings& settings, Args... args) try {
  return settings.broadcastAddress.empty() ? nullptr : std::make_unique<Socket>(settings, args...);
} catch (const boost::system::system_error& error) {
  LogError("Can't {} on the local network: {}", purpose, error.code().message());
  return nullptr;
}

class UdpBeacon final : public LanBeacon {
 public:
  UdpBeacon(const LanSettings& settings, bool listens)
      : header(BroadcastHeader(settings.key, settings.version)),
        everyone(BroadcastAddress(settings), settings.broadcastPort) {
    socket.non_blocking(true);
    // The system refuses to send to a broadcast address without this option.
    socket.set_option(udp::socket::broadcast(true));
    if (!listens) return;
    socket.set_option(udp::socket::reuse_address(true));  // Several games on one machine all listen.
    // A loopback address is bound itself, which keeps the traffic on this machine; otherwise the
    // beacon hears the port on all interfaces.
    socket.bind(everyone.address().is_loopback() ? everyone : udp::endpoint(udp::v4(), everyone.port()));
  }

  void Send(std::string_view text) override {
    error_code error;
    socket.send_to(asio::buffer(header + std::string(text)), everyone, 0, error);
    // Logs an error when it differs from the last result: failing twice alike gives one line, and
    // failing again after a success gives another.
    if (std::exchange(lastError, error) != error && error) LogWarning("Can't broadcast: {}", error.message());
  }

  std::vector<Heard> Poll() override {
    std::vector<Heard> heard;
    for (int i = 0; i < kBroadcastsPerPoll; ++i) {
      // The spare byte tells a packet of 1024 bytes from a longer one, which is cut off at 1025
      // and then refused.
      std::array<char, kLongestBroadcast + 1> bytes;
      udp::endpoint sender;
      error_code error;
      const std::string_view packet(bytes.data(), socket.receive_from(asio::buffer(bytes), sender, 0, error));
      // Also the normal end, when no packet is waiting.
      if (error) break;
      if (packet.starts_with(header) && packet.size() <= kLongestBroadcast) {
        heard.push_back({sender.address().to_string(), std::string(packet.substr(header.size()))});
      } else if (!std::exchange(heardStranger, true)) {
        LogWarning("Dropped a foreign broadcast from {}", sender.address().to_string());
      }
    }
    return heard;
  }

 private:
  const std::string header;
  const udp::endpoint everyone;
  // Declared before the socket, which is built on it and has to be destroyed first.
  asio::io_context io{1};
  udp::socket socket{io, udp::v4()};
  // Broadcasts repeat, and so would their complaints.
  error_code lastError;
  bool heardStranger = false;
};

class TcpLink final : public LanLink {
 public:
  // Takes a numeric IPv4 address and looks up no names. A failure closes the link, so the caller
  // learns of it from IsClosed.
  void Connect(const std::string& address, const LanSettings& settings) {
    error_code error;
    const tcp::endpoint host(asio::ip::make_address_v4(address, error), settings.port);
    if (error) return Close(address + " is no address");
    if (settings.broadcastAddress.empty()) return Close("the local network is switched off");
    // The handler runs inside Poll, through io.poll(), so a link that isn't polled never opens.
    socket.async_connect(host, [this](error_code failure) { failure ? Close(failure.message()) : Begin(); });
  }

  bool AcceptFrom(tcp::acceptor& acceptor) {
    error_code nobody;
    acceptor.accept(socket, nobody);
    if (!nobody) Begin();
    return !nobody;
  }

  void Send(const LanMessage& message) override {
    if (state == State::Closed) return;
    // Messages sent while connecting are kept here too, and go out with the first Poll after the
    // link opens.
    outgoing += Framed(message);
    if (outgoing.size() > kLargestBacklog) return Close("the peer has stopped reading");
    Flush();
  }

  std::vector<LanMessage> Poll() override {
    if (state == State::Connecting) io.poll();
    // Comes after io.poll(), so a connection that is ready by now still counts. Once closed, io
    // isn't polled again, and a late handler can't reopen the link.
    if (state == State::Connecting && Clock::now() > deadline) Close("the host doesn't answer");
    if (state != State::Open) return {};
    Flush();

    std::array<char, kBytesPerPoll> bytes;
    error_code error;
    // Reads once, at most 64 KiB, and leaves the rest to the next poll. On an error it reads 0
    // bytes, and nothing is fed.
    reader.Feed({bytes.data(), socket.read_some(asio::buffer(bytes), error)});
    std::vector<LanMessage> messages;
    while (auto message = reader.Next()) messages.push_back(std::move(*message));
    if (error && error != asio::error::would_block) {
      // Next has taken all whole messages by now, so whatever is still pending is a broken one.
      if (reader.IsMidMessage()) LogWarning("Dropped a peer's last message: it was cut short");
      Close(error.message());
    }
    return messages;
  }

  bool IsClosed() const override { return state == State::Closed; }

 private:
  enum class State { Connecting, Open, Closed };

  void Begin() {
    state = State::Open;
    error_code error;
    // Sends small messages at once instead of holding them back to be joined.
    socket.set_option(tcp::no_delay(true), error);
    socket.set_option(tcp::socket::keep_alive(true), error);
#ifdef TCP_KEEPIDLE
    // A device that drops off the network says no goodbye: it is given up after about 20 seconds.
    for (const auto& [option, value] : {std::pair{TCP_KEEPIDLE, 5}, {TCP_KEEPINTVL, 5}, {TCP_KEEPCNT, 3}}) {
      // The first probe goes out after 5 idle seconds, and 3 probes 5 seconds apart may fail: 5 +
      // 3 * 5 = 20.
      setsockopt(socket.native_handle(), IPPROTO_TCP, option, &value, sizeof value);
    }
#endif
    // The one option whose failure closes the link: without it a read in Poll would hold up the
    // caller.
    socket.non_blocking(true, error);
    if (error) Close(error.message());
  }

  /// A broken connection shows when reading, after whatever the peer still sent.
  void Flush() {
    error_code ignored;
    // Drops what the system accepted and keeps the rest in order: if 10 of 30 bytes are written,
    // 20 stay. On an error 0 are written and nothing is lost from the backlog.
    if (state == State::Open && !outgoing.empty())
      outgoing.erase(0, socket.write_some(asio::buffer(outgoing), ignored));
  }

  // Leaves any unsent backlog unsent.
  void Close(const std::string& reason) {
    Log("A local-network connection has ended: {}", reason);
    state = State::Closed;
    error_code ignored;
    socket.close(ignored);
  }

  asio::io_context io{1};
  tcp::socket socket{io};
  State state = State::Connecting;
  // Runs from construction, but matters only while connecting; an accepted link is open before it
  // is handed out.
  const Clock::time_point deadline = Clock::now() + kConnectTimeout;
  FrameReader reader;
  std::string outgoing;
};

class TcpListener final : public LanListener {
 public:
  // The acceptor opens, binds and listens here, and throws if the port can't be had.
  explicit TcpListener(const LanSettings& settings)
      : acceptor(io, {BroadcastAddress(settings).is_loopback() ? address_v4::loopback() : address_v4::any(),
                      settings.port}) {
    acceptor.non_blocking(true);
  }

  std::unique_ptr<LanLink> Accept() override {
    // Accepting needs a link to accept into, so one is kept ready across calls until a peer takes
    // it.
    if (!next) next = std::make_unique<TcpLink>();
    // Moving it out leaves next null, and the following call makes a new one.
    return next->AcceptFrom(acceptor) ? std::move(next) : nullptr;
  }

 private:
  asio::io_context io{1};
  tcp::acceptor acceptor;
  std::unique_ptr<TcpLink> next;
};

}  // namespace

std::unique_ptr<LanBeacon> LanBeacon::ForSending(const LanSettings& settings) {
  return TryToOpen<UdpBeacon>("broadcast", settings, /*listens=*/false);
}

std::unique_ptr<LanBeacon> LanBeacon::ForListening(const LanSettings& settings) {
  return TryToOpen<UdpBeacon>("look for rooms", settings, /*listens=*/true);
}

// Never gives null: a link that failed at once is returned closed.
std::unique_ptr<LanLink> LanLink::Connect(const std::string& address, const LanSettings& settings) {
  auto link = std::make_unique<TcpLink>();
  link->Connect(address, settings);
  return link;
}

std::unique_ptr<LanListener> LanListener::Open(const LanSettings& settings) {
  return TryToOpen<TcpListener>("host", settings);
}

}  // namespace platform
