#pragma once

#include "server/Request.h"

namespace server {

/// Friend requests. Two opposite ones are a friendship.
class Friends {
 public:
  explicit Friends(Database& database) : database(database) {}

  void AddFriend(const Request& request);
  void DeleteFriend(const Request& request);
  void GetFriends(const Request& request);
  void GetFriendsRequest(const Request& request);
  void GetFriendsPending(const Request& request);

 private:
  Json Asked(const std::string& player, bool andAnswered);

  Database& database;
};

}  // namespace server
