#pragma once

#include <memory>

#include "platform/stores/GamesRooms.h"
#include "platform/stores/Inbox.h"

namespace platform {

/// Rooms that live in this process. Players who share a Matchmaker are matched with each other, and a room
/// connects as soon as it holds the fewest opponents asked for.
class LocalGamesRooms final : public GamesRooms {
  struct Room;

 public:
  class Matchmaker {
    friend class LocalGamesRooms;

    std::vector<std::shared_ptr<Room>> filling;
    int lastParticipant = 0;
  };

  LocalGamesRooms(std::shared_ptr<Matchmaker> matchmaker, std::string name);
  LocalGamesRooms(const LocalGamesRooms&) = delete;
  LocalGamesRooms& operator=(const LocalGamesRooms&) = delete;
  ~LocalGamesRooms() override { LeaveRoom(); }

  void Update() override { inbox.Deliver(); }

  void CreateQuickGame(int minOpponents, int maxOpponents, int variant, Listener& newListener) override;
  void LeaveRoom() override;

  bool IsRoomConnected() const override;
  std::vector<Participant> ConnectedParticipants() const override;
  const Participant& OwnParticipant() const override { return self; }
  void SendToOthers(const std::string& bytes) override;

 private:
  template <class Notice, class... Args>
  void Notify(Notice notice, Args... args);
  std::shared_ptr<Room> RoomFor(int seats, int variant);
  void Connect();

  std::shared_ptr<Matchmaker> matchmaker;
  Participant self;
  std::shared_ptr<Room> room;
  Listener* listener = nullptr;
  Inbox inbox;
};

}  // namespace platform
