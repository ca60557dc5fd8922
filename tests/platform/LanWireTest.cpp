/*
 * Pins the bytes of the LAN message bodies and the reading of framed messages from a stream.
 * Bodies are encoded, compared with literal bytes and decoded again, then cut or lengthened to
 * show that they are refused.
 */
#include "platform/net/LanWire.h"

#include <gtest/gtest.h>

#include "driver/LogCapture.h"

namespace platform {
namespace {

using namespace std::string_literals;

TEST(LanWire, BodiesHaveTheirLayoutAndOnlyWholeOnesAreRead) {
  const std::vector<std::uint64_t> ids{0, 127, 300};
  // A count of 3 in two bytes, low byte first, then the ids in groups of seven bits, low group
  // first: 300 is 2 * 128 + 44, so 44 + 0x80 = 0xac, then 2.
  const std::string list = "\x03\x00\x00\x7f\xac\x02"s;
  EXPECT_EQ(EncodeIds(ids), list);
  EXPECT_EQ(DecodeIds(list), ids);
  for (std::size_t cut = 0; cut < list.size(); ++cut) EXPECT_FALSE(DecodeIds(list.substr(0, cut))) << cut;
  EXPECT_FALSE(DecodeIds(list + '\1'));

  EXPECT_EQ(DecodeId(EncodeId(UINT64_MAX)), UINT64_MAX);
  // Nine full bytes carry 63 bits, which leaves the tenth room for a 1; a 2 there would overflow
  // 64 bits.
  for (const std::string& body :
       {""s, "\x80"s, "\1\1"s, std::string(9, '\xff') + '\2', std::string(11, '\x80')}) {
    EXPECT_FALSE(DecodeId(body));
  }

  EXPECT_EQ(EncodeBlock("hi"), "\2\0hi"s);
  for (const std::string& body : {""s, "\2"s, "\2\0h"s, "\2\0hi!"s}) EXPECT_FALSE(DecodeBlock(body));
  EXPECT_FALSE(EncodeBlock(std::string(kLargestBlock + 1, 'x')));
}

TEST(LanWire, AStreamMayArriveInAnyPiecesAndGoesOnAfterAnOversizedMessage) {
  const std::vector<LanMessage> sound{{48, EncodeBlock(std::string(kLargestBlock, 'x')).value()}, {51, ""}};
  // The 70,000-byte message between two sound ones must cost one log line and nothing else.
  const std::string stream = Framed(sound[0]) + Framed({48, std::string(70'000, '\0')}) + Framed(sound[1]);
  for (const std::size_t piece : {1, 7, 1'000'000}) {
    const driver::LogCapture log;
    FrameReader reader;
    std::vector<LanMessage> read;
    for (std::size_t at = 0; at < stream.size(); at += piece) {
      reader.Feed(std::string_view(stream).substr(at, piece));
      while (const auto message = reader.Next()) read.push_back(*message);
    }
    EXPECT_TRUE(read == sound) << piece;
    EXPECT_EQ(log.Count("too many"), 1);
    EXPECT_FALSE(reader.IsMidMessage());
  }
}

}  // namespace
}  // namespace platform
