/*
 * Turns numbers, blocks and messages into bytes and back. The Take helpers cut a number off the
 * front of the view they are given, so a decoder calls them in the order of the fields and then
 * checks what is left. FrameReader gathers stream bytes in pending, from which Next cuts one
 * message per call until it gives nothing.
 */
#include "platform/net/LanWire.h"

#include <algorithm>

#include "platform/Log.h"

namespace platform {
namespace {

constexpr std::size_t kLargestBody = sizeof(std::uint16_t) + kLargestBlock;
constexpr unsigned kMoreBytes = 0x80;

template <class Number>
std::string Fixed(Number number) {
  std::string bytes;
  // The cast keeps the lowest 8 bits: 0x1234 gives the bytes 34 12.
  for (std::size_t i = 0; i < sizeof number; ++i) bytes += static_cast<char>(number >> 8 * i);
  return bytes;
}

template <class Number>
std::optional<Number> TakeFixed(std::string_view& bytes) {
  if (bytes.size() < sizeof(Number)) return std::nullopt;
  Number number = 0;
  for (std::size_t i = 0; i < sizeof number; ++i)
    number |= Number{static_cast<std::uint8_t>(bytes[i])} << 8 * i;
  bytes.remove_prefix(sizeof number);
  return number;
}

std::optional<std::uint64_t> TakePacked(std::string_view& bytes) {
  std::uint64_t number = 0;
  // The bytes AC 02 give 44, then 2 << 7 = 256, together 300.
  for (int shift = 0; shift < 64; shift += 7) {
    const auto byte = TakeFixed<std::uint8_t>(bytes);
    if (!byte) break;
    const std::uint64_t bits = *byte & ~kMoreBytes;
    // Refuses bits that would be shifted out: the tenth byte, at shift 63, may be at most 1.
    if (bits << shift >> shift != bits) break;
    number |= bits << shift;
    if (*byte < kMoreBytes) return number;
  }
  return std::nullopt;
}

}  // namespace

std::optional<std::string> EncodeBlock(std::string_view bytes) {
  if (bytes.size() > kLargestBlock) return std::nullopt;
  return Fixed(static_cast<std::uint16_t>(bytes.size())).append(bytes);
}

std::optional<std::string> DecodeBlock(std::string_view body) {
  const auto length = TakeFixed<std::uint16_t>(body);
  // A missing length compares unequal to any size, so a body of under two bytes is refused here
  // too.
  if (length != body.size()) return std::nullopt;
  return std::string(body);
}

std::string EncodeId(std::uint64_t id) {
  std::string bytes;
  for (; id >= kMoreBytes; id >>= 7) bytes += static_cast<char>(id | kMoreBytes);
  return bytes + static_cast<char>(id);
}

std::optional<std::uint64_t> DecodeId(std::string_view body) {
  const auto id = TakePacked(body);
  return body.empty() ? id : std::nullopt;
}

std::string EncodeIds(const std::vector<std::uint64_t>& ids) {
  std::string bytes = Fixed(static_cast<std::uint16_t>(ids.size()));
  for (const std::uint64_t id : ids) bytes += EncodeId(id);
  return bytes;
}

std::optional<std::vector<std::uint64_t>> DecodeIds(std::string_view body) {
  const auto count = TakeFixed<std::uint16_t>(body);
  std::vector<std::uint64_t> ids;
  // Reads to the end of the body and compares the count afterwards, so a false count can't cause a
  // large allocation.
  while (!body.empty()) {
    const auto id = TakePacked(body);
    if (!id) return std::nullopt;
    ids.push_back(*id);
  }
  if (count != ids.size()) return std::nullopt;
  return ids;
}

std::string BroadcastHeader(std::uint32_t key, std::uint32_t version) { return Fixed(key) + Fixed(version); }

std::string Framed(const LanMessage& message) {
  return Fixed(message.number) + Fixed(static_cast<std::uint32_t>(message.body.size())) + message.body;
}

std::optional<LanMessage> FrameReader::Next() {
  while (true) {
    const std::size_t skipped = std::min(toSkip, pending.size());
    pending.erase(0, skipped);
    toSkip -= skipped;

    std::string_view rest = pending;
    const auto number = TakeFixed<std::uint16_t>(rest);
    const auto length = TakeFixed<std::uint32_t>(rest);
    if (!number || !length) return std::nullopt;
    const std::size_t header = pending.size() - rest.size();
    // Checked before waiting for the body, so that an oversized one is never gathered.
    if (*length > kLargestBody) {
      LogWarning("Dropped a peer's message {}: {} bytes are too many", *number, *length);
      // The header is still in pending and has to be skipped too: a length of 70000 gives 70006.
      // If 1000 bytes are there, the next round erases them and leaves 69006 for later feeds.
      toSkip = header + *length;
      continue;
    }
    // The header stays in pending and is read again once more bytes have come.
    if (rest.size() < *length) return std::nullopt;
    LanMessage message{*number, std::string(rest.substr(0, *length))};
    // Comes after the copy, because rest is a view into pending.
    pending.erase(0, header + *length);
    return message;
  }
}

}  // namespace platform
