/*
 * Builds the table that ties an event's name to who may ask for it, the method that serves it, and
 * the form of each payload member. The table checks nothing itself; it states what the handlers
 * count on. They read members through Text, Integer and Ids, so a member that a handler starts to
 * read needs an entry here, in a form that suits the way it is read. A member's name doesn't tell
 * whose id it holds: "friend" is another player in AddFriend, but the caller in Load and
 * DeleteInvitationGame.
 */
#include "server/Rules.h"

#include "server/Accounts.h"
#include "server/Friends.h"
#include "server/Matches.h"
#include "server/Rooms.h"

namespace server {

// The rules keep pointers to the four objects, which therefore have to outlive the map and every
// copy of a rule. Event names must be unique: a map built from a list keeps one entry for each key
// and drops a repeated one without an error. The enumerators of both enums are used bare below, so
// a name that appeared in both would no longer compile.
std::map<std::string, Rule> MakeRules(Accounts& accounts, Friends& friends, Rooms& rooms, Matches& matches) {
  using enum Form;
  using enum Rule::Access;
  // Binds the object's address in front of the request, so that calling to(rooms,
  // &Rooms::JoinRoom) with a request runs rooms.JoinRoom(request). The keeper is taken by
  // reference for a reason: by value, the pointer would lead to a copy that is gone once the
  // lambda returns.
  const auto to = [](auto& keeper, auto operation) { return std::bind_front(operation, &keeper); };

  // clang-format off
  return {
    {"SetNickname",          {Anyone,  to(accounts, &Accounts::SetNickname),      {{"nickname", Nickname}}}},
    // The login waits for this answer whatever id it has saved, so the key alone says who is asking.
    {"CheckPlayer",          {Anyone,  to(accounts, &Accounts::CheckPlayer),      {{"friend", Line}, {"player", Line}}}},
    {"Load",                 {Anyone,  to(accounts, &Accounts::Load),             {{"friend", Self}, {"player", Line}}}},
    {"RemoveAccount",        {Players, to(accounts, &Accounts::RemoveAccount),    {{"friend", Self}, {"player", Line}}}},
    {"GetNames",             {Anyone,  to(accounts, &Accounts::GetNames),         {{"player", Self}}}},
    {"SetToken",             {Players, to(accounts, &Accounts::SetToken),         {{"id", Self}, {"token", Line}, {"platform", Line}}}},
    {"GetToken",             {Players, to(accounts, &Accounts::GetToken),         {{"id", Line}}}},
    {"SendNotification",     {Players, to(accounts, &Accounts::SendNotification), {{"token", Line}, {"msg", Message}, {"title", Line}}}},

    {"AddFriend",            {Players, to(friends, &Friends::AddFriend),          {{"friend", Id}, {"player", Self}}}},
    {"DeleteFriend",         {Players, to(friends, &Friends::DeleteFriend),       {{"friend", Id}, {"player", Self}}}},
    {"GetFriends",           {Anyone,  to(friends, &Friends::GetFriends),         {{"player", Self}}}},
    {"GetFriendsRequest",    {Anyone,  to(friends, &Friends::GetFriendsRequest),  {{"player", Self}}}},
    {"GetFriendsPending",    {Anyone,  to(friends, &Friends::GetFriendsPending),  {{"player", Self}}}},

    {"CreateInvitation",     {Players, to(rooms, &Rooms::CreateInvitation),       {{"id", Self}, {"ids", Ids}, {"bots", Integer}, {"world", Id}}}},
    {"DeleteInvitation",     {Players, to(rooms, &Rooms::DeleteInvitation),       {{"id", Self}}}},
    {"DeleteInvitationGame", {Players, to(rooms, &Rooms::DeleteInvitationGame),   {{"id", Id}, {"friend", Self}}}},
    {"GetInvitations",       {Anyone,  to(rooms, &Rooms::GetInvitations),         {{"id", Self}}}},
    {"CreateRoom",           {Players, to(rooms, &Rooms::CreateRoom),             {{"id", Self}, {"nombre", Line}}}},
    {"JoinRoom",             {Players, to(rooms, &Rooms::JoinRoom),               {{"id", Self}, {"nombre", Line}, {"room", Id}}}},
    {"RefuseRoom",           {Players, to(rooms, &Rooms::RefuseRoom),             {{"id", Self}, {"nombre", Line}, {"room", Id}}}},
    {"SendPlayerData",       {Players, to(rooms, &Rooms::SendPlayerData),         {{"id", Self}, {"nombre", Line}, {"color", Integer}, {"ready", Flag}, {"room", Id}}}},
    {"PlayerLeft",           {Players, to(rooms, &Rooms::PlayerLeft),             {{"id", Self}, {"room", Id}}}},

    {"CreateMatch",          {Players, to(matches, &Matches::CreateMatch),        {{"data", Record}, {"turno", Id}, {"version", Integer}, {"fecha", Line}, {"owner", Self}, {"ids", Ids}}}},
    {"SendMatchId",          {Players, to(matches, &Matches::SendMatchId),        {{"id", Self}, {"matchId", Integer}, {"room", Id}}}},
    {"CreateUserInMatch",    {Players, to(matches, &Matches::CreateUserInMatch),  {{"id", Self}, {"match_id", Integer}, {"inGameId", Self}}}},
    {"UpdateMatch",          {Anyone,  to(matches, &Matches::UpdateMatch),        {{"data", Record}, {"turno", Id}, {"version", Integer}, {"fecha", Line}, {"id", Integer}}}},
    {"GetMatch",             {Anyone,  to(matches, &Matches::GetMatch),           {{"id", Integer}, {"version", Integer}}}},
    {"CheckBots",            {Anyone,  to(matches, &Matches::CheckBots),          {{"id", Integer}}}},
    {"GetAllMatches",        {Anyone,  to(matches, &Matches::GetAllMatches),      {{"id", Self}}}},
  };
  // clang-format on
}

}  // namespace server
