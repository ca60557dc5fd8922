#pragma once

#include <string>
#include <utility>

namespace commonwood {

/// A message between the members of a real-time lobby, run on arrival.
/// The fields of every kind travel under their own names.
struct NetAction {
  std::string sender;

  explicit NetAction(std::string sender = {}) : sender(std::move(sender)) {}
  virtual ~NetAction() = default;
  virtual void DoAction() = 0;
};

/// Asks one member for the details of its lobby row.
struct AskPlayerInfoAction final : NetAction {
  std::string target;

  AskPlayerInfoAction() = default;
  AskPlayerInfoAction(std::string sender, std::string target)
      : NetAction(std::move(sender)), target(std::move(target)) {}
  void DoAction() override;
};

/// The details of the sender's lobby row.
struct PlayerInfoAction final : NetAction {
  std::string nombre;
  int color = 0;  ///< The avatar's index, for all its name.
  bool ready = false;

  PlayerInfoAction() = default;
  PlayerInfoAction(std::string sender, int color, std::string nombre, bool ready)
      : NetAction(std::move(sender)), nombre(std::move(nombre)), color(color), ready(ready) {}
  void DoAction() override;
};

/// The id under which the server keeps the lobby's match.
struct SendMatchIdAction final : NetAction {
  int id = 0;

  SendMatchIdAction() = default;
  SendMatchIdAction(std::string sender, int id) : NetAction(std::move(sender)), id(id) {}
  void DoAction() override;
};

/// Starts the lobby's match.
struct ToGameAction final : NetAction {
  using NetAction::NetAction;
  void DoAction() override;
};

/// A match record; the sender is the seat whose turn comes next.
struct GameDataAction final : NetAction {
  int version = 0;
  std::string data;

  GameDataAction() = default;
  GameDataAction(std::string sender, int version, std::string data)
      : NetAction(std::move(sender)), version(version), data(std::move(data)) {}
  void DoAction() override;
};

}  // namespace commonwood
