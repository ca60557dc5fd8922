#pragma once

#include <string>
#include <vector>

namespace platform {

/// A games service's real-time rooms, where strangers are matched for a quick game. Destroying it leaves the
/// room.
class GamesRooms {
 public:
  struct Participant {
    /// Holds within one room only.
    std::string id;
    std::string name;
  };

  /// Called from Update.
  class Listener {
   public:
    virtual void OnRoomSetupProgress(int percent) = 0;
    virtual void OnRoomConnected(bool success) = 0;
    virtual void OnLeftRoom() = 0;
    /// Someone has left a room that was still being set up.
    virtual void OnParticipantLeft() = 0;
    virtual void OnPeersConnected(const std::vector<std::string>& ids) = 0;
    virtual void OnPeersDisconnected() = 0;
    virtual void OnMessageReceived(const std::string& bytes) = 0;

   protected:
    ~Listener() = default;
  };

  virtual ~GamesRooms() = default;

  /// Tells the listener what has happened since the last call.
  virtual void Update() = 0;

  /// Finds players who have asked for the same game. The listener must last for as long as Update is called.
  virtual void CreateQuickGame(int minOpponents, int maxOpponents, int variant, Listener& listener) = 0;
  virtual void LeaveRoom() = 0;

  virtual bool IsRoomConnected() const = 0;
  /// In the same order on every device, this one included. None until the room is connected.
  virtual std::vector<Participant> ConnectedParticipants() const = 0;
  virtual const Participant& OwnParticipant() const = 0;
  /// Arrives whole and in order.
  virtual void SendToOthers(const std::string& bytes) = 0;
};

}  // namespace platform
