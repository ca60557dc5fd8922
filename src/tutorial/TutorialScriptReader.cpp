// Reading the script, and refusing one that its events couldn't play.

#include <nlohmann/json.hpp>
#include <set>

#include "match/MatchData.h"
#include "platform/Assets.h"
#include "platform/Strings.h"
#include "rules/Deck.h"
#include "tutorial/TutorialEvent.h"
#include "tutorial/TutorialScript.h"

namespace commonwood {
namespace {

using Json = nlohmann::json;
using Texts = std::vector<std::string>;

// Valid figure positions are 0 and 1.
constexpr int kFiguresOfAKind = 2;
constexpr std::size_t kAnyNumber = 99;

/// What an event reads of its entry.
struct Needs {
  // The kind decides how Follow checks an entry and what it changes: a played card leaves the
  // hand, a chosen river card moves to the hand, and a plain card joins the river.
  enum Entry { kCard, kHeldCard, kRiverCard, kPiece, kSpirit, kFigure };

  std::size_t times = 1;
  Entry entry = kCard;
  std::size_t least = 0, most = 0;
};

// Fields left out keep their defaults, so {4} means four times and no data entries, and {0} means
// neither. That pairs need an even number can't be told here; ReadEvent checks it.
Needs NeedsOf(TutorialEvent event) {
  using enum TutorialEvent;
  switch (event) {
    case Initial: return {1, Needs::kPiece, kFirstBranches, kFirstBranches};
    case TerraAppears:
    case AquaAppears: return {1, Needs::kFigure, 1, 1};
    case HandAndRiverAppear: return {4};
    case SelectItemCards: return {1, Needs::kHeldCard, 1, kHandLimit};
    case SelectPairs: return {1, Needs::kHeldCard, 2, kHandLimit};
    case PlacePiece: return {1, Needs::kPiece, 1, 1};
    case WakeSpirits: return {1, Needs::kSpirit, 1, 2};
    case UseSpirit: return {1, Needs::kSpirit, 0, 1};
    case EnemyTurn: return {1, Needs::kPiece, 1, kAnyNumber};
    case SelectRiverCard: return {1, Needs::kRiverCard, 1, 1};
    case DrawRiverCards: return {3, Needs::kCard, 2, 2};
    // Growing takes the whole river, so it has to bring a full one.
    case Grow: return {3, Needs::kCard, kRiverSize, kRiverSize};
    case HighlightRiver:
    case OfferRiver: return {1};
    case PlayCards:
    case End:
    case Missing: break;
  }
  return {0};
}

// Ends the reading with an exception, to which Parse adds the place. The arguments are evaluated
// even when the condition holds, so they must be valid in both cases.
template <class... Args>
void Require(bool holds, fmt::format_string<Args...> fault, Args&&... args) {
  if (!holds) throw std::runtime_error(fmt::format(fault, std::forward<Args>(args)...));
}

bool IsCard(const std::string& id) { return std::ranges::count(FullDeck(), id) > 0; }

/// Removes one copy, if there is one.
bool Take(Texts& cards, const std::string& id) {
  const auto found = std::ranges::find(cards, id);
  if (found == cards.end()) return false;
  cards.erase(found);
  return true;
}

Texts ReadCards(const Json& list) {
  // An element that isn't a string throws in the conversion, before the deck is searched.
  for (const Json& id : list) Require(IsCard(id), "{} is no card", id.dump());
  Require(!list.empty(), "a list of cards is empty");
  return list.get<Texts>();
}

PlayerReserve ReadReserve(const Json& json) {
  return {json.at("branches"), json.at("leafs"),  json.at("buds"),
          json.at("fruits"),   json.at("flower"), json.at("trunk")};
}

Explanation ReadExplanation(const Json& json, Explanation::Reply reply) {
  static const std::map<std::string, Vec2> kSides{
      {"above", {0, -1}}, {"below", {0, 1}}, {"left", {-1, 0}}, {"right", {1, 0}}};
  // Above is the default. Its offset is {0, -1}, so y grows downwards.
  const std::string side = json.value("side", "above");
  Require(kSides.contains(side), "\"{}\" is no side", side);

  Explanation explanation{json.at("text").get<std::string>(), {}, kSides.at(side), reply};
  for (const std::string& text : json.at("at").get<Texts>()) {
    const std::optional<Subject> subject = Subject::Read(text);
    Require(subject.has_value(), "\"{}\" is nothing to point at", text);
    explanation.subjects.push_back(*subject);
  }
  Require(!explanation.subjects.empty(), "an explanation points at nothing");
  return explanation;
}

/// Follows the cards and the tree through the steps, so that each entry is checked where it is played.
class Reader {
 public:
  TutorialScript script;
  /// What is being read.
  std::string place = "the table";

  void Read(const Json& json) {
    script.playerReserve = ReadReserve(json.at("playerReserve"));
    script.enemyReserve = ReadReserve(json.at("enemyReserve"));
    // Hand and river are working copies that change from event to event, while the script keeps
    // the cards as they are first dealt.
    hand = script.playerHand = ReadCards(json.at("playerHand"));
    script.enemyHand = ReadCards(json.at("enemyHand"));
    river = script.riverCards = ReadCards(json.at("riverCards"));
    for (const Json& step : json.at("steps")) ReadStep(step);
    // Names the first event not reached: if the steps stop after event 29, thirty have been read
    // and the message is about event 30.
    place = fmt::format("event {}", script.events.size());
    Require(script.events.size() == kTutorialEvents, "it is missing");
  }

 private:
  void ReadStep(const Json& json) {
    const bool isEvent = json.contains("event");
    // A step without an event is named after the event to come, as in "before event 5".
    place = fmt::format("{}event {}", isEvent ? "" : "before ", script.events.size());
    TutorialScript::Step& step = script.steps.emplace_back();
    if (isEvent) {
      step.event = ReadEvent(json);
    } else if (json.contains("wait")) {
      step.wait = json.at("wait").get<float>();
      Require(*step.wait > 0, "a wait must take some time");
    }

    if (json.contains("show")) {
      const auto* prop = std::ranges::find(TutorialScript::kProps, json.at("show").get<std::string>());
      Require(prop != std::end(TutorialScript::kProps), "{} is nothing to show", json.at("show").dump());
      // The distance from the start is the index that the controller uses: "take" gives 2.
      step.shown.push_back(static_cast<int>(prop - TutorialScript::kProps));
    }
    if (json.contains("say") || json.contains("ask")) {
      using enum Explanation::Reply;
      // Explanations follow the props in the scene objects, so with five props and three
      // explanations already read this one gets index 8. The size must be read before the
      // explanation is added.
      step.shown.push_back(static_cast<int>(std::size(TutorialScript::kProps) + script.explanations.size()));
      // An "ask" is answered by a move during an event and by a mark in any other step. If both
      // keys are there, "say" is used.
      script.explanations.push_back(json.contains("say")
                                        ? ReadExplanation(json.at("say"), Continue)
                                        : ReadExplanation(json.at("ask"), isEvent ? Move : Mark));
    }
    // A step with neither event nor wait ends on a click, and would have nothing to take it.
    Require(step.event || step.wait || !step.shown.empty(), "a step shows nothing to click");
  }

  int ReadEvent(const Json& json) {
    const int number = static_cast<int>(script.events.size());
    const TutorialEvent event = EventOfNumber(number);
    Require(event != TutorialEvent::Missing, "there is no such event");
    // The number in the script must equal the count of events read so far, because the controller
    // numbers events by the order in which it reaches them.
    Require(json.at("event") == number, "it is missing, and {} stands in its place", json.at("event").dump());
    // HandTo makes the last object that this step shows the request for the trunk.
    Require(event != TutorialEvent::Grow || json.contains("ask"), "it must ask for the trunk");

    const TutorialData::EventData entry{json.value("times", std::vector<float>{}),
                                        json.value("data", Texts{})};
    const Needs needs = NeedsOf(event);
    const std::size_t count = entry.data.size();
    Require(entry.times.size() == needs.times, "it needs {} times", needs.times);
    Require(count >= needs.least && count <= needs.most &&
                (event != TutorialEvent::SelectPairs || count % 2 == 0),
            "it can't use {} data entries", count);
    // Like DoEvent_Grow, this moves the river to the hand before the new cards are laid, so that
    // later events may play the old ones and draw only from the new.
    if (event == TutorialEvent::Grow) std::ranges::move(std::exchange(river, {}), std::back_inserter(hand));
    for (const std::string& text : entry.data)
      Require(Follow(needs.entry, text), "it can't use \"{}\"", text);
    script.events.push_back(entry);
    return number;
  }

  // Changes the hand, river or tree as it checks, so entries must come in the order of play. A
  // failed entry may leave a change behind, but Require then ends the whole reading.
  bool Follow(Needs::Entry kind, const std::string& text) {
    switch (kind) {
      case Needs::kCard: return IsCard(river.emplace_back(text));
      case Needs::kHeldCard: return Take(hand, text);
      // The card joins the hand first and then has to be found in the river.
      case Needs::kRiverCard: return Take(river, hand.emplace_back(text));
      case Needs::kPiece: return Plant(text);
      case Needs::kSpirit: return NamesTerra(text).has_value();
      case Needs::kFigure: break;
    }
    const int position = platform::ParseNumber<int>(text).value_or(-1);
    return position >= 0 && position < kFiguresOfAKind;
  }

  /// Only the script's own pieces can be built on: those that sprout from a new trunk are random.
  bool Plant(const std::string& text) {
    // Writing the entry out again must give the same text, so a spelling that Parse accepts but
    // Text would write otherwise is refused.
    const TreeEntry piece = TreeEntry::Parse(text);
    const bool readable = !piece.id.empty() &&
                          platform::ParseNumber<int>(piece.id.substr(piece.id.size() - 1)) &&
                          text == piece.Text();
    // The id without its last digit is the piece it grows on. "0" needs the empty root that the
    // set starts with, "01" needs "0", and a second "01" fails because the insertion finds it
    // there.
    return readable && tree.contains(piece.id.substr(0, piece.id.size() - 1)) && tree.insert(piece.id).second;
  }

  Texts hand, river;
  std::set<std::string> tree{""};
};

}  // namespace

TutorialScript TutorialScript::Load() { return Parse(platform::ReadAsset(kFile)); }

TutorialScript TutorialScript::Parse(const std::string& json) {
  Reader reader;
  // Parsing is inside too, so malformed text is reported with the place still at "the table". What
  // ReadAsset throws in Load doesn't pass through here.
  try {
    reader.Read(Json::parse(json));
  } catch (const std::exception& fault) {
    throw platform::AssetError(fmt::format("{}, {}: {}", kFile, reader.place, fault.what()));
  }
  // A member isn't moved out by a plain return, so without this the whole script would be copied.
  return std::move(reader.script);
}

}  // namespace commonwood
