/*
 * Tests how the service ties devices, accounts, platform accounts, friends and push tokens
 * together. A device is known by the key it connects with and an account by its id, and most tests
 * turn on which id a key may speak for. They send requests as devices, read the answers from the
 * events that come back, and treat a false result as a request turned down. Ann, Bob and Cyd come
 * from the fixture.
 */
#include <SQLiteCpp/SQLiteCpp.h>

#include "platform/Files.h"
#include "server/ServiceFixture.h"

namespace server {
namespace {

using namespace testing;

class AccountsTest : public ServiceFixture {
 protected:
  // The device names itself as the friend, so its own id can be among the answers beside that of
  // the stored account.
  std::vector<std::string> Check(Device& device, const std::string& account) {
    return Column(
        Ask(device, "CheckPlayer", {{"friend", device.id}, {"player", account}}, "PlayerChecked")["rows"],
        "friend_id");
  }
  void SignIn(Device& device, const std::string& account) {
    // The platform account travels with the push token, whose value doesn't matter here.
    Tell(device, "SetToken", {{"id", device.id}, {"token", "t"}, {"platform", account}});
  }
  Json List(Device& device, const std::string& list) {
    // The list's name serves twice: "Friends" is asked for with GetFriends and answered as
    // Friends.
    return Ask(device, "Get" + list, {{"player", device.id}}, list)["rows"];
  }
  bool Add(Device& device, const std::string& id) {
    return Tell(device, "AddFriend", {{"friend", id}, {"player", device.id}});
  }
};

TEST_F(AccountsTest, AKeyKeepsItsIdThroughALostSaveFileAndARestart) {
  // The digits 0, 1 and 2 never occur in an id.
  EXPECT_THAT(ann.id, MatchesRegex("[A-Z3-9]{9}"));
  EXPECT_NE(ann.id, bob.id);
  // The old service is destroyed and a new one opens the same database, so only what was stored
  // can bring Ann's id back.
  service.emplace(folder / "test.db", kAbandonAfter);
  EXPECT_EQ(Ask(Connect("Ann"), "SetNickname", {{"nickname", "Anna"}}, "FriendId")["id"], ann.id);
}

TEST_F(AccountsTest, ADeviceThatLostItsKeyIsLedToANewId) {
  Device& stranger = Connect("a new key");
  EXPECT_FALSE(Tell(stranger, "GetFriends", {{"player", ann.id}}));
  EXPECT_FALSE(Tell(stranger, "GetFriendsPending", {{"player", ann.id}}));
  // The empty id tells the device that its key has no account. Taking a nickname then makes a new
  // one, and Ann's name doesn't lead to Ann's id.
  EXPECT_EQ(stranger.Take("FriendId")["id"], "");
  stranger.Take("Connected");
  EXPECT_NE(Ask(stranger, "SetNickname", {{"nickname", "Ann"}}, "FriendId")["id"], ann.id);
}

TEST_F(AccountsTest, NoneAndTheEmptyTextAreNoPlatformAccounts) {
  for (const char* account : {"none", ""}) {
    // Ann stores the same text that the others then ask about. If it counted as an account, both
    // of them would be led to her.
    SignIn(ann, account);
    EXPECT_THAT(Check(Connect("new"), account), IsEmpty());
    EXPECT_THAT(Check(bob, account), ElementsAre(bob.id));
  }
}

TEST_F(AccountsTest, ANewDeviceTakesOverTheStoredAccount) {
  SignIn(ann, "account-1");
  Device& tablet = Connect("tablet");
  EXPECT_THAT(Check(tablet, "account-1"), ElementsAre(ann.id));
  // A device adopts the id it was given. Nothing but the check was sent before, so the check
  // itself must have let the tablet's key speak for Ann.
  tablet.id = ann.id;
  EXPECT_TRUE(Add(tablet, bob.id));
}

TEST_F(AccountsTest, KeepingTheStoredAccountGivesItsIdAndThenItsMatches) {
  SignIn(ann, "account-1");
  Tell(ann, "CreateMatch",
       {{"data", "record"},
        {"turno", ann.id},
        {"version", "-1"},
        {"fecha", ""},
        {"owner", ann.id},
        {"ids", ann.id}});
  SignIn(bob, "account-1");
  // Both accounts now carry the same platform account, and the stored one is listed before the
  // device's own.
  EXPECT_THAT(Check(bob, "account-1"), ElementsAre(ann.id, bob.id));

  // With an empty player only Bob's own account goes. His key is then free to be led to Ann's by
  // Load, which sends the id first and the matches after it.
  Tell(bob, "RemoveAccount", {{"friend", bob.id}, {"player", ""}});
  EXPECT_EQ(Ask(bob, "Load", {{"friend", ""}, {"player", "account-1"}}, "FriendId")["id"], ann.id);
  EXPECT_THAT(Column(bob.Take("Loaded")["rows"][0]["rows"], "Data"), ElementsAre("record"));
  EXPECT_FALSE(Add(cyd, bob.id));
}

TEST_F(AccountsTest, KeepingThisDevicesAccountRemovesTheStoredOne) {
  SignIn(ann, "account-1");
  Add(ann, cyd.id);
  // Naming the platform account removes the other account that holds it, here Ann's. Her request
  // to Cyd disappears with her, and her key can't add friends any more.
  Tell(bob, "RemoveAccount", {{"friend", bob.id}, {"player", "account-1"}});
  EXPECT_THAT(Check(Connect("new"), "account-1"), ElementsAre(bob.id));
  EXPECT_THAT(List(cyd, "FriendsRequest"), IsEmpty());
  EXPECT_FALSE(Add(ann, cyd.id));
}

TEST_F(AccountsTest, NeitherKeysNorPlatformAccountsAreStoredOrLogged) {
  Device& device = Connect("secret-key");
  device.id = Ask(device, "SetNickname", {{"nickname", "Dee"}}, "FriendId")["id"];
  SignIn(device, "secret-account");
  // The service is closed first so that the database is finished before its file is read. Finding
  // "Dee" proves that the device's row really is in that file.
  service.reset();
  EXPECT_THAT(platform::ReadFile(folder / "test.db").value(),
              AllOf(HasSubstr("Dee"), Not(HasSubstr("secret-"))));
  EXPECT_FALSE(log.Contains("secret-"));
}

TEST_F(AccountsTest, NamesAreOtherPlayersAndThenMadeUpOnes) {
  Player("Hazel");
  const auto names = Column(Ask(ann, "GetNames", {{"player", ann.id}}, "Names")["rows"], "nickname");
  // Hazel is a real player here, and the name may appear once only, even if it is among the
  // made-up ones.
  EXPECT_THAT(names, AllOf(IsSupersetOf({"Bob", "Cyd"}), Not(Contains("Ann")), Contains("Hazel").Times(1)));
  // Only three other players exist, so the rest must be made up.
  EXPECT_GT(names.size(), 10u);
}

TEST_F(AccountsTest, NamesCostTheSameHoweverManyPlayersShareOne) {
  // A second connection fills the database with 100,000 players, far faster than as many requests
  // could.
  SQLite::Database many((folder / "test.db").string(), SQLite::OPEN_READWRITE);
  many.exec(R"(WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 100000)
               INSERT INTO players (id, nickname) SELECT 'MANY' || i, 'Name ' || i FROM n)");
  service->CountStorageSteps();
  // Each from its own random place.
  const auto cost = [&] {
    // The difference between two readings is what these twenty requests cost. Work is counted in
    // steps rather than time, so a slow machine can't fail the test.
    const int64_t before = service->StorageSteps();
    for (int i = 0; i < 20; ++i) {
      EXPECT_TRUE(service->Serve(ann, Json::array({"GetNames", {{"player", ann.id}}}).dump(), now));
      service->Commit();
      const auto names = Column(ann.Take("Names")["rows"], "nickname");
      EXPECT_THAT(names, AllOf(SizeIs(18), Not(Contains("Ann"))));
    }
    return service->StorageSteps() - before;
  };
  const int64_t apart = cost();
  many.exec("UPDATE players SET nickname = 'Same' WHERE id LIKE 'MANY%'");
  // When all names are the same, a search for 18 different ones could go through the whole table.
  // The bound of twice the first cost forbids that.
  EXPECT_LT(cost(), 2 * apart) << "made-up names fill the rest";
}

// Throwaway accounts can ask anyone, as many as they like.
TEST_F(AccountsTest, AFriendsRequestIsSeenAfterAnyNumberOfOthers) {
  // With Cyd's there are 211 requests and the list stops at 200. Cyd's comes last, so the newest
  // must not be the ones dropped.
  for (int i = 0; i < 210; ++i) Add(Player(fmt::format("Stranger {}", i)), bob.id);
  Add(cyd, bob.id);
  const auto asking = Column(List(bob, "FriendsRequest"), "Player");
  EXPECT_THAT(asking, Contains(cyd.id));
  EXPECT_THAT(asking, SizeIs(200));
}

TEST_F(AccountsTest, TwoOppositeRequestsMakeAFriendshipThatEitherCanEnd) {
  // The id is sent with a space in front and in small letters, as someone might type it. The
  // second request, with the exact id, must find the same player and not make a second row.
  std::string typed = " " + bob.id;
  std::ranges::transform(typed, typed.begin(), [](unsigned char c) { return std::tolower(c); });
  Add(ann, typed);
  Add(ann, bob.id);
  const Json justBob = Json::array({{{"Friend", bob.id}, {"nickname", "Bob"}}});
  EXPECT_EQ(List(ann, "FriendsPending"), justBob);
  EXPECT_EQ(List(bob, "FriendsRequest"), Json::array({{{"Player", ann.id}, {"nickname", "Ann"}}}));
  EXPECT_EQ(List(ann, "Friends"), Json::array());

  // Bob's own request to Ann is the acceptance. It moves the pair from the waiting lists to the
  // friends of both.
  Add(bob, ann.id);
  EXPECT_EQ(List(ann, "Friends"), justBob);
  EXPECT_THAT(Column(List(bob, "Friends"), "Friend"), ElementsAre(ann.id));
  EXPECT_THAT(List(ann, "FriendsPending"), IsEmpty());
  EXPECT_THAT(List(bob, "FriendsRequest"), IsEmpty());

  // Bob ends what Ann began, and nothing may be left on any of her lists, not even a pending
  // request.
  Tell(bob, "DeleteFriend", {{"friend", ann.id}, {"player", bob.id}});
  for (const char* list : {"Friends", "FriendsPending", "FriendsRequest"})
    EXPECT_THAT(List(ann, list), IsEmpty());
  EXPECT_FALSE(Add(ann, ann.id));
}

TEST_F(AccountsTest, APushMessageReachesOnlyTheInstallationThatItsTokenBelongsTo) {
  Device& bobsPush = Connect("Bob", true);
  const std::string token = bobsPush.Take("PushToken")["token"];
  Tell(bob, "SetToken", {{"id", bob.id}, {"token", token}, {"platform", "none"}});
  EXPECT_EQ(Ask(ann, "GetToken", {{"id", bob.id}}, "Token")["id"], token);
  // An unknown id also gets a token, so the answer doesn't tell whether a player exists.
  EXPECT_NE(Ask(ann, "GetToken", {{"id", "NOBODY"}}, "Token")["id"], "");

  // Cyd registers Bob's token as her own, which must not turn his messages towards her.
  Tell(cyd, "SetToken", {{"id", cyd.id}, {"token", token}, {"platform", "none"}});
  // The last of these connects with the token itself as its key. All must be connected before the
  // events are cleared, so that only the message counts.
  Device* const eavesdroppers[] = {&cyd, &Connect("Cyd", true), &Connect(token, true)};
  ForgetEvents();
  Tell(ann, "SendNotification", {{"token", token}, {"msg", "Hello"}, {"title", "Friend Request"}});
  EXPECT_EQ(bobsPush.Take("PushMessage"), Json({{"title", "Friend Request"}, {"body", "Hello"}}));
  for (const Device* other : eavesdroppers) EXPECT_THAT(other->events, IsEmpty());
}

}  // namespace
}  // namespace server
