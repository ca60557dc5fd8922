#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The bytes of local-network play. Fixed-size numbers are little-endian; a packed number takes seven bits
// a byte, lowest first, with the top bit set in all but its last byte.
namespace platform {

struct LanMessage {
  std::uint16_t number = 0;
  std::string body;

  bool operator==(const LanMessage&) const = default;
};

// Bodies. A decoder gives nothing for a body that is cut short or has bytes to spare.

inline constexpr std::size_t kLargestBlock = UINT16_MAX;

/// A 16-bit length, then the bytes. Nothing when they don't fit.
std::optional<std::string> EncodeBlock(std::string_view bytes);
std::optional<std::string> DecodeBlock(std::string_view body);
/// A packed number.
std::string EncodeId(std::uint64_t id);
std::optional<std::uint64_t> DecodeId(std::string_view body);
/// A 16-bit count, then the packed numbers.
std::string EncodeIds(const std::vector<std::uint64_t>& ids);
std::optional<std::vector<std::uint64_t>> DecodeIds(std::string_view body);

/// What every broadcast starts with: the 32-bit key and version.
std::string BroadcastHeader(std::uint32_t key, std::uint32_t version);

/// A message on a stream: its 16-bit number, the 32-bit length of its body, and the body.
std::string Framed(const LanMessage& message);

/// Cuts a stream into messages. An oversized one is logged and skipped without being stored.
class FrameReader {
 public:
  void Feed(std::string_view bytes) { pending += bytes; }
  std::optional<LanMessage> Next();
  bool IsMidMessage() const { return !pending.empty(); }

 private:
  std::string pending;
  std::size_t toSkip = 0;
};

}  // namespace platform
