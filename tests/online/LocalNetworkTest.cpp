// Local play over real sockets, all on loopback.

#include "platform/net/LocalNetwork.h"

#include <gmock/gmock.h>

#include "Loopback.h"
#include "board/PlayerController.h"
#include "driver/ChildProcess.h"
#include "driver/GameDriver.h"
#include "driver/LogCapture.h"
#include "driver/TemporaryFolder.h"
#include "engine/ui/InputField.h"
#include "match/MainController.h"
#include "menus/MenuGuiController.h"
#include "menus/lobby/PlayerLobby.h"
#include "online/MsgSender.h"
#include "online/NetAction.h"
#include "online/lan/HlapiController.h"
#include "online/lan/NetServer.h"
#include "platform/Files.h"
#include "platform/TestClient.h"
#include "scenes/startup/LocalNetwork.h"
#include "server/RawSocket.h"

namespace commonwood {
namespace {

using namespace platform;
using testing::ElementsAre;
using Texts = std::vector<std::string>;

// A game with the local-play menu open, on two loopback ports of its own. The other side is a
// second process in the first test, and elsewhere mostly bare links on which the test sends and
// reads single messages. On these links 51 gives a member its own id, 49 lists members, 50 names
// one who has left, and 48 carries text.
class LocalNetwork : public testing::Test {
 protected:
  LocalNetwork() {
    game.ToMainMenu("Robin");
    // Set before the click, so that local play opens with the test's ports and not the usual ones.
    Hub().local = LocalNetworkTemplate(settings);
    game.Click("Local play");
    game.Step();
  }

  static MultiplayerController& Transport() { return *Hub().multiplayer; }

  /// "id:name" for each row of the room, with a '*' after the one that the player fills in.
  static std::string Rows() {
    Texts rows;
    for (const auto& row : Menu().players) {
      rows.push_back(row->GetId() + ':' + row->p->nombre + (row->PlayerName->Self().IsActive() ? "*" : ""));
    }
    return fmt::format("{}", fmt::join(rows, " "));
  }

  bool Await(const std::function<bool()>& condition) {
    // The game runs on this thread, so it has to be stepped before each look at the condition, or
    // nothing would ever change.
    return Eventually([&] { return game.Step(), condition(); });
  }
  bool AwaitRows(const std::string& rows) {
    return Await([&] { return Rows() == rows; });
  }

  // One poll may bring no message or several, so they are gathered until there are enough. The
  // result may hold more than were asked for, which lets ElementsAre catch surplus ones.
  std::vector<LanMessage> Receive(LanLink& link, std::size_t count) {
    std::vector<LanMessage> all;
    EXPECT_TRUE(Await([&] {
      std::ranges::move(link.Poll(), std::back_inserter(all));
      return all.size() >= count;
    }));
    return all;
  }

  /// The game joins a host whose part the test plays.
  std::unique_ptr<LanLink> JoinScriptedHost() {
    // The door is open before the game knocks, and closes again when this returns; the accepted
    // link lives on with the caller.
    const auto door = LanListener::Open(settings);
    Hub().JoinLobby("127.0.0.1");
    std::unique_ptr<LanLink> link;
    EXPECT_TRUE(Await([&] { return (link = door->Accept()) != nullptr; }));
    return link;
  }

  static LanMessage Peer(const std::string& text) { return {48, EncodeBlock(text).value()}; }

  // The order of these members matters: the settings read both port numbers, and the game comes
  // last so that it is destroyed while its ports and the log still exist.
  const LoopbackPort udp{SOCK_DGRAM}, tcp{SOCK_STREAM};
  const LanSettings settings{
      .broadcastAddress = "127.255.255.255", .broadcastPort = udp.number, .port = tcp.number};
  const driver::LogCapture log;
  driver::GameDriver game;
};

TEST_F(LocalNetwork, AnotherProcessIsFoundJoinedTalkedToAndLeft) {
  // The host is killed below, so its folder is ours to take away.
  const driver::TemporaryFolder hostFolder;
  driver::ChildProcess host({ProgramFolder() / "commonwood-lan-host", "--lan-broadcast-port",
                             std::to_string(udp.number), "--lan-port", std::to_string(tcp.number),
                             "--data-dir", hostFolder.Path()});
  // Reads past other lines until the wanted one appears; an empty line ends the search with false.
  // Lines read are used up, so a later call sees only what the host printed after them.
  const auto hostShows = [&host](const std::string& rows) {
    std::string line;
    do line = host.ReadLine();
    while (line != rows && !line.empty());
    return line == rows;
  };
  // An ASSERT in here leaves only the lambda, not the test around it.
  const auto join = [this] {
    ASSERT_TRUE(Await([this] { return game.Sees("127.0.0.1"); }));
    EXPECT_EQ(Transport().GetLocalID(), "1000");
    game.Click("JoinRoom");
    ASSERT_TRUE(AwaitRows("0:Hazel 1:Robin*")) << Rows();
    EXPECT_TRUE(game.CanClick("ReadyButton"));
  };

  join();
  // Before the guest has told its name, the host shows its id in place of it.
  EXPECT_TRUE(hostShows("0:Hazel 1:1"));
  Hub().SendAction(PlayerInfoAction(Transport().GetLocalID(), 2, "Robin", false));
  EXPECT_TRUE(hostShows("0:Hazel 1:Robin"));
  game.Run(20);
  EXPECT_EQ(Rows(), "0:Hazel 1:Robin*") << "a quick match's made-up opponents don't belong here";

  game.Click("Back");
  EXPECT_TRUE(hostShows("0:Hazel"));

  join();
  // SIGKILL leaves the host no chance to say goodbye, so the game has to notice the broken
  // connection by itself.
  host.Stop(SIGKILL);
  ASSERT_TRUE(Await([this] { return game.Sees("The host has left"); }));
  game.Click("OK");
  game.WaitFor("LobbyList");
}

TEST_F(LocalNetwork, TheHostNumbersItsMembersRelaysAndOutlastsBadPeers) {
  Texts heard;
  Transport().ActionRecived = {[&](const std::string& text) { heard.push_back(text); }};
  // Listens before the match is opened, so that the first broadcast can't be missed.
  const auto ear = LanBeacon::ForListening(settings);
  Transport().NewMatch();
  ASSERT_TRUE(AwaitRows("0:Robin*"));
  EXPECT_EQ(ear->Poll().at(0).text, "Ejemplo-0");

  // A newcomer is first told its own id, then who was there before it, then of its own joining.
  auto first = LanLink::Connect("127.0.0.1", settings);
  EXPECT_THAT(Receive(*first, 3), ElementsAre(LanMessage{51, EncodeId(1)}, LanMessage{49, EncodeIds({0})},
                                              LanMessage{49, EncodeIds({1})}));
  const auto second = LanLink::Connect("127.0.0.1", settings);
  EXPECT_EQ(Receive(*second, 3).at(1), (LanMessage{49, EncodeIds({0, 1})}));

  // Text that is no proper block, one of 70,000 bytes, and a notice of leaving, which isn't a
  // member's to send. They account for the three dropped messages counted below; the link must
  // survive them.
  for (const LanMessage& bad :
       {LanMessage{48, "\x09"}, {48, std::string(70'000, 'x')}, {50, EncodeIds({0})}}) {
    second->Send(bad);
  }
  const std::string longest(kLargestBlock, 'y');
  second->Send(Peer(longest));
  // The host passes a text on to its sender too.
  EXPECT_TRUE(Receive(*second, 1) == std::vector{Peer(longest)});
  // One byte over the limit, so it must not go out. Messages keep their order, so "héllo" coming
  // next shows that nothing was sent before it.
  Transport().SendToAll(longest + '!');
  Transport().SendToAll("héllo");
  EXPECT_THAT(Receive(*second, 1), ElementsAre(Peer("héllo")));
  EXPECT_TRUE(Await([&] { return heard == Texts{longest, "héllo"}; }));
  EXPECT_EQ(log.Count("Dropped a peer's message"), 3);

  {
    server::RawSocket third(tcp.number);
    // Nine bytes are only the beginning of a message. The rest never comes, because the socket
    // closes at the end of this block.
    third.Write(Framed(Peer("cut short")).substr(0, 9));
    ASSERT_TRUE(AwaitRows("0:Robin* 1:1 2:2 3:3"));
    // Four members fill the room, so the host closes a fifth connection. Polling is what lets this
    // end notice.
    const auto oneTooMany = LanLink::Connect("127.0.0.1", settings);
    EXPECT_TRUE(Await([&] { return oneTooMany->Poll(), oneTooMany->IsClosed(); }));
  }
  // The raw socket and the first link are both gone now; the second member keeps its id 2 and
  // isn't numbered anew.
  first = nullptr;
  EXPECT_TRUE(AwaitRows("0:Robin* 2:2"));
  EXPECT_THAT(Transport().GetMemberIDs(), ElementsAre("0", "2"));
  EXPECT_TRUE(log.Contains("it was cut short"));
}

TEST_F(LocalNetwork, AMemberWaitsForItsIdAndRemovesTheRowOfWhoeverLeft) {
  const auto host = JoinScriptedHost();
  // The list comes before the member's own id. Until that id is known no row may appear, but the
  // list must not be forgotten: 0 and 7 show up once 12 has arrived.
  host->Send({49, EncodeIds({0, 7})});
  for (const LanMessage& bad :
       {LanMessage{51, "\x80"}, {49, EncodeIds({1, 2, 3, 4, 5})}, {50, "\1"}, {99, ""}}) {
    host->Send(bad);
  }
  ASSERT_TRUE(Await([this] { return log.Count("Dropped a peer's message") == 4; }));
  EXPECT_EQ(Rows(), "");

  host->Send({51, EncodeId(12)});
  host->Send({49, EncodeIds({12})});
  ASSERT_TRUE(AwaitRows("0:0 7:7 12:Robin*"));
  EXPECT_EQ(Transport().GetName(Transport().GetLocalID()), "Player_121");
  host->Send({50, EncodeIds({7})});
  EXPECT_TRUE(AwaitRows("0:0 12:Robin*"));
}

TEST_F(LocalNetwork, WhenEveryRowIsReadyEachDevicePlaysTheOthersAsBots) {
  Hub().SetEnemies(1);  // As the room's entry in the list does.
  const auto host = JoinScriptedHost();
  host->Send({51, EncodeId(1)});
  host->Send({49, EncodeIds({0, 1})});
  host->Send(Peer(MsgSender::Serialize(PlayerInfoAction("0", 3, "Hazel", true))));
  ASSERT_TRUE(AwaitRows("0:Hazel 1:Robin*"));
  // The host's player is ready, but this one isn't yet.
  EXPECT_FALSE(Hub().toGame);

  game.Click("ReadyButton");
  EXPECT_TRUE(Await([this] { return game.Sees("Everyone is ready. Here we go!"); }));
  ASSERT_TRUE(game.RunUntil([] { return Hub().ready; }));
  const PlayerController& seats = *Hub().playerController;
  // In the match the player's seat goes by the friend id, not by the id 1 that the host gave out.
  EXPECT_EQ(seats.GetPlayerId(), Hub().friendId);
  ASSERT_EQ(seats.enemies.size(), 1U);
  EXPECT_EQ(seats.enemies[0]->id, "0");
  EXPECT_TRUE(seats.enemies[0]->isBot);
  EXPECT_NE(seats.enemies[0]->color, seats.GetPlayer().color) << "the host's row came first";
}

TEST_F(LocalNetwork, APeerCanStartTheMatch) {
  const auto host = JoinScriptedHost();
  Hub().SetEnemies(1);
  host->Send({51, EncodeId(1)});
  host->Send({49, EncodeIds({0, 1})});
  Hub().SendAction(ToGameAction("0"));
  // A host relays a text to its sender as well, so the scripted one sends the request back; the
  // match starts from there.
  host->Send(Receive(*host, 1).at(0));
  int turns = 0;
  Hub().turnStarting.AddListener(Hub(), [&turns] { ++turns; });
  EXPECT_TRUE(Await([&turns] { return turns > 0; }));
}

TEST_F(LocalNetwork, EachRefreshListsTheLatestBroadcastOnce) {
  Texts listed;
  Transport().AddLobby = {[&](const std::string& data, const std::string& occupied, const std::string& id) {
    listed.push_back(data + '|' + occupied + '|' + id);
  }};
  // The same ports but another version number: a broadcast of this kind must not be listed.
  LanSettings otherVersion = settings;
  ++otherVersion.version;
  const auto voice = LanBeacon::ForSending(settings);
  voice->Send("Old-0");
  // The dashes part the room's name from the number of players; what follows a second dash is
  // dropped, which leaves "New" and "1".
  voice->Send("New-1-ignored");
  voice->Send("Oversized-" + std::string(2000, '1'));
  LanBeacon::ForSending(otherVersion)->Send("Foreign-0");
  ASSERT_TRUE(Await([&] { return !listed.empty(); }));
  // Long enough for further refreshes, none of which may list the old broadcast again.
  game.Run(21);
  voice->Send("No dash");
  ASSERT_TRUE(Await([this] { return log.Contains("it names no room"); }));
  EXPECT_THAT(listed, ElementsAre("New|1|127.0.0.1"));
}

TEST_F(LocalNetwork, AnAbsentHostOrATakenPortIsNoDeadEnd) {
  // The first address is valid but nobody listens there; the second isn't an address at all.
  for (const char* address : {"127.0.0.1", "no address"}) {
    Hub().JoinLobby(address);
    ASSERT_TRUE(Await([this] { return game.Sees("The host has left"); })) << address;
    game.Click("OK");
  }

  NetServer& discovery = *Transport().Self().GetBelow<NetServer>();
  // Leaves a single port to choose from, which the rival then holds, so that no match can be
  // opened.
  discovery.minPort = discovery.maxPort = tcp.number;
  discovery.defaultPort = 0;
  auto rival = LanListener::Open(settings);
  Transport().NewMatch();
  EXPECT_FALSE(Hub().InLobby());
  EXPECT_EQ(discovery.openPort(), -1);
  rival = nullptr;
  EXPECT_EQ(discovery.openPort(), tcp.number);
  // A port once given out is passed over next time: after 5000 the search would begin at 5001.
  EXPECT_EQ(discovery.minPort, tcp.number + 1);
}

}  // namespace
}  // namespace commonwood
