#pragma once

#include <chrono>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "server/Switchboard.h"

namespace server {

using Time = std::chrono::sys_time<std::chrono::milliseconds>;

/// Thrown to turn a request down: the reason is logged, and the database is left as it was.
class Refusal : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

inline void Require(bool condition, const char* reasonToRefuse) {
  if (!condition) throw Refusal(reasonToRefuse);
}

/// What a member of a payload may hold. All are JSON strings.
enum class Form {
  Self,      ///< The caller's own player id; empty from a device that doesn't know it.
  Id,        ///< A player's or a seat's id, or anything that a player typed for one.
  Ids,       ///< One id for each of a few players, joined by ";".
  Integer,   ///< Decimal, 32 bits.
  Flag,      ///< "True" or "False".
  Nickname,  ///< One line, not empty.
  Line,      ///< One short line, possibly empty.
  Message,
  Record,
};

bool HasForm(std::string_view text, Form form);

/// A request whose members have the forms that its rule asks for.
struct Request {
  Peer& peer;
  /// The player whom the connection's key is bound to; empty before there is one.
  std::string player;
  Time time;
  const Json& payload;
  Switchboard& switchboard;

  const std::string& Text(const char* member) const;
  int Integer(const char* member) const;
  std::vector<std::string> Ids(const char* member) const;
  /// An id as a player may have typed it, in whichever case and with blanks.
  std::string TypedId(const char* member) const;

  void Answer(std::string_view event, const Json& answer) const;
  void AnswerRows(std::string_view event, Json rows) const;
};

}  // namespace server
