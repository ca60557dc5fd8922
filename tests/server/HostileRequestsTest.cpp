/*
 * Sends the service requests under false names, with SQL in them and with members of the wrong
 * shape, and checks that none changes what two friends can see. Requests supplies one valid
 * example of each, which the tests then bend. VictimsView is taken before and after, and the two
 * must be equal. A last test tries single texts against the forms directly.
 */
#include "server/ServiceFixture.h"

namespace server {
namespace {

using namespace testing;

/// Ann and Bob are friends, in a match and in a room. Cyd means harm.
class HostileRequestsTest : public ServiceFixture {
 protected:
  void SetUp() override {
    // Two opposite requests make the friendship. The events of all this are dropped at the end, so
    // that the first view starts clean.
    Tell(ann, "AddFriend", {{"friend", bob.id}, {"player", ann.id}});
    Tell(bob, "AddFriend", {{"friend", ann.id}, {"player", bob.id}});
    Tell(ann, "CreateMatch", Requests(ann.id)["CreateMatch"]);
    Tell(ann, "CreateInvitation", Requests(ann.id)["CreateInvitation"]);
    ForgetEvents();
  }

  /// Every request, well-formed, in the name of `me`.
  Json Requests(const std::string& me) {
    const Json inRoom = {{"id", me}, {"nombre", "N"}, {"room", ann.id}};
    // The keys are the request names, and the tests go through all of them, so a request added
    // here is covered at once. The first test's count has to grow with it.
    return {
        {"SetNickname", {{"nickname", "N"}}},
        {"CheckPlayer", {{"friend", me}, {"player", "p"}}},
        {"Load", {{"friend", me}, {"player", "p"}}},
        {"CreateRoom", {{"id", me}, {"nombre", "N"}}},
        {"GetNames", {{"player", me}}},
        {"SendPlayerData",
         {{"id", me}, {"nombre", "N"}, {"color", "1"}, {"ready", "True"}, {"room", ann.id}}},
        {"JoinRoom", inRoom},
        {"RefuseRoom", inRoom},
        {"AddFriend", {{"friend", bob.id}, {"player", me}}},
        {"DeleteFriend", {{"friend", bob.id}, {"player", me}}},
        {"GetFriends", {{"player", me}}},
        {"GetFriendsRequest", {{"player", me}}},
        {"GetFriendsPending", {{"player", me}}},
        {"GetInvitations", {{"id", me}}},
        {"CreateInvitation", {{"id", me}, {"ids", bob.id}, {"bots", "0"}, {"world", "w"}}},
        {"DeleteInvitation", {{"id", me}}},
        {"DeleteInvitationGame", {{"id", ann.id}, {"friend", me}}},
        {"PlayerLeft", {{"id", me}, {"room", ann.id}}},
        {"CreateMatch",
         {{"data", "d"}, {"turno", me}, {"version", "-1"}, {"fecha", "f"}, {"owner", me}, {"ids", me}}},
        {"SendMatchId", {{"id", me}, {"matchId", "1"}, {"room", ann.id}}},
        {"CreateUserInMatch", {{"id", me}, {"match_id", "1"}, {"inGameId", me}}},
        {"UpdateMatch", {{"data", "x"}, {"turno", me}, {"version", "7"}, {"fecha", "f"}, {"id", "1"}}},
        {"GetMatch", {{"id", "1"}, {"version", "0"}}},
        {"CheckBots", {{"id", "1"}}},
        {"GetAllMatches", {{"id", me}}},
        {"SetToken", {{"id", me}, {"token", "t"}, {"platform", "p"}}},
        {"GetToken", {{"id", bob.id}}},
        {"SendNotification", {{"token", "t"}, {"msg", "m"}, {"title", "t"}}},
        {"RemoveAccount", {{"friend", me}, {"player", ""}}},
    };
  }

  /// All that Ann and Bob have heard and can ask for.
  Json VictimsView() {
    for (Device* victim : {&ann, &bob}) {
      // The match asked for is always "1", the one made in SetUp.
      for (const char* request : {"GetFriends", "GetInvitations", "GetAllMatches", "GetMatch", "GetToken"}) {
        Tell(*victim, request, Requests(victim->id)[request]);
      }
    }
    // Taking the events empties them for the next view. Anything an attacker's request pushed to
    // Ann or Bob in between would be in it as well and make the views differ.
    return {std::exchange(ann.events, {}), std::exchange(bob.events, {})};
  }
};

TEST_F(HostileRequestsTest, NothingCanBeDoneOrLearntInAnothersName) {
  const Json before = VictimsView();
  const Json requests = Requests(ann.id);
  // A request left out by mistake would otherwise go untested without a sign.
  ASSERT_EQ(requests.size(), 29u);
  // Cyd has an account of her own and the other device has none. Both must fail, whether the key
  // belongs to someone else or to nobody.
  for (Device* attacker : {&cyd, &Connect("no account")}) {
    for (const auto& [name, payload] : requests.items()) {
      // These speak for the key, whatever name they carry.
      if (name == "SetNickname" || name == "CheckPlayer" || name == "GetToken" || name == "SendNotification")
        continue;
      EXPECT_FALSE(Tell(*attacker, name, payload)) << name;
    }
    // This one speaks for the attacker's own key, so it isn't refused. What matters is that Ann's
    // id appears in nothing the attacker has been sent.
    Tell(*attacker, "CheckPlayer", requests["CheckPlayer"]);
    EXPECT_THAT(Json(attacker->events).dump(), Not(HasSubstr(ann.id)));
  }
  EXPECT_EQ(VictimsView(), before);
}

TEST_F(HostileRequestsTest, SqlIsOnlyText) {
  const Json before = VictimsView();
  // The requests are in Cyd's own name, so it isn't the false name that stops them.
  const Json requests = Requests(cyd.id);
  for (const auto& [name, payload] : requests.items()) {
    for (const auto& [member, value] : payload.items()) {
      for (const char* sql : {"'; DROP TABLE players; --", "' OR '1'='1", "1 OR 1=1", "%"}) {
        // A fresh copy each time keeps every other member valid, so the text gets as far as its
        // member lets it.
        Json poisoned = payload;
        poisoned[member] = sql;
        Tell(cyd, name, poisoned);
      }
    }
  }
  // A poisoned CreateInvitation may well be accepted with the SQL as plain text, and Bob is then
  // invited by right. Withdrawing it leaves only real damage to show in the view.
  Tell(cyd, "DeleteInvitation", requests["DeleteInvitation"]);
  EXPECT_EQ(VictimsView(), before);
  EXPECT_FALSE(log.Contains("Failed"));
}

TEST_F(HostileRequestsTest, EveryMemberIsCheckedBeforeAnythingHappens) {
  const Json before = VictimsView();
  // Ann asks in her own name, so only the bent member can be the reason for a refusal.
  const Json requests = Requests(ann.id);
  // The last misfit is a string of digits, right in type and wrong only in its length.
  const Json misfits = {nullptr, 7, true, Json::array({"1"}), Json::object(), std::string(70'000, '1')};
  for (const auto& [name, payload] : requests.items()) {
    for (const auto& [member, value] : payload.items()) {
      Json broken = payload;
      for (const Json& misfit : misfits) {
        // Each misfit overwrites the one before in the same member, and the others stay valid.
        broken[member] = misfit;
        EXPECT_FALSE(Tell(ann, name, broken)) << name << " " << member;
      }
      broken.erase(member);
      EXPECT_FALSE(Tell(ann, name, broken)) << name << " without " << member;
    }
    // Here the whole payload is replaced, not one of its members.
    for (const Json& misfit : misfits) EXPECT_FALSE(Tell(ann, name, misfit)) << name;
  }
  EXPECT_EQ(VictimsView(), before);
  EXPECT_FALSE(log.Contains("Failed"));
  // A request turned down for an unknown name would prove nothing about its members.
  EXPECT_FALSE(log.Contains("unknown"));
}

TEST(FormTest, TurnsDownNearMisses) {
  // Each text fails by one detail: 2147483648 is one more than a 32-bit integer holds, "A;" ends
  // in an empty id and "A;B;A" repeats one. The text with the zero byte is given its length of 3,
  // or it would end after the A and be a plain "A".
  const std::pair<Form, std::string> cases[] = {
      {Form::Integer, ""},
      {Form::Integer, "1x"},
      {Form::Integer, "2147483648"},
      {Form::Flag, "maybe"},
      {Form::Nickname, ""},
      {Form::Nickname, "two\nlines"},
      {Form::Ids, ""},
      {Form::Ids, "A;"},
      {Form::Ids, "A;B;A"},
      {Form::Id, std::string("A\0B", 3)},
      {Form::Record, ""},
  };
  for (const auto& [form, text] : cases) EXPECT_FALSE(HasForm(text, form)) << text;
}

}  // namespace
}  // namespace server
