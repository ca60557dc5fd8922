/*
 * Runs the real server as a child process and talks to it over loopback sockets, with TestClient
 * as the well-behaved player and RawSocket for bytes that no proper client would send. Each test
 * starts its own server, often with time limits of a few seconds so that real waiting stays short.
 * Uploader and AwaitedBob set up the matches that the tests need. What the server did is judged by
 * its answers, by hung-up connections and by its log, so the wording of some log lines matters
 * here.
 */
#include <gmock/gmock.h>

#include <deque>
#include <thread>

#include "driver/ServerProcess.h"
#include "platform/TestClient.h"
#include "server/RawSocket.h"

namespace server {
namespace {

using namespace testing;
using platform::Eventually;
using platform::TestClient;
using Json = TestClient::Json;
using namespace std::chrono_literals;

/// A player who owns a match against a bot and, if given, a guest.
struct Uploader : TestClient {
  // Registering needs the connection, which the base class has by the time id is set. The match's
  // id is kept as text, as requests send it.
  Uploader(const std::string& url, const std::string& key, size_t recordSize,
           const std::string& guest = "nobody")
      : TestClient(url, key), recordSize(recordSize), id(Register(key)) {
    const Json creation = {{"data", "dealt"}, {"turno", id}, {"version", "-1"},
                           {"fecha", ""},     {"owner", id}, {"ids", guest + ";" + id}};
    match = Ask("CreateMatch", creation, "NewMatch")["id"].dump();
  }

  // The player's id and the version, padded with dots to recordSize: id "A", version 3 and size 6
  // give "A3....". A stored record can thus be checked in full from its version alone.
  std::string Record(int version) const {
    return fmt::format("{:.<{}}", id + std::to_string(version), recordSize);
  }

  // The turn alternates, version 0 to the player, 1 to the bot, 2 to the player. The owner's
  // device plays both, so it can go on alone, and no two uploads in a row keep the turn, which
  // would end the match.
  Json Upload(int version) const {
    return {{"data", Record(version)},
            {"turno", version % 2 ? "bot_1" : id},
            {"version", std::to_string(version)},
            {"fecha", ""},
            {"id", match}};
  }

  size_t recordSize;
  std::string id;
  std::string match;
  // Starts at -1, like the created match, so that the first upload is version 0.
  int newestHeard = -1;
};

TEST(ServerTest, EveryRecordThatWasSentSurvivesAKillUnderLoad) {
  driver::ServerProcess server;
  std::deque<Uploader> uploaders;
  // A deque leaves its elements where they are as it grows, and needs no move to add one.
  for (int i = 0; i < 12; ++i) uploaders.emplace_back(server.Url(), std::to_string(i), 10'000);

  for (int round = 0; round < 4; ++round) {
    int echoes = 0;
    for (Uploader& uploader : uploaders) {
      // Each echo sets off the next upload, so the uploaders keep the server busy until it is
      // killed.
      uploader.On("Match", [&](const Json& match) {
        ++echoes;
        uploader.newestHeard = match["rows"]["version"];
        uploader.Emit("UpdateMatch", uploader.Upload(uploader.newestHeard + 1));
      });
      // If the kill swallowed an echo, this may repeat a version that is already stored; a repeat
      // is echoed too, so the chain starts again.
      uploader.Emit("UpdateMatch", uploader.Upload(uploader.newestHeard + 1));
    }
    ASSERT_TRUE(Eventually([&] {
      for (Uploader& uploader : uploaders) uploader.Poll();
      return echoes > 200;
    }));
    server.Kill();
    for (Uploader& uploader : uploaders) {
      // Echoes that arrived before the kill may still be waiting here. The last poll counts them,
      // or newestHeard would be too low and the check below too lenient.
      ASSERT_TRUE(Eventually([&] { return !uploader.Connected(); }));
      uploader.Poll();
    }

    server.Start();
    for (Uploader& uploader : uploaders) {
      const Json stored =
          uploader.Ask("GetMatch", {{"id", uploader.match}, {"version", "0"}}, "Match")["rows"];
      // The server may have stored one upload more than it got to announce: with 17 heard, 18 is
      // fine but 16 is a lost turn.
      ASSERT_GE(stored["version"], uploader.newestHeard);
      ASSERT_EQ(stored["Data"], uploader.Record(stored["version"]));
    }
  }
}

TEST(ServerTest, AConnectionNeedsAKeyAndTheRightProtocol) {
  const driver::ServerProcess server;
  RawSocket keyless(server.Port()), browser(server.Port()), noise(server.Port());
  keyless.Upgrade("");
  browser.Write("GET / HTTP/1.1\r\nHost: x\r\n\r\n");
  // A request line that never ends, and so must be cut off by size rather than answered.
  noise.Write("GET /" + std::string(100'000, 'a'));
  EXPECT_TRUE(keyless.Hears("401"));
  EXPECT_TRUE(browser.Hears("400"));
  EXPECT_TRUE(noise.IsDropped());

  // The loop stops at the first clone that is turned away, which is counted too: with 8 let in,
  // the size is 9.
  std::deque<RawSocket> clones;
  while (clones.size() < 100 && clones.emplace_back(server.Port()).Enter("the-same-key")) continue;
  EXPECT_LT(clones.size(), 100u);
  EXPECT_THAT(server.Log(), Not(HasSubstr("the-same-key")));
}

TEST(ServerTest, FramesSentWithTheUpgradeAreRead) {
  // The short idle timeout also ends the test early if the frames get lost, instead of after the
  // socket's own 60 seconds.
  const driver::ServerProcess server({"--idle-timeout", "2"});
  RawSocket eager(server.Port());
  // These bytes can reach the server in the same read as the request's headers, and must not be
  // thrown away with them. Hears drops what it has passed, so the answers have to come in the
  // order of the requests.
  eager.Upgrade("eager", RawSocket::Frame(R"(42["GetNames",{"player":""}])") +
                             RawSocket::Frame(R"(42["GetInvitations",{"id":""}])"));
  EXPECT_TRUE(eager.Hears("Connected"));
  EXPECT_TRUE(eager.Hears("Names"));
  EXPECT_TRUE(eager.Hears("Invitations"));
}

TEST(ServerTest, BadFramesHarmNobodyElse) {
  driver::ServerProcess server;
  TestClient bystander(server.Url(), "bystander");
  const std::string id = bystander.Register("Ann");

  RawSocket babbler(server.Port());
  ASSERT_TRUE(babbler.Enter("babbler"));
  // Proper WebSocket frames with senseless contents, the first nested 90,000 deep. All go down one
  // connection, which has to outlive them.
  for (const std::string& frame : {"42" + std::string(90'000, '['),
                                   {""},
                                   {"4"},
                                   {"42"},
                                   {"9"},
                                   {R"(42["Nope",{}])"},
                                   {R"(42["SetNickname"])"},
                                   {R"(451-["SetNickname",{}])"},
                                   {R"(42/x,["GetNames"])"}}) {
    babbler.Write(RawSocket::Frame(frame));
  }
  // After a binary frame comes an Engine.IO ping, type 2, whose pong is type 3 with the same text.
  // That answer shows that everything before it was read and the connection kept.
  babbler.Write(RawSocket::Frame("\xFF\x04", '\x82') + RawSocket::Frame("2still here"));
  EXPECT_TRUE(babbler.Hears("3still here"));

  // Clients must mask their frames, and this one doesn't. The literal is split because "\x0240"
  // would be read as a single escape.
  const std::string unmasked =
      "\x81\x02"
      "40";
  // Announces the longest payload that a frame can, 2^63 - 1 bytes: 0x7F and seven of the 0xFF
  // bytes are the length, the other four the mask.
  const std::string endless = "\x81\xFF\x7F" + std::string(11, '\xFF');
  // Unlike the babbler's, these break the connection itself: too long, not UTF-8, unmasked, and
  // endless. Each gets a fresh one, since each must end in a hang-up.
  for (const std::string& bytes :
       {RawSocket::Frame(std::string(200'000, '2')), RawSocket::Frame("\xFF"), unmasked, endless}) {
    RawSocket vandal(server.Port());
    ASSERT_TRUE(vandal.Enter("vandal"));
    vandal.Write(bytes);
    EXPECT_TRUE(vandal.IsDropped());
  }
  // The same key still leads to the same account, over a connection that was open all along.
  EXPECT_EQ(bystander.Register("Ann"), id);
  EXPECT_EQ(server.Stop(), 0);
}

TEST(ServerTest, HalfOpenConnectionsAreClosed) {
  const driver::ServerProcess server({"--idle-timeout", "1"});
  // Three ways to stall: before the request, within it, and within a frame after the upgrade.
  RawSocket mute(server.Port()), halfRequest(server.Port()), halfFrame(server.Port());
  halfRequest.Write("GET /socket.io/");
  ASSERT_TRUE(halfFrame.Enter("key"));
  // The whole frame has 9 bytes, 2 of header, 4 of mask and 3 of payload, so the server waits for
  // the last two.
  halfFrame.Write(RawSocket::Frame("42[").substr(0, 7));
  for (RawSocket* socket : {&mute, &halfRequest, &halfFrame}) EXPECT_TRUE(socket->IsDropped());
}

TEST(ServerTest, AClientThatDoesNotReadIsDroppedAndHoldsNobodyUp) {
  const driver::ServerProcess server;
  // This client is gone at the end of the line, but the account stays, and the raw socket enters
  // it with the same key.
  const std::string id = TestClient(server.Url(), "slow").Register("Slow");
  RawSocket slow(server.Port());
  ASSERT_TRUE(slow.Enter("slow"));

  // With Slow as the guest, each record of 60,000 bytes is also sent to the socket that nobody
  // reads.
  Uploader owner(server.Url(), "owner", 60'000, id);
  for (int version = 0; server.Log().find("doesn't read") == std::string::npos; ++version) {
    ASSERT_LT(version, 2000);
    // The owner gets every echo while the unread data piles up, which is the proof that nobody is
    // held up.
    ASSERT_EQ(owner.Ask("UpdateMatch", owner.Upload(version), "Match")["rows"]["version"], version);
  }
  EXPECT_TRUE(slow.IsDropped());
}

TEST(ServerTest, AFloodIsSlowedDownWhileOthersAreServed) {
  const driver::ServerProcess server({"--rate-limit", "5"});
  TestClient flooder(server.Url(), "flooder");
  flooder.Register("Flooder");
  int answers = 0;
  flooder.On("Names", [&](const Json&) { ++answers; });
  for (int i = 0; i < 2000; ++i) flooder.Emit("GetNames", {{"player", ""}});
  // The comma discards Poll's result; the count decides.
  ASSERT_TRUE(Eventually([&] { return flooder.Poll(), answers >= 18; }));

  // Registering waits for its answer, so it comes through while the flood is pending. If the
  // server had worked off the flood first, the next poll would find nearly all 2000 answers.
  TestClient(server.Url(), "other").Register("Other");
  flooder.Poll();
  EXPECT_LT(answers, 1000);
}

TEST(ServerTest, ATurnThatCameInTimeCountsThoughTheServerReadsItLate) {
  driver::ServerProcess server({"--abandon-after", "2"});
  TestClient ann(server.Url(), "ann");
  const std::string annId = ann.Register("Ann");
  const std::string bobId = TestClient(server.Url(), "bob").Register("Bob");
  RawSocket bob(server.Port());
  ASSERT_TRUE(bob.Enter("bob"));
  const Json creation = {{"data", "dealt"}, {"turno", bobId}, {"version", "-1"},
                         {"fecha", ""},     {"owner", annId}, {"ids", annId + ";" + bobId}};
  const std::string match = ann.Ask("CreateMatch", creation, "NewMatch")["id"].dump();
  std::vector<Json> announced;
  ann.On("Match", [&](const Json& sent) { announced.push_back(sent["rows"]); });
  // As large as a game's record, and so read in pieces.
  const auto upload = [&](const std::string& turn, int version) {
    return Json{{"data", fmt::format("{:.<20000}", version)},
                {"turno", turn},
                {"version", std::to_string(version)},
                {"fecha", ""},
                {"id", match}};
  };

  // Bob's turn comes in time, to a server that is stopped until after his time is up.
  server.Pause();
  // The kernel takes the bytes although the server is stopped, so they lie unread in the socket
  // when the 2 seconds run out.
  bob.Write(RawSocket::Frame("42" + Json::array({"UpdateMatch", upload(annId, 0)}).dump()));
  std::this_thread::sleep_for(3s);
  server.Continue();
  // The quotes make this the event's whole name. Waiting here ensures that Bob's turn was dealt
  // with before the seats are looked at.
  ASSERT_TRUE(bob.Hears("\"Match\"")) << server.Log();
  const Json seats = Json::array({{{"InGameId", annId}}, {{"InGameId", bobId}}});
  // CheckBots lists the seats that humans still hold, so Bob's was not given up.
  EXPECT_EQ(ann.Ask("CheckBots", {{"id", match}}, "CheckBots")["rows"], seats);
  ASSERT_THAT(announced, SizeIs(1));
  EXPECT_EQ(announced[0]["version"], 0);
  EXPECT_EQ(announced[0]["turno"], annId);

  // One that comes after its time, with the server running, is refused as ever.
  std::this_thread::sleep_for(3s);
  // Version 0 handed the turn to Ann, whose 2 seconds have now passed; -1 is the version that a
  // refusal carries.
  EXPECT_EQ(ann.Ask("UpdateMatch", upload(bobId, 1), "Match")["rows"]["version"], -1);
  EXPECT_THAT(server.Log(), HasSubstr("waited too long for " + annId));
  EXPECT_THAT(server.Log(), Not(HasSubstr("waited too long for " + bobId)));
}

/// Ann owns a match that awaits Bob.
struct AwaitedBob {
  // Both clients are gone when this returns, so nobody is connected while the match waits.
  // Creating it gives Bob the turn, which starts the wait. The record must differ between matches
  // on one server, as a repeated creation yields the old match.
  AwaitedBob(driver::ServerProcess& server, const std::string& record) : server(server) {
    TestClient ann(server.Url(), "ann");
    annId = ann.Register("Ann");
    bobId = TestClient(server.Url(), "bob").Register("Bob");
    const Json creation = {{"data", record}, {"turno", bobId}, {"version", "-1"},
                           {"fecha", ""},    {"owner", annId}, {"ids", annId + ";" + bobId}};
    match = ann.Ask("CreateMatch", creation, "NewMatch")["id"].dump();
  }

  /// Bob's turn, which the server takes or refuses.
  bool Counts() const {
    // Not a mere question: a turn that is taken passes the match on to Ann.
    TestClient bob(server.Url(), "bob");
    const Json upload = {
        {"data", "played"}, {"turno", annId}, {"version", "0"}, {"fecha", ""}, {"id", match}};
    return bob.Ask("UpdateMatch", upload, "Match")["rows"]["version"] == 0;
  }

  // Searches the whole log, and Bob has the same id in every match on a server, so a seat lost in
  // an earlier one shows as well.
  bool Seated() const { return server.Log().find("waited too long for " + bobId) == std::string::npos; }

  driver::ServerProcess& server;
  std::string annId, bobId, match;
};

TEST(ServerTest, TheTimeTheServerWasAwayCountsAgainstNoSeat) {
  using driver::ServerProcess;
  // The 5 seconds away exceed the limit of 4 by themselves, while the server runs for only about 1
  // second of the wait. Bob thus keeps the seat only if the absence isn't counted.
  ServerProcess server({"--abandon-after", "4"});
  const auto awayFor5s = [&](const char* how, void (ServerProcess::*leave)(), void (ServerProcess::*back)()) {
    const AwaitedBob bob(server, how);
    std::this_thread::sleep_for(500ms);
    (server.*leave)();
    std::this_thread::sleep_for(5s);
    (server.*back)();
    // Gives the server time to rule on the seat before Bob's upload could forestall it.
    std::this_thread::sleep_for(500ms);
    EXPECT_TRUE(bob.Counts()) << how << "\n" << server.Log();
    EXPECT_TRUE(bob.Seated()) << how << "\n" << server.Log();
  };
  awayFor5s("held up", &ServerProcess::Pause, &ServerProcess::Continue);
  awayFor5s("killed", &ServerProcess::Kill, &ServerProcess::Start);
}

// One that floods pings and never reads their answers stops the server's reader, and so keeps its input
// unread; it reconnects as soon as it is dropped.
TEST(ServerTest, AClientThatNeverReadsHoldsItsSeatOnlyBriefly) {
  driver::ServerProcess server({"--abandon-after", "2", "--idle-timeout", "4"});
  const AwaitedBob game(server, "dealt");
  const auto start = std::chrono::steady_clock::now();
  // A ping with the largest payload that a control frame may have. Each asks for a pong that is
  // never read.
  const std::string ping = RawSocket::Frame(std::string(125, 'p'), '\x89');
  std::optional<RawSocket> flooder;
  // The limit of 12 seconds ends the loop even if the seat is never given up.
  while (game.Seated() && std::chrono::steady_clock::now() - start < 12s) {
    // A failed write marks the socket as closed; the next one enters with Bob's key again, so that
    // there is soon unread input from Bob once more.
    if (!flooder || !flooder->IsOpen()) {
      flooder.emplace(server.Port());
      ASSERT_TRUE(flooder->Enter("bob"));
    }
    // When nothing more fits, a short sleep keeps the loop from spinning.
    if (!flooder->TryWrite(ping)) std::this_thread::sleep_for(1ms);
  }
  const std::chrono::duration<double> seated = std::chrono::steady_clock::now() - start;
  // The 2 seconds that the seat has anyway, and 5 for what unread input may add.
  EXPECT_LT(seated.count(), 2 + 5) << server.Log();
  EXPECT_THAT(server.Log(), HasSubstr("doesn't read"));
  EXPECT_FALSE(game.Counts());
}

TEST(ServerTest, ABadStartIsAFailure) {
  const driver::ServerProcess first;
  const driver::TemporaryFolder folder;
  const auto run = [&](const std::string& address, const std::string& database) {
    return driver::ChildProcess({platform::ProgramFolder() / "commonwood-server", "--listen", address,
                                 "--database", folder / database},
                                folder / "log")
        .Wait();
  };
  // The first server still holds this port.
  EXPECT_GT(run(fmt::format("127.0.0.1:{}", first.Port()), "db"), 0);
  // Ports end at 65535.
  EXPECT_GT(run("127.0.0.1:70000", "db"), 0);
  // Port 0 lets the system choose a free one, so only the database's missing folder can make this
  // start fail.
  EXPECT_GT(run("127.0.0.1:0", "missing/db"), 0);
}

}  // namespace
}  // namespace server
