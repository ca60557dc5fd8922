#pragma once

#include <optional>
#include <string>

// What the web database's answers do to the game. An answer is lines of fields separated by ';', and the
// line "error" says that the service failed. A line that lacks its fields is logged and skipped.
namespace commonwood::web {

/// The id of the games service's signed-in user; empty when there is none.
std::string SignedInId();
/// The answer's whole number, if it is just that and a line end.
std::optional<int> SoleNumber(const std::string& answer);

void TakeFriendId(const std::string& answer);
void TakeFriends(const std::string& answer);
void TakeFriendRequests(const std::string& answer);
void TakeMatchId(const std::string& answer);
void TakeParticipants(const std::string& answer);
void TakeMatch(const std::string& answer);

void LogInvitations(const std::string& answer);
void LogInvitationGames(const std::string& answer);
void LogMatches(const std::string& answer);

}  // namespace commonwood::web
