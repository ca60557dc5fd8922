/*
 * Writes matches, saves and peer messages as JSON whose objects carry a "$type", and reads them
 * back. One schema per type lists its members, and both Writer and Reader walk it, so a member
 * added there is written and read alike. Reading goes through Parse, which bounds the text, and
 * then through Reader, which throws CodecError on a wrong type or value. Writing ends in Dump,
 * which keeps '@' out of the text.
 */
#include "online/TypedJson.h"
#include "platform/JsonShape.h"
#include "platform/Strings.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>
#include <tuple>
#include <utility>

namespace commonwood {
namespace {

using Json = nlohmann::ordered_json;

// Several times what three saved matches need.
constexpr std::size_t kMaxBytes = 1 << 20, kMaxValues = 4096;

// What is written of each type. Stored files and the server's records rely on every name below.

template <class Owner, class Value>
struct Field {
  const char* name;
  Value Owner::*member;
  // Writes an empty text as null. Reader turns null into an empty text again, so the value
  // survives the round trip.
  bool nullWhenEmpty = false;
};

// Lets the schemas below leave out the template arguments, with or without the third value.
template <class Owner, class Value>
Field(const char*, Value Owner::*, bool = false) -> Field<Owner, Value>;

// The order of the fields is the order in which they are written.
template <class... Fields>
struct Schema {
  const char* name;
  std::tuple<Fields...> fields;

  constexpr Schema(const char* name, Fields... fields) : name(name), fields(fields...) {}
};

// Types without a specialization get a null pointer, which has no `fields`; that is how Described
// tells them apart.
template <class T>
constexpr std::nullptr_t kSchema = nullptr;

template <>
constexpr Schema kSchema<PlayerReserve>{"PlayerReserve",
                                        Field{"branches", &PlayerReserve::branches},
                                        Field{"leafs", &PlayerReserve::leafs},
                                        Field{"buds", &PlayerReserve::buds},
                                        Field{"fruits", &PlayerReserve::fruits},
                                        Field{"flower", &PlayerReserve::flower},
                                        Field{"trunk", &PlayerReserve::trunk},
                                        Field{"commonBranches", &PlayerReserve::commonBranches}};

template <>
constexpr Schema kSchema<Player>{"Player",
                                 Field{"hand", &Player::hand},
                                 Field{"nombre", &Player::nombre},
                                 Field{"reserve", &Player::reserve},
                                 Field{"id", &Player::id},
                                 Field{"color", &Player::color},
                                 Field{"avatar", &Player::avatar},
                                 Field{"turno", &Player::turno},
                                 Field{"isBot", &Player::isBot},
                                 Field{"isBotInOrigin", &Player::isBotInOrigin}};

// An empty world or currentPlayer is written as null, while the other texts stay "".
template <>
constexpr Schema kSchema<MatchData>{"MatchData",
                                    Field{"ID", &MatchData::ID},
                                    Field{"world", &MatchData::world, true},
                                    Field{"currentPlayer", &MatchData::currentPlayer, true},
                                    Field{"version", &MatchData::version},
                                    Field{"date", &MatchData::date},
                                    Field{"withFriends", &MatchData::withFriends},
                                    Field{"empty", &MatchData::empty},
                                    Field{"ready", &MatchData::ready},
                                    Field{"river", &MatchData::river},
                                    Field{"deck", &MatchData::deck},
                                    Field{"discard", &MatchData::discard},
                                    Field{"players", &MatchData::players},
                                    Field{"SpiritAqua", &MatchData::SpiritAqua},
                                    Field{"SpiritTerra", &MatchData::SpiritTerra},
                                    Field{"Tree", &MatchData::Tree}};

template <>
constexpr Schema kSchema<SaveData>{"SaveData", Field{"gameData", &SaveData::gameData}};

// Points to a member of the base class, so one field serves the messages of each kind derived from
// it.
constexpr Field kSender{"sender", &NetAction::sender};

template <>
constexpr Schema kSchema<AskPlayerInfoAction>{"AskPlayerInfoAction", kSender,
                                              Field{"target", &AskPlayerInfoAction::target}};

template <>
constexpr Schema kSchema<PlayerInfoAction>{
    "PlayerInfoAction", kSender, Field{"nombre", &PlayerInfoAction::nombre},
    Field{"color", &PlayerInfoAction::color}, Field{"ready", &PlayerInfoAction::ready}};

template <>
constexpr Schema kSchema<SendMatchIdAction>{"SendMatchIdAction", kSender,
                                            Field{"id", &SendMatchIdAction::id}};

// Carries nothing but its sender; the "$type" alone tells what it means.
template <>
constexpr Schema kSchema<ToGameAction>{"ToGameAction", kSender};

template <>
constexpr Schema kSchema<GameDataAction>{"GameDataAction", kSender,
                                         Field{"version", &GameDataAction::version},
                                         Field{"data", &GameDataAction::data}};

/// Calls `visit` with a fresh message of each kind until it answers true.
template <class Visit>
bool AnyMessageKind(Visit visit) {
  // A new kind of message needs a schema and a place in this chain: reading, writing and KindOf
  // find kinds through it. The chain stops at the first visit that answers true.
  return visit(AskPlayerInfoAction()) || visit(PlayerInfoAction()) || visit(SendMatchIdAction()) ||
         visit(ToGameAction()) || visit(GameDataAction());
}

template <class T>
concept Described = requires {
  kSchema<T>.fields;
};

// Builds the "$type" text, nesting it for containers: a vector of MatchData gives
// "List[[MatchData, Commonwood]], Core". A seat pointer takes the name of Player itself, so the
// pointer leaves no trace in the JSON. The dictionary has its own branch because the last one
// would name it as a list.
template <class T>
std::string TypeName() {
  if constexpr (std::is_same_v<T, std::string>) {
    return "String, Core";
  } else if constexpr (std::is_same_v<T, PlayerPtr>) {
    return TypeName<Player>();
  } else if constexpr (std::is_same_v<T, SaveData::Dictionary>) {
    return fmt::format("Dictionary[[{0}],[{0}]], Core", TypeName<std::string>());
  } else if constexpr (Described<T>) {
    return fmt::format("{}, Commonwood", kSchema<T>.name);
  } else {
    return fmt::format("List[[{}]], Core", TypeName<typename T::value_type>());
  }
}

// Overloads pick the form by the member's type. Lists and described objects call back into Write
// for what they hold, which is how a whole match is written from one call.
struct Writer {
  static Json Write(int number) { return number; }
  static Json Write(bool flag) { return flag; }
  static Json Write(const std::string& text) { return text; }
  static Json Write(PlayerColor color) { return static_cast<int>(color); }
  static Json Write(RecordTime time) { return ToIso8601(time); }
  // The seat must not be null, as it is dereferenced at once.
  static Json Write(const PlayerPtr& seat) { return Write(*seat); }

  static Json Write(const std::optional<SaveData::Dictionary>& dictionary) {
    // No dictionary gives null, whereas an empty one gives an object with just its "$type". Reader
    // keeps the two apart.
    if (!dictionary) return nullptr;
    Json json = Tagged<SaveData::Dictionary>();
    // Entries sit beside "$type" in the same object. For a key held twice, the last text wins.
    for (const auto& [key, text] : *dictionary) json[key] = text;
    return json;
  }

  template <class T>
  static Json Write(const std::vector<T>& list) {
    Json json = Tagged<std::vector<T>>();
    // The reference stays valid because json gains no further member after this one; ordered_json
    // may move its members when it grows.
    Json& values = json["$values"] = Json::array();
    for (const T& element : list) values.push_back(Write(element));
    return json;
  }

  template <Described T>
  static Json Write(const T& object) {
    Json json = Tagged<T>();
    const auto write = [&](const auto& field) {
      Json value = Write(object.*field.member);
      // NOLINTNEXTLINE(readability-container-size-empty): a JSON string is never empty().
      json[field.name] = field.nullWhenEmpty && value == "" ? Json() : std::move(value);
    };
    // The comma fold runs from left to right, so the members follow the schema's order, after
    // "$type".
    std::apply([&](const auto&... fields) { (write(fields), ...); }, kSchema<T>.fields);
    return json;
  }

  template <class T>
  static Json Tagged() {
    return Json::object({{"$type", TypeName<T>()}});
  }
};

// The counterpart of Writer. A failed reading may leave its target half filled, so callers should
// drop the target when CodecError is thrown, as FromTypedJson does.
struct Reader {
  static void Read(const Json& json, int& number) {
    // Unsigned and signed values are checked apart, each in its own 64-bit type, so 3000000000 is
    // refused instead of wrapping round to a negative int. A fraction, and even 2.0, is no integer
    // here.
    Expect(json.is_number_unsigned()
               ? std::in_range<int>(json.get<std::uint64_t>())
               : json.is_number_integer() && std::in_range<int>(json.get<std::int64_t>()),
           "a whole number");
    number = json.get<int>();
  }

  static void Read(const Json& json, bool& flag) {
    Expect(json.is_boolean(), "true or false");
    flag = json.get<bool>();
  }

  static void Read(const Json& json, std::string& text) {
    Expect(json.is_string() || json.is_null(), "a string");
    text = json.is_null() ? std::string() : json.get<std::string>();
  }

  static void Read(const Json& json, PlayerColor& color) {
    int number = 0;
    Read(json, number);
    color = static_cast<PlayerColor>(number);
    // Both ends count, so `none` is accepted as well.
    Expect(color >= PlayerColor::red && color <= PlayerColor::none, "a colour");
  }

  static void Read(const Json& json, RecordTime& time) {
    // What isn't a string takes the same way out as a date that can't be read.
    const auto read = json.is_string() ? FromIso8601(json.get<std::string>()) : std::nullopt;
    Expect(read.has_value(), "a date");
    time = *read;
  }

  // The player is made first and then filled in place. A null seat is refused, as it has no
  // "$type".
  static void Read(const Json& json, PlayerPtr& seat) { Read(json, *(seat = std::make_shared<Player>())); }

  // Only "$type" decides the kind. The matching kind's fresh message is filled and then moved to
  // the heap, so `message` stays untouched if reading it throws.
  static void Read(const Json& json, std::unique_ptr<NetAction>& message) {
    const bool known = AnyMessageKind([&]<class Kind>(Kind kind) {
      if (!Is<Kind>(json)) return false;
      Read(json, kind);
      message = std::make_unique<Kind>(std::move(kind));
      return true;
    });
    Expect(known, "a peer message");
  }

  static void Read(const Json& json, std::optional<SaveData::Dictionary>& dictionary) {
    dictionary.reset();
    if (json.is_null()) return;
    ExpectType<SaveData::Dictionary>(json);
    dictionary.emplace();
    for (const auto& [key, text] : json.items()) {
      // Skips the tag that Writer put among the entries. The others must be strings or null, and
      // null becomes "".
      if (key != "$type") Read(text, dictionary->emplace_back(key, "").second);
    }
  }

  template <class T>
  static void Read(const Json& json, std::vector<T>& list) {
    // Null adds nothing to the list. Otherwise elements are appended to what it already holds, so
    // callers pass a fresh one.
    if (json.is_null()) return;
    ExpectType<std::vector<T>>(json);
    const auto values = json.find("$values");
    Expect(values != json.end() && values->is_array(), "an array under \"$values\"");
    for (const Json& element : *values) Read(element, list.emplace_back());
  }

  template <Described T>
  static void Read(const Json& json, T& object) {
    ExpectType<T>(json);
    const auto read = [&](const auto& field) {
      // A missing member keeps the value that the object was made with, so records written before
      // a field existed can still be read. Members that the schema doesn't name are passed over.
      if (const auto member = json.find(field.name); member != json.end())
        Read(*member, object.*field.member);
    };
    std::apply([&](const auto&... fields) { (read(fields), ...); }, kSchema<T>.fields);
  }

  template <class T>
  static bool Is(const Json& json) {
    // On a value that is no object, find gives end(), so numbers, lists and null are simply not of
    // the type.
    const auto type = json.find("$type");
    return type != json.end() && *type == TypeName<T>();
  }

  template <class T>
  static void ExpectType(const Json& json) {
    Expect(Is<T>(json), TypeName<T>());
  }

  static void Expect(bool holds, std::string_view what) {
    if (!holds) throw CodecError(fmt::format("expected {}", what));
  }
};

/// No '@' is left in the text, so the "@_@" that stands for a quote on the way to the server is never
/// ambiguous.
std::string Dump(const Json& json) {
  return platform::ReplaceAll(json.dump(-1, ' ', false, Json::error_handler_t::replace), "@", "\\u0040");
}

Json Parse(std::string_view text) {
  // Checked before parsing, so that an oversized or deeply nested text is turned away before a
  // tree is built from it. Exactly 1048576 bytes still pass.
  Reader::Expect(text.size() <= kMaxBytes && platform::IsModestJson(text, kMaxValues),
                 "a text of sensible size and depth");
  // With exceptions off, a syntax error yields a discarded value, which the next line turns into
  // the CodecError that callers expect.
  Json json = Json::parse(text, nullptr, /*allow_exceptions=*/false);
  Reader::Expect(!json.is_discarded(), "well-formed JSON");
  return json;
}

}  // namespace

std::string ToTypedJson(const MatchData& record) { return Dump(Writer::Write(record)); }
std::string ToTypedJson(const std::vector<MatchData>& records) { return Dump(Writer::Write(records)); }
std::string ToTypedJson(const SaveData& save) { return Dump(Writer::Write(save)); }

std::string ToTypedJson(const NetAction& message) {
  Json json;
  // The fresh message serves only to name the type to try. The first kind that the cast accepts is
  // written, and a non-null result ends the search. A message of no listed kind comes out as
  // "null".
  AnyMessageKind([&]<class Kind>(const Kind&) {
    if (const auto* known = dynamic_cast<const Kind*>(&message)) json = Writer::Write(*known);
    return !json.is_null();
  });
  return Dump(json);
}

// Compares the exact dynamic type, unlike the cast above, which would also take a class derived
// from a listed kind. The answer is empty when none matches.
std::string KindOf(const NetAction& message) {
  std::string name;
  AnyMessageKind([&]<class Kind>(const Kind&) {
    if (typeid(message) == typeid(Kind)) name = kSchema<Kind>.name;
    return !name.empty();
  });
  return name;
}

// Splits a list of matches without reading the matches themselves: only the list's own type is
// checked, so one bad record doesn't cost the others. Members that no schema names survive, since
// the parsed tree is dumped again. Null gives nothing, and an empty list gives an empty vector.
std::optional<std::vector<std::string>> RecordTexts(std::string_view list) {
  const Json json = Parse(list);
  if (json.is_null()) return std::nullopt;
  Reader::ExpectType<std::vector<MatchData>>(json);
  const auto values = json.find("$values");
  Reader::Expect(values != json.end() && values->is_array(), "an array under \"$values\"");
  std::vector<std::string> texts;
  for (const Json& record : *values) texts.push_back(Dump(record));
  return texts;
}

// A JSON null is a valid answer and gives nothing, while malformed or mistyped text throws
// CodecError. Callers have to handle both.
template <class T>
std::optional<T> FromTypedJson(std::string_view text) {
  const Json json = Parse(text);
  if (json.is_null()) return std::nullopt;
  T value;
  Reader::Read(json, value);
  return value;
}

// The template's body is visible only here, so a further type needs its own line below, or its
// callers won't link.
template std::optional<MatchData> FromTypedJson(std::string_view);
template std::optional<std::vector<MatchData>> FromTypedJson(std::string_view);
template std::optional<SaveData> FromTypedJson(std::string_view);
template std::optional<std::unique_ptr<NetAction>> FromTypedJson(std::string_view);

}  // namespace commonwood
