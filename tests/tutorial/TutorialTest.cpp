/*
 * Plays the real tutorial through a Pupil's clicks and checks that it is a legal match, withstands
 * stray input, can be left early, repeats itself and gets past wrong data. In the first test a
 * Referee looks on after each frame, keeping its own account of what the played cards earn and
 * what pieces and spirits spend. The short accessors dereference controllers in Hub, so they can
 * be used only while those exist.
 */
#include "Pupil.h"
#include "board/PlayerController.h"
#include "board/cards/OrderCards.h"
#include "board/cards/river.h"
#include "board/tree/FindOnTree.h"
#include "board/tree/Piece.h"
#include "board/tree/PlaceHolder.h"
#include "board/tree/TreeController.h"
#include "driver/MatchChecks.h"
#include "engine/input/Listeners.h"
#include "localization/Translate.h"
#include "rules/Game.h"
#include "tutorial/TutorialEvent.h"

namespace commonwood {
namespace {

TutorialController& Tutorial() { return *Hub().tutorialController; }
Game& Rules() { return *Hub().gameController; }
Player& Me() { return Hub().playerController->GetPlayer(); }
Player& Rival() { return *Hub().playerController->GetEnemies().at(0); }

/// Holds each move of the script against the real rules, as it is made.
class Referee {
 public:
  bool won = false;

  // Called after each frame. eventNum is the number of the next event to start, so seen trails it:
  // when it goes from 4 to 5, event 4 is checked, just after it has started. One event is taken
  // per call; should several start in one frame, later frames catch up.
  void Watch() {
    if (!Hub().tutorialController || !Hub().gameController) return;
    // Once the controllers are gone, the early return above keeps the last value, which the test
    // reads back in the main menu.
    won = Hub().playerController->GetWinner() == &Me() && earned == Earnings{};
    if (seen == Tutorial().eventNum) return;
    const int event = seen++;
    SCOPED_TRACE(fmt::format("event {}", event));
    const std::vector<std::string>& data = Tutorial().Data->eventDatas.at(event).data;
    using enum TutorialEvent;
    switch (EventOfNumber(event)) {
      case PlayCards: return CardsPlayed();
      case PlacePiece: return PiecePlaced(TreeEntry::Parse(data.at(0)));
      case UseSpirit: return SpiritUsed(data.empty() || NamesTerra(data.at(0)).value());
      case EnemyTurn: return RivalPlays(data);
      default: return;
    }
  }

 private:
  void CardsPlayed() {
    const CardFaces played = FacesOf(IdsOf(Rules().hand->selecteds));
    earned = Earn(played, Rules().item, Rules().CurrentFigures());
    earned.pieces += InRiver(Rules().item);
    EXPECT_EQ(Tutorial().contador, earned.pieces);
    EXPECT_LT(earned.pieces, Rules().GetPlaceHolderCount());
  }

  void PiecePlaced(const TreeEntry& piece) {
    // With 2 pieces earned, a third placement brings the account to -1 and fails.
    EXPECT_GE(--earned.pieces, 0);
    EXPECT_EQ(FindPiece(piece.id)->tipo, ItemToPiece(Rules().item));
    EXPECT_GE(Me().reserve.Counter(FindPiece(piece.id)->tipo, piece.color == PlayerColor::none), 0);
    if (Rules().item == cardItem::flower && piece.color != PlayerColor::none) {
      EXPECT_TRUE(FindPiece(piece.id)->parent->BearsCurrentSeatsFruit());
    }
  }

  void SpiritUsed(bool terra) {
    // The exchange clears the flag, so a spirit that was earned can be used once and a second use
    // fails. With the dryade, terra also earns a piece, which a later placement may spend.
    EXPECT_TRUE(std::exchange(terra ? earned.terra : earned.aqua, false));
    if (terra && Rules().CurrentFigures().terra == cardSpirit::dryade) ++earned.pieces;
  }

  void RivalPlays(const std::vector<std::string>& entries) {
    EXPECT_EQ(earned, Earnings{});
    EXPECT_LE(Me().GetCardNumber(), kHandLimit);
    EXPECT_EQ(Rules().river_->GetCardsCount(), kRiverSize);
    const CardFace card = FaceOf(Rival().hand.at(0));
    // One entry for the card itself and one for each river card that counts for its item: with 2
    // of those, the script has to list 3.
    EXPECT_EQ(std::ssize(entries), 1 + InRiver(card.item));
    for (const std::string& entry : entries) {
      // One that grows on a piece of the same turn has no slot yet.
      if (const PlaceHolder* slot = FindSlot(TreeEntry::Parse(entry).id)) {
        EXPECT_EQ(slot->tipo, card.kind) << entry;
        EXPECT_FALSE(slot->used) << entry;
      }
    }
  }

  static int InRiver(cardItem item) {
    return CountCards(FacesOf(IdsOf(Rules().river_->cards)),
                      [item](const CardFace& card) { return card.CountsFor(item); });
  }

  int seen = 0;
  Earnings earned;
};

TEST(Tutorial, IsALegalMatchThatClicksAloneWinAtAnyWindowShape) {
  const Pupil::Options runs[] = {{.seed = 1},
                                 {.seed = 2, .screenSize = {1024, 768}},
                                 {.seed = 3, .screenSize = {2340, 1080}, .touch = true}};
  for (const Pupil::Options& options : runs) {
    SCOPED_TRACE(options.seed);
    Pupil pupil(options);
    Referee referee;
    pupil.afterFrame = [&] { referee.Watch(); };
    pupil.onReading = [](const Callout& callout) {
      SCOPED_TRACE(callout.explanation.text);
      const Rect bubble = ScreenRectOf(*callout.bubble);
      EXPECT_EQ(bubble.Within({{0, 0}, ScreenSize()}), bubble);
      for (const Link<Object>& mark : callout.marks)
        EXPECT_FALSE(mark->IsShown() && bubble.Overlaps(ScreenRectOf(*mark)));
      if (const Subject& subject = callout.explanation.subjects.front();
          subject.kind == Subject::Kind::slot) {
        EXPECT_FALSE(FindSlot(subject.which)->used);
      }
    };
    pupil.Enrol();
    // The longest texts make the largest bubbles.
    Translate::instance->language = "German";
    pupil.Learn();
    pupil.WaitFor("Play");
    EXPECT_TRUE(referee.won);
    EXPECT_EQ(pupil.log.Count("evento Final"), 1);
    pupil.ExpectNoScriptError();
  }
}

TEST(Tutorial, SurvivesStrayClicksOnEverything) {
  for (const std::uint64_t seed : {4, 5}) {
    Pupil pupil({.seed = seed});
    Random whim(seed);
    const auto somewhere = [&] {
      std::vector<Vec2> points;
      for (Component* component : App().SceneRoot().GetAllBelow<Component>()) {
        if (component->IsLive() && dynamic_cast<PointerListener*>(component))
          points.push_back(ScreenRectOf(component->Self()).Centre());
      }
      // Either any point of the window, its size scaled by two random fractions, or the centre of
      // a live listener. The listeners are gathered anew for each call, since the scene changes
      // between gestures.
      return whim.Int(0, 4) == 0 ? ScreenSize() * Vec2{whim.Float(), whim.Float()} : whim.Pick(points);
    };

    pupil.Enrol();
    for (int gesture = 0; !pupil.Sees("VictoryPanel"); ++gesture) {
      ASSERT_LT(gesture, 20'000) << "stuck before event " << Tutorial().eventNum;
      if (pupil.Sees("ResumeButton")) pupil.Click("ResumeButton");
      switch (whim.Int(0, 16)) {
        case 0: pupil.Wheel(somewhere(), whim.Int(0, 2) == 0 ? 1 : -1); break;
        case 1: pupil.Drag(somewhere(), somewhere(), 2); break;
        // Now and then the right answer is given, so the script gets on even if no stray click
        // happens to hit what it asks for.
        case 2: pupil.Answer(); break;
        default: pupil.ClickAt(somewhere());
      }
    }
    // Stray clicks must not change the outcome: the player's reserve is used up, and 38 pieces
    // stand in all.
    EXPECT_EQ(Me().reserve, (PlayerReserve{0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(Rules().GetPieces().size(), 1 + 12 + 7 + 8 + 10U)
        << "trunk, first chains, mine, the rival's, growth";
    pupil.Learn();
    pupil.WaitFor("Play");
    pupil.ExpectNoScriptError();
  }
}

TEST(Tutorial, CanBeLeftAtAnyEvent) {
  Pupil pupil({.frameSeconds = 0.1F});
  for (int event = 0; event < kTutorialEvents - 1; ++event) {
    SCOPED_TRACE(event);
    // One game serves all rounds, so anything that leaving fails to tidy up is met by the next
    // Enrol.
    pupil.Enrol();
    pupil.Learn(event);
    // Varies the moment of leaving: event 5 gives 1, event 7 gives 3.
    pupil.Step(event % 4);
    pupil.Click("MenuButton");
    pupil.Click("LeaveButton");
    pupil.WaitFor("Play");
    EXPECT_FALSE(Hub().tutorialController);
    EXPECT_FALSE(Time().Paused());
  }
  pupil.ExpectNoScriptError();
}

TEST(Tutorial, PlaysTheSameTwiceAndLeavesANormalMatchBehind) {
  Pupil pupil;
  std::vector<std::string> lessons[2];
  for (std::vector<std::string>& lesson : lessons) {
    pupil.onReading = [&](const Callout& callout) {
      lesson.push_back(fmt::format("{} {} {}", callout.explanation.text, Rules().GetPieces().size(),
                                   Rival().reserve.Total()));
    };
    pupil.Enrol();
    pupil.Learn();
    // Answer reports a callout each time it finds it still shown, and how often that happens
    // depends on timing. Dropping neighbouring repeats leaves one line for each change of text,
    // pieces or reserve.
    lesson.erase(std::unique(lesson.begin(), lesson.end()), lesson.end());
  }
  EXPECT_EQ(lessons[0], lessons[1]);
  pupil.ExpectNoScriptError();

  pupil.StartSoloMatch(1);
  pupil.WaitFor("DrawOption");
  EXPECT_EQ(Me().reserve, PlayerReserve{});
  EXPECT_EQ(driver::TableFaults(), std::vector<std::string>{});
  pupil.Click("DrawOption");
  pupil.WaitFor("BackButton");
}

TEST(Tutorial, AnEventWithWrongDataSaysSoAndMovesOn) {
  Pupil pupil;
  pupil.Enrol();
  // The data is changed after the script has been loaded. Parse, which refuses Card_015 in event 4
  // or a bare Terra in event 12, doesn't see it, so the running events have to cope themselves.
  std::vector<TutorialData::EventData>& events = Tutorial().Data->eventDatas;
  events[4].data = {"Card_015"};
  events[6].data.pop_back();
  events[12].data = {"Terra"};
  events[13].data = {"Terra_0", "Aqua_2"};
  events[14].data.clear();
  // Runs until event 15 has started, so each event damaged above has had its turn.
  pupil.Learn(15);
  for (const char* line : {"DATA [4] cartas", "DATA [6] un número par", "DATA [12] al menos",
                           "FALTA: evento 13", "DATA [14] al menos"}) {
    EXPECT_EQ(pupil.log.Count(line), 1) << line;
  }
}

}  // namespace
}  // namespace commonwood
