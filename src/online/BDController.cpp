/*
 * Runs the game's GET requests to the web scripts one at a time. The operations other than
 * ReadMatch hand Ask a function that builds a Request; Run waits in TakeTurn, calls that function,
 * lets Send fetch the answer and pass it to the handler, and finishes in EndTurn. ReadMatch has
 * its own routine, which makes up to two requests within one turn. The shared init flag is the
 * turn: false while a routine holds it, and true again before a follow-up runs.
 */
#include "online/BDController.h"

#include <fmt/chrono.h>

#include "match/MainController.h"
#include "online/MultiplayerController.h"
#include "online/WebAnswers.h"
#include "platform/Device.h"
#include "platform/net/HttpGet.h"

namespace commonwood {
namespace {

constexpr const char* kDefaultHost = "http://127.0.0.1";
constexpr const char* kDefaultKey = "hvLanternQx";

// A device that is neither Android nor iOS reports itself as Desktop.
constexpr const char* kPlatform = platform::kDevice == platform::Device::Android ? "Android"
                                  : platform::kDevice == platform::Device::IOS   ? "iOS"
                                                                                 : "Desktop";

struct Parameter {
  std::string key, value;
  bool quoted = false;

  /// The service pastes a quoted value into its SQL as it stands.
  bool BreaksOut() const { return quoted && value.find_first_of("'\\") != value.npos; }
};
using Query = std::vector<Parameter>;

Parameter Quoted(std::string key, std::string value) { return {std::move(key), std::move(value), true}; }
Parameter Number(std::string key, int value) { return {std::move(key), std::to_string(value)}; }
// The time is UTC and is read when this is called; inside a compose function that is when the
// request's turn comes, not when the operation was called.
Parameter Now() { return {"Fecha", fmt::format("{:%Y-%m-%d %H:%M:%S}", fmt::gmtime(std::time(nullptr)))}; }

// Match_id 7 and version 3 become ?Match_id=7&version=3, and an empty query adds nothing. The
// single quotes around a quoted value go through the encoder with it, while keys are pasted as
// they are.
std::string Encoded(const Query& query) {
  std::string text;
  for (const auto& [key, value, quoted] : query) {
    text += (text.empty() ? "?" : "&") + key + '=' +
            platform::PercentEncoded(quoted ? '\'' + value + '\'' : value);
  }
  return text;
}

}  // namespace

// Some callers fill this by position, so script, query and handle must stay the first three
// fields, in this order. The designated initializers rely on the declaration order too.
struct BDController::Request {
  std::string script;  ///< With its base address.
  Query query;
  std::function<void(const std::string&)> handle;
  bool logsAddress = false;
  bool counted = false;
  Action afterwards;
  std::size_t received = 0;
};

void BDController::Awake() {
  const std::string host = App().settings.Get("WebDatabaseHost", kDefaultHost);
  // The pairs hold pointers so that the loop writes to the members themselves. An empty ReadUrl
  // becomes the host followed by /BD/TEST/Read/; the closing slash matters because script names
  // are appended directly.
  for (const auto& [url, folder] : {std::pair{&ReadUrl, "Read"},
                                    {&CheckUrl, "Check"},
                                    {&CreateUrl, "Create"},
                                    {&UpdateUrl, "Update"},
                                    {&DeleteUrl, "Delete"}}) {
    if (url->empty()) *url = fmt::format("{}/BD/TEST/{}/", host, folder);
  }
  if (secretKey.empty()) secretKey = App().settings.Get("WebDatabaseKey", kDefaultKey);
}

// `compose` may run many frames after the caller has returned, so it must capture its arguments by
// value, as the lambdas below do.
void BDController::Ask(std::function<Request()> compose) { StartRoutine(Run(std::move(compose))); }

Routine BDController::Run(std::function<Request()> compose) {
  co_await TakeTurn();
  Request request = compose();
  co_await Send(request);
  EndTurn(request);
}

Routine BDController::TakeTurn() {
  while (!init) co_await NextFrame();
  // Nothing is awaited between seeing init true and clearing it, so of several waiting routines
  // just one gets the turn and the others keep waiting.
  init = false;
  error = true;
}

Routine BDController::Send(Request& request) {
  // Returning here leaves Send alone: the calling routine still reaches EndTurn, so a refused
  // request doesn't hold up the queue. A quoted id such as a'b ends here.
  if (std::ranges::any_of(request.query, &Parameter::BreaksOut)) {
    co_return LogError("Refused a request to {}: a value holds a quote or a backslash", request.script);
  }
  const std::string address = request.script + Encoded(request.query);
  if (request.logsAddress) Log("{}", address);

  platform::HttpGet get(address);
  co_await Until([&get] { return get.IsDone(); });
  const platform::HttpGet::Answer answer = get.Take();
  // Recorded before the error check, so text that came with a failed answer still adds to Bytes
  // when the request is counted.
  request.received = answer.text.size();
  if (!answer.error.empty()) co_return LogError("{}", answer.error);
  Log("{}", answer.text);
  if (request.handle) request.handle(answer.text);
}

// The turn is given back before the follow-up is called, so a request queued by it can find init
// true and needn't wait for another frame.
void BDController::EndTurn(const Request& last) {
  if (last.counted) LogWarning("BytesTotal: {}", Bytes += last.received);
  init = true;
  if (last.afterwards) last.afterwards();
}

// Players and friends.

void BDController::SendUser(const std::string& id) {
  // The follow-up queues ReadFriendId, so the lookup goes out after the creation request has
  // ended, even if that one failed.
  Ask([=, this] {
    return Request{.script = CreateUrl + Users,
                   .query = {{"public_id", id}, {"dispositivo", kPlatform}},
                   .counted = true,
                   .afterwards = [=, this] { ReadFriendId(id); }};
  });
}

void BDController::SendNickname(const std::string& id, const std::string& nickname) {
  Ask([=, this] {
    return Request{.script = UpdateUrl + Users,
                   .query = {{"public_id", id}, {"nickname", nickname}, {"dispositivo", kPlatform}},
                   .counted = true};
  });
}

void BDController::ReadFriendId(const std::string& id) {
  Ask([=, this] {
    return Request{.script = ReadUrl + Users,
                   .query = {Quoted("public_id", id), Quoted("dispositivo", kPlatform)},
                   .handle = web::TakeFriendId,
                   .logsAddress = true};
  });
}

void BDController::ReadFriends() {
  Ask([this] { return Request{ReadUrl + Friends, {Quoted("player", Hub().friendId)}, web::TakeFriends}; });
}

void BDController::ReadFriendsRequest() {
  // The script is the one ReadFriends uses; the key alone tells the two apart, id here and player
  // there.
  Ask([this] { return Request{ReadUrl + Friends, {Quoted("id", Hub().friendId)}, web::TakeFriendRequests}; });
}

void BDController::RemoveFriend(const std::string& id) {
  // The roles are the reverse of those in AddFriend: the other player goes as player and this one
  // as friend.
  Ask([=, this] {
    return Request{.script = DeleteUrl + Friends,
                   .query = {{"friend", Hub().friendId}, {"player", id}},
                   .counted = true};
  });
}

void BDController::AddFriend(const std::string& id) {
  Ask([=, this] {
    return Request{.script = CreateUrl + Friends,
                   .query = {{"player", Hub().friendId}, {"friend", id}},
                   .logsAddress = true,
                   .counted = true};
  });
}

// Invitations.

void BDController::ReadInvitations() {
  Ask([this] {
    return Request{ReadUrl + UsersInvitations, {Quoted("friend", Hub().friendId)}, web::LogInvitations};
  });
}

void BDController::ReadInvitationGame(int id) {
  Ask([=, this] {
    return Request{ReadUrl + Invitations, {Number("private_id", id)}, web::LogInvitationGames};
  });
}

void BDController::RemoveInvitationGame(int private_id) {
  Ask([=, this] {
    return Request{
        .script = DeleteUrl + Invitations, .query = {Number("private_id", private_id)}, .counted = true};
  });
}

// Works on UsersInvitations, by friend and invitation id, while the overload with one argument
// works on Invitations by private_id.
void BDController::RemoveInvitationGame(const std::string& friend_, int invitation) {
  Ask([=, this] {
    return Request{.script = DeleteUrl + UsersInvitations,
                   .query = {Quoted("friend", friend_), Number("invitationId", invitation)},
                   .counted = true};
  });
}

// Matches.

void BDController::CheckBots(int matchId) {
  Ask([=, this] {
    return Request{ReadUrl + UsersInMatch, {Number("Match_id", matchId)}, web::TakeParticipants};
  });
}

void BDController::SendUserInMatch(const std::string& id, int match, int /*gameId*/) {
  Ask([=, this] {
    // InGameID is sent empty when the hub has no transport.
    const Query query{{"user_id", id},
                      {"dispositivo", kPlatform},
                      Number("Match_id", match),
                      {"InGameID", Hub().multiplayer ? Hub().multiplayer->GetLocalID() : ""}};
    Log("Creando user in match");
    Log("{}", Encoded(query));
    return Request{.script = CreateUrl + UsersInMatch, .query = query, .logsAddress = true, .counted = true};
  });
}

void BDController::SendNewMatch(const std::string& data, const std::string& turno, int version) {
  Ask([=, this] {
    LogError("CReando");
    return Request{.script = CreateUrl + MatchGame,
                   .query = {{"Data", data},
                             {"turno", turno},
                             Number("version", version),
                             Now(),
                             {"Owner", web::SignedInId()}},
                   .handle = web::TakeMatchId,
                   .counted = true};
  });
}

void BDController::ReadAllMatches(const std::string& id) {
  Ask([=, this] {
    return Request{.script = ReadUrl + UsersInMatch,
                   .query = {Quoted("user_id", id), Quoted("dispositivo", kPlatform)},
                   .handle = web::LogMatches,
                   .logsAddress = true};
  });
}

void BDController::ReadMatch(int private_id) { StartRoutine(RunReadMatch(private_id)); }

// Asks for the stored version first and fetches the record just when that is newer: with the hub
// at 5, a stored 7 leads to a second request and a stored 5 doesn't. Both share one turn, so no
// other queued request runs between them.
Routine BDController::RunReadMatch(int private_id) {
  co_await TakeTurn();
  // The handler may hold a reference to this because it lives in the routine's frame, which
  // outlasts both sends.
  std::optional<int> stored;
  Request request{.script = CheckUrl + MatchGame,
                  .query = {Number("private_id", private_id)},
                  .handle = [&stored](const std::string& answer) { stored = web::SoleNumber(answer); },
                  .counted = true};
  co_await Send(request);
  // A failed check leaves `stored` empty, so error stays true and the condition below never reads
  // the missing number.
  error = !stored;
  if (!error && Hub().version < *stored) {
    // private_id fits both scripts, so the query is kept, but the handler must change: the first
    // one would try to read the record as a number.
    request.script = ReadUrl + MatchGame;
    request.handle = web::TakeMatch;
    co_await Send(request);
  }
  EndTurn(request);
}

void BDController::SendMatch(const std::string& data, const std::string& turno, int version, int private_id) {
  Ask([=, this] {
    return Request{.script = UpdateUrl + MatchGame,
                   .query = {{"Data", data},
                             {"turno", turno},
                             Number("version", version),
                             Number("private_id", private_id),
                             Now()},
                   .counted = true};
  });
}

void BDController::RemoveMatch(int private_id) {
  Ask([=, this] {
    return Request{
        .script = DeleteUrl + MatchGame, .query = {Number("private_id", private_id)}, .counted = true};
  });
}

}  // namespace commonwood
