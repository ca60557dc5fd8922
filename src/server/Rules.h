#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "server/Request.h"

namespace server {

class Accounts;
class Friends;
class Matches;
class Rooms;

/// Who may make a request, what it has to hold, and what serves it.
struct Rule {
  enum Access { Anyone, Players };
  struct Member {
    const char* name;
    Form form;
  };

  Access access;
  std::function<void(const Request&)> serve;
  std::vector<Member> members;
};

/// Every request that the server answers, by its event's name.
std::map<std::string, Rule> MakeRules(Accounts& accounts, Friends& friends, Rooms& rooms, Matches& matches);

}  // namespace server
