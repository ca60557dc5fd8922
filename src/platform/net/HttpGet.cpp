/*
 * Runs a request on a detached thread and hands its answer over through a future. Fetch splits the
 * address and runs the Exchange coroutine until the deadline, while the owner polls IsDone and
 * then calls Take, neither of which waits. Both sides hold the same deadline, so the owner is done
 * on time even when the thread is stuck.
 */
#include "platform/net/HttpGet.h"

#include <fmt/format.h>

#include <boost/asio/co_spawn.hpp>
#include <boost/asio/connect.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/use_awaitable.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/http.hpp>

#include <thread>

#include "platform/net/ServerAddress.h"

namespace platform {
namespace {

namespace asio = boost::asio;
namespace http = boost::beast::http;
using asio::use_awaitable;
using asio::ip::tcp;
using Clock = std::chrono::steady_clock;

constexpr std::string_view kScheme = "http://";
constexpr std::size_t kLargestAnswer = 1 << 20;
constexpr int kHttpVersion = 11;
constexpr const char* kTimedOut = "The request timed out";

asio::awaitable<void> Exchange(ServerAddress server, std::string target, HttpGet::Answer& answer) {
  tcp::socket socket(co_await asio::this_coro::executor);
  // Resolves synchronously, so run_until can't cut it short; the deadline check in IsDone covers
  // that case.
  const auto found = tcp::resolver(socket.get_executor()).resolve(server.host, std::to_string(server.port));
  co_await async_connect(socket, found, use_awaitable);

  http::request<http::empty_body> request(http::verb::get, target, kHttpVersion);
  request.set(http::field::host, server.Authority());
  request.keep_alive(false);
  co_await http::async_write(socket, request, use_awaitable);

  boost::beast::flat_buffer buffer;
  http::response_parser<http::string_body> parser;
  // A longer body makes the read fail, which Fetch reports as a failed request.
  parser.body_limit(kLargestAnswer);
  co_await http::async_read_header(socket, buffer, parser, use_awaitable);
  co_await http::async_read(socket, buffer, parser, use_awaitable);
  const unsigned status = parser.get().result_int();
  // 204 / 100 is 2, a success; 404 gives "HTTP error 404", and its body is kept all the same.
  answer.error = status / 100 == 2 ? "" : fmt::format("HTTP error {}", status);
  answer.text = std::move(parser.get().body());
}

HttpGet::Answer Fetch(const std::string& url, Clock::time_point deadline) {
  const std::size_t path = url.find('/', kScheme.size());
  std::optional<ServerAddress> server;
  if (url.starts_with(kScheme) && path != url.npos) {
    // A websocket's address names its host and port in the same way.
    server = ServerAddress::Parse("ws://" + url.substr(kScheme.size(), path - kScheme.size()));
  }
  if (!server) return {.error = "The address is no http:// address"};

  // Holds the time-out error until Exchange or the catch replaces it. It is declared before io, so
  // that an unfinished coroutine, which refers to it, is destroyed first.
  HttpGet::Answer answer{.error = kTimedOut};
  asio::io_context io(1);
  co_spawn(io, Exchange(*server, url.substr(path), answer), [](std::exception_ptr failure) {
    // Leaves through run_until, and so reaches the catch below.
    if (failure) std::rethrow_exception(failure);
  });
  try {
    io.run_until(deadline);
  } catch (const boost::system::system_error& error) {
    answer.error = "The request failed: " + error.code().message();
  }
  return answer;
}

}  // namespace

HttpGet::HttpGet(std::string url, std::chrono::milliseconds timeout) : deadline(Clock::now() + timeout) {
  std::packaged_task task(Fetch);
  answer = task.get_future();
  // The look-up of a name can't be interrupted, so nobody waits for this thread.
  std::thread(std::move(task), std::move(url), deadline).detach();
}

bool HttpGet::HasAnswer() const {
  return answer.wait_for(Clock::duration::zero()) == std::future_status::ready;
}

// The thread may still be in a look-up after the deadline, so the clock counts as well.
bool HttpGet::IsDone() const { return HasAnswer() || Clock::now() >= deadline; }

// get() empties the future, so once the answer is taken neither IsDone nor Take may be called
// again.
HttpGet::Answer HttpGet::Take() { return HasAnswer() ? answer.get() : Answer{.error = kTimedOut}; }

std::string PercentEncoded(std::string_view text) {
  constexpr std::string_view kPlain = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~";
  std::string encoded;
  for (const char c : text) {
    // "a b" becomes "a%20b". The cast keeps a byte above 0x7F from being formatted as a negative
    // number.
    encoded += kPlain.find(c) != kPlain.npos ? std::string(1, c) : fmt::format("%{:02X}", std::uint8_t(c));
  }
  return encoded;
}

}  // namespace platform
