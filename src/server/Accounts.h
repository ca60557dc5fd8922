#pragma once

#include <optional>
#include <string>

#include "server/Request.h"

namespace server {

class Matches;
class Rooms;

/// Players, the installations that may act for them, and their push messages.
class Accounts {
 public:
  Accounts(Database& database, Switchboard& switchboard, Rooms& rooms, Matches& matches)
      : database(database), switchboard(switchboard), rooms(rooms), matches(matches) {}

  /// Empty when the peer's key is bound to nobody.
  std::string PlayerOf(const Peer& peer);

  void SetNickname(const Request& request);
  void CheckPlayer(const Request& request);
  void Load(const Request& request);
  void RemoveAccount(const Request& request);
  void GetNames(const Request& request);

  void SetToken(const Request& request);
  void GetToken(const Request& request);
  void SendNotification(const Request& request);

 private:
  std::optional<std::string> HolderOf(const std::string& platformAccount);
  void Link(const std::string& player, const std::string& platformAccount);
  void Bind(const Peer& peer, const std::string& player);
  void Remove(const std::string& player, Time now);

  Database& database;
  Switchboard& switchboard;
  Rooms& rooms;
  Matches& matches;
};

}  // namespace server
