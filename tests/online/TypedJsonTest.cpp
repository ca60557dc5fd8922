/*
 * Pins down the typed JSON in which records, saves and peer messages are stored and sent, and the
 * text form of times. Values are written and compared with literal text, read back and compared
 * again, or damaged in one place to see that reading throws CodecError. The literals are the
 * stored format itself, so a change that breaks them also changes how data already stored would be
 * read.
 */
#include "online/TypedJson.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "../match/SampleRecord.h"
#include "localization/LanguageTable.h"
#include "online/TextValues.h"
#include "platform/Strings.h"

namespace commonwood {
namespace {

// Unset texts are written as null, lists carry their own type, and members stand in a fixed order.
TEST(TypedJson, StoredFormStaysAsItIs) {
  const std::string noTexts = R"({"$type":"List[[String, Core]], Core","$values":[]})";
  EXPECT_EQ(
      ToTypedJson(std::vector<MatchData>(1)),
      R"({"$type":"List[[MatchData, Commonwood]], Core","$values":[{"$type":"MatchData, Commonwood","ID":-1,)"
      R"("world":null,"currentPlayer":null,"version":-1,"date":"0001-01-01T00:00:00+00:00","withFriends":false,)"
      R"("empty":true,"ready":false,"river":)" +
          noTexts + R"(,"deck":)" + noTexts + R"(,"discard":)" + noTexts +
          R"(,"players":{"$type":"List[[Player, Commonwood]], Core","$values":[]},)"
          R"("SpiritAqua":-1,"SpiritTerra":-1,"Tree":)" +
          noTexts + "}]}");
  EXPECT_EQ(ToTypedJson(ToGameAction("me")), R"({"$type":"ToGameAction, Commonwood","sender":"me"})");

  // "z" is saved before "a" and is written first, so entries keep the order of saving and are not
  // sorted. Their values become text: 0.5 is "0.5" and true is "True".
  SaveData save;
  save.Save("z", 0.5f);
  save.Save("a", true);
  EXPECT_EQ(ToTypedJson(save), R"({"$type":"SaveData, Commonwood","gameData":{"$type":)"
                               R"("Dictionary[[String, Core],[String, Core]], Core","z":"0.5","a":"True"}})");
}

// The name holds quotes, a backslash, braces and pieces that resemble the mask for quotes, so
// masking must be reversible even for text that looks masked already. Comparing the whole text at
// the end covers the members that are not compared one by one.
TEST(TypedJson, RecordSurvivesTheWayThroughTheServer) {
  MatchData record = SampleRecord();
  *record.players[0] = {.hand = {},
                        .nombre = R"(@_@ "_" \ {Ñ} _@)",
                        .reserve = {1, 2, 3, 4, 5, 6, 7},
                        .id = "ben",
                        .color = PlayerColor::purple,
                        .isBot = true};

  const std::string text = ToTypedJson(record);
  const MatchData read = FromTypedJson<MatchData>(UnmaskQuotes(MaskQuotes(text))).value();

  EXPECT_EQ(*read.players[0], *record.players[0]);
  EXPECT_EQ(read.date, record.date);
  EXPECT_EQ(ToTypedJson(read), text);
}

// Reading through the base type lets "$type" choose the class. A record is a known type but not a
// peer message, so it is refused here.
TEST(TypedJson, PeerMessageComesBackAsItsOwnKind) {
  const auto read =
      FromTypedJson<std::unique_ptr<NetAction>>(ToTypedJson(PlayerInfoAction("id", 3, "Ann", true)));
  const auto& info = dynamic_cast<const PlayerInfoAction&>(*read.value());
  EXPECT_EQ(std::tie(info.sender, info.color, info.nombre, info.ready), std::tuple("id", 3, "Ann", true));
  EXPECT_THROW(FromTypedJson<std::unique_ptr<NetAction>>(ToTypedJson(MatchData())), CodecError);
}

// "null" gives an empty result and no error. In a record, a null list and an unknown member are
// accepted, and a member that is absent, such as the version, keeps its default of -1.
TEST(TypedJson, NullIsNothingAndMissingMembersKeepTheirValues) {
  EXPECT_FALSE(FromTypedJson<MatchData>("null"));
  const auto read =
      FromTypedJson<MatchData>(R"({"$type":"MatchData, Commonwood","ID":5,"deck":null,"more":[]})");
  EXPECT_EQ(read.value().ID, 5);
  EXPECT_EQ(read.value().version, -1);
}

TEST(TypedJson, BadTextIsAnError) {
  const auto recordWith = [](const std::string& members) {
    return R"({"$type":"MatchData, Commonwood",)" + members + "}";
  };
  // Unknown members are skipped one at a time, but 50,000 of them, about 490 KB of valid JSON,
  // must be refused for their number.
  std::string manyMembers = R"("last":0)";
  for (int i = 0; i < 50'000; ++i) manyMembers += ",\"" + std::to_string(i) + "\":0";

  // 2147483648 is one more than a 32-bit int holds, and 18446744073709551615 would turn into -1 if
  // it were merely cast. The nested brackets are balanced, so only their depth can be the reason
  // to refuse them. The colour case relies on the sample record having a colour 1 to replace;
  // without one the text would stay readable and the check would fail.
  for (const std::string& text : std::vector<std::string>{
           "[]",
           "7",
           "{}",
           R"({"$type":7})",
           R"({"$type":"Process, System"})",
           ToTypedJson(SaveData()),
           recordWith(R"("ID":"7")"),
           recordWith(R"("ID":1.5)"),
           recordWith(R"("ID":2147483648)"),
           recordWith(R"("ID":18446744073709551615)"),
           recordWith(R"("ID":1e999)"),
           recordWith(R"("empty":0)"),
           recordWith(R"("world":{})"),
           recordWith(R"("date":"2019-02-30T00:00:00Z")"),
           recordWith(R"("deck":["a"])"),
           recordWith(R"("deck":{"$type":"List[[String, Core]], Core"})"),
           recordWith(R"("players":{"$type":"List[[Player, Commonwood]], Core","$values":[null]})"),
           platform::ReplaceAll(ToTypedJson(SampleRecord()), R"("color":1)", R"("color":5)"),
           recordWith("\"world\":\"\xff\""),
           recordWith("\"a\":" + std::string(200'000, '[') + std::string(200'000, ']') + ",\"b\":0"),
           recordWith("\"world\":\"" + std::string(5'000'000, 'x') + '"'),
           recordWith(manyMembers)}) {
    EXPECT_THROW(FromTypedJson<MatchData>(text), CodecError) << text.substr(0, 100);
  }

  // Cuts the text at each length short of the whole. Length 0 shows that empty text is an error,
  // unlike "null".
  const std::string whole = ToTypedJson(SampleRecord());
  for (std::size_t length = 0; length < whole.size(); ++length) {
    EXPECT_THROW(FromTypedJson<MatchData>(whole.substr(0, length)), CodecError) << length;
  }
}

TEST(RecordTime, IsWrittenInLocalTimeAndStampedInUtc) {
  const RecordTime time = FromIso8601("2019-03-05T23:59:59.9000Z").value();
  // In a POSIX zone the sign is reversed, so -5:30 lies east of UTC: 23:59:59.9 becomes 05:29:59.9
  // on the next day. The time stamp stays in UTC and drops the fraction.
  setenv("TZ", "XXX-5:30", 1);
  tzset();
  EXPECT_EQ(ToIso8601(time), "2019-03-06T05:29:59.9+05:30");
  EXPECT_EQ(ToTimeStamp(time), "2019-03-05 23:59:59");
  // The zone belongs to the whole process, so it is put back for the tests that run later.
  unsetenv("TZ");
  tzset();

  // 20:59:59.9 at three hours behind UTC is 23:59:59.9 in UTC, the same instant as above.
  EXPECT_EQ(FromIso8601("2019-03-05T20:59:59.9-03:00"), time);
  for (const char* text :
       {"", "2019-03-05", "2019-03-05T24:00:00", "2019-03-05T10:00:00.", "2019-03-05T10:00:00+1"}) {
    EXPECT_FALSE(FromIso8601(text)) << text;
  }
}

}  // namespace
}  // namespace commonwood
