/*
 * Exercises the network layer from single packets and addresses up to clients that talk to a real
 * server process. The first tests call the parsers and the key store directly; the later ones
 * start, stop or freeze a server and watch the client through Eventually, because the other side
 * answers in its own time. A client's key stands for its player, so tests with two players use two
 * keys.
 */
#include <gmock/gmock.h>

#include "driver/FullDisk.h"
#include "driver/LogCapture.h"
#include "driver/ServerProcess.h"
#include "platform/TestClient.h"
#include "platform/net/InstallationKey.h"
#include "platform/net/PushConnection.h"
#include "platform/net/ServerAddress.h"
#include "platform/net/Wire.h"

namespace platform {
namespace {

using namespace testing;
using wire::Json;

TEST(WireTest, AnyTextSurvivesAsAMember) {
  // The nickname looks like the end of its string followed by nested lists. It has to come back as
  // plain text, its brackets not taken for structure.
  const Json sent = {{"nickname", R"(","id":"x"}],[[[[[[[[[[[[[[[[[[[[\)"}, {"name", "木"}};
  const std::string frame = wire::EncodeEvent("Hello", sent);
  const auto [kind, body] = wire::Classify(frame);
  Json received;
  EXPECT_EQ(kind, wire::Kind::Event);
  EXPECT_EQ(wire::DecodeEvent(body, 3, received), "Hello");
  EXPECT_EQ(received, sent);
  // These are the first two of the three UTF-8 bytes of the sign above. The JSON library throws by
  // default when it writes such cut text, so the encoder has to deal with it.
  EXPECT_NO_THROW(wire::EncodeEvent("Hello", {{"cut", "\xE6\x9C"}}));
}

TEST(WireTest, MalformedPacketsAreTurnedDown) {
  // The brackets balance: one before "a" and 50,000 after it are closed by 50,001. The packet is
  // therefore well-formed and has to be refused for its depth.
  const std::string deep = R"(["a",)" + std::string(50'000, '[') + std::string(50'001, ']');
  Json payload;
  for (const std::string& body :
       {deep, {""}, {"12"}, {"[]"}, {"[1]"}, {"{}"}, {R"(["a")"}, {R"(["a",1,2,3,4])"}}) {
    EXPECT_FALSE(wire::DecodeEvent(body, 4, payload)) << body.substr(0, 20);
  }
  for (const char* body : {"", "[]", R"({"sid":1,"pingInterval":1,"pingTimeout":1})", R"({"sid":"s"})"}) {
    EXPECT_FALSE(wire::DecodeOpen(body)) << body;
  }
}

TEST(ServerAddressTest, ReadsWebsocketUrlsOnly) {
  // What a URL leaves out is filled in: the path here, port 443 for wss and 80 for ws below. The
  // host is put in lower case.
  EXPECT_THAT(*ServerAddress::Parse("ws://127.0.0.1:4567"),
              FieldsAre(false, "127.0.0.1", 4567, "/socket.io/", ""));
  EXPECT_THAT(*ServerAddress::Parse("wss://Example.org/a/?b=c"),
              FieldsAre(true, "example.org", 443, "/a/", "b=c"));
  EXPECT_EQ(ServerAddress::Parse("ws://[::1]/")->Authority(), "[::1]:80");
  // Ports 0 and 65536 lie just outside the range 1 to 65535. A line break must not get through, as
  // it would start a new header line in the HTTP request.
  for (const char* url :
       {"", "http://a", "ws://", "ws://a:0", "ws://a:65536", "ws://u@a", "ws://a/b\r\nX: y"}) {
    EXPECT_FALSE(ServerAddress::Parse(url)) << url;
  }
}

TEST(InstallationKeyTest, IsRandomLastingPrivateAndNeverLogged) {
  using std::filesystem::perms;
  const driver::TemporaryFolder folder, other;
  const driver::LogCapture log;
  bool made = false;
  const std::string key = InstallationKey(folder.Path(), &made);
  EXPECT_THAT(key, SizeIs(64));
  EXPECT_TRUE(made) << "the server knows no installation by a first key";
  // Reset before the call, so that a true afterwards can only come from that call.
  made = false;
  EXPECT_EQ(InstallationKey(folder.Path(), &made), key);
  EXPECT_NE(InstallationKey(other.Path()), key);
  EXPECT_EQ(status(folder / "installation.key").permissions(), perms::owner_read | perms::owner_write);
  EXPECT_FALSE(made) << "a kept key is the one the server knows";

  // A damaged key is kept aside, and its account is lost to this installation.
  for (const std::string& damaged : {key + "\r\nX-Header: smuggled", key.substr(0, 32), std::string()}) {
    ASSERT_TRUE(ReplaceFile(folder / "installation.key", damaged));
    made = false;
    EXPECT_THAT(InstallationKey(folder.Path(), &made), AllOf(SizeIs(64), Ne(key)));
    EXPECT_TRUE(made);
  }
  // The three damaged keys were set aside in turn as ".unreadable", "-2" and "-3". The half key is
  // therefore at "-2", and the next damaged one further down lands at "-4".
  EXPECT_EQ(ReadFile(folder / "installation.key.unreadable-2"), key.substr(0, 32));
  EXPECT_FALSE(log.Contains(key));

  // A key that can't be kept is no key, and makes nothing; a missing one is made once there is room.
  made = false;
  EXPECT_EQ(InstallationKey(folder / "missing", &made), "");
  ASSERT_TRUE(ReplaceFile(folder / "installation.key", "damaged"));
  {
    // With no room for a new key, the damaged file is still moved aside. The next call then finds
    // no key at all and makes one.
    const driver::FullDisk full;
    EXPECT_EQ(InstallationKey(folder.Path(), &made), "");
  }
  EXPECT_FALSE(made);
  EXPECT_FALSE(exists(folder / "installation.key"));
  EXPECT_EQ(ReadFile(folder / "installation.key.unreadable-4"), "damaged");
  EXPECT_THAT(InstallationKey(folder.Path(), &made), SizeIs(64));
  EXPECT_TRUE(made) << "the key that was set aside is missing now";
}

TEST(SocketIoClientTest, ConnectsWhenTheServerComesAndAgainAfterItsRestart) {
  driver::ServerProcess server;
  EXPECT_EQ(server.Stop(), 0);
  // Built while the server is down: this must neither fail nor block, and the client has to keep
  // trying until the server comes.
  TestClient client(server.Url(), "key");
  client.Emit("SetNickname", {{"nickname", "Dropped"}});
  EXPECT_FALSE(client.Connected());

  server.Start();
  const std::string id = client.Register("Ann");
  EXPECT_EQ(server.Stop(), 0);
  EXPECT_TRUE(Eventually([&] { return !client.Connected(); }));
  server.Start();
  // The same id shows that the restarted server still knows the player by the key.
  EXPECT_EQ(client.Register("Ann"), id);
}

TEST(SocketIoClientTest, PingsAndGivesUpOnASilentServer) {
  driver::ServerProcess server({"--idle-timeout", "1"});
  TestClient client(server.Url(), "key");
  client.Await("pong");
  // A stopped process keeps its sockets open, so no close reaches the client; the missing answers
  // are the one sign that the server is gone.
  server.Process().Signal(SIGSTOP);
  EXPECT_TRUE(Eventually([&] { return !client.Connected(); }));
  server.Process().Signal(SIGCONT);
  EXPECT_TRUE(Eventually([&] { return client.Connected(); }));
}

TEST(SocketIoClientTest, WhatIsEmittedJustBeforeTheEndStillLeaves) {
  const driver::ServerProcess server;
  TestClient bob(server.Url(), "bob");
  const std::string id = bob.Register("Bob");
  {
    TestClient ann(server.Url(), "ann");
    // Register runs first, as an argument. The client is destroyed right after Emit, so its end
    // has to wait until the message has left.
    ann.Emit("AddFriend", {{"player", ann.Register("Ann")}, {"friend", id}});
  }
  EXPECT_TRUE(Eventually([&] {
    // Bob asks again and again, because Ann's request may reach the server after his first
    // question.
    return bob.Ask("GetFriendsRequest", {{"player", id}}, "FriendsRequest")["rows"].size() == 1;
  }));
}

TEST(SocketIoClientTest, EndsAtAnyStageOfConnecting) {
  driver::ServerProcess server;
  // The clients live from 0 to 99 * 40 = 3960 microseconds, so their ends fall at different points
  // of connecting. From the 80th on the server is frozen, and an end that waited for the timeout
  // would take an hour.
  for (int i = 0; i < 100; ++i) {
    if (i == 80) server.Process().Signal(SIGSTOP);
    const SocketIoClient client({.url = server.Url(), .key = "key", .connectTimeout = std::chrono::hours(1)});
    std::this_thread::sleep_for(std::chrono::microseconds(40 * i));
  }
}

TEST(PushConnectionTest, GivesATokenAndDeliversWhatIsSentToIt) {
  EXPECT_EQ(PushConnection({.key = "key"}).CheckDependencies(), PushConnection::Status::Unavailable);

  const driver::ServerProcess server;
  PushConnection push({.url = server.Url(), .key = "bob"});
  EXPECT_EQ(push.CheckDependencies(), PushConnection::Status::Available);
  std::string token;
  PushMessage message;
  push.tokenReceived = [&](const std::string& received) { token = received; };
  push.messageReceived = [&](const PushMessage& received) { message = received; };
  // Poll has to be called for the handlers to run. They write to plain locals without a lock,
  // which relies on their running on this thread.
  ASSERT_TRUE(Eventually([&] { return push.Poll(), !token.empty(); }));

  TestClient ann(server.Url(), "ann");
  ann.Register("Ann");
  ann.Emit("SendNotification", {{"token", token}, {"msg", "Come and play"}, {"title", "Invitation"}});
  ASSERT_TRUE(Eventually([&] { return push.Poll(), message.notification.has_value(); }));
  EXPECT_THAT(*message.notification, FieldsAre("Invitation", "Come and play"));
}

}  // namespace
}  // namespace platform
