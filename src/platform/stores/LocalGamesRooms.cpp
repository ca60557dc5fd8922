/*
 * Matches players within one process into rooms by seats and variant, and passes messages among
 * them. CreateQuickGame joins or opens a filling room, and the arrival that takes its last seat
 * runs Connect, after which SendToOthers carries messages. Members share the Room, but whatever
 * one tells another goes through the receiver's inbox and is raised in the receiver's own Update.
 */
#include "platform/stores/LocalGamesRooms.h"

namespace platform {

struct LocalGamesRooms::Room {
  int seats = 0;
  int variant = 0;
  bool connected = false;
  // Plain pointers hold because a member's destructor leaves the room, which removes it here.
  std::vector<LocalGamesRooms*> members;
};

LocalGamesRooms::LocalGamesRooms(std::shared_ptr<Matchmaker> matchmaker, std::string name)
    : matchmaker(std::move(matchmaker)), self{.id = {}, .name = std::move(name)} {}

template <class Notice, class... Args>
void LocalGamesRooms::Notify(Notice notice, Args... args) {
  // The listener is bound at posting, so a notice still reaches the one it was meant for after
  // CreateQuickGame has set another.
  inbox.Post(std::bind_front(notice, listener, std::move(args)...));
}

std::shared_ptr<LocalGamesRooms::Room> LocalGamesRooms::RoomFor(int seats, int variant) {
  // A room that everybody left while it was filling is still listed and gets reused here.
  for (const std::shared_ptr<Room>& each : matchmaker->filling) {
    if (each->seats == seats && each->variant == variant) return each;
  }
  return matchmaker->filling.emplace_back(std::make_shared<Room>(Room{seats, variant, false, {}}));
}

void LocalGamesRooms::CreateQuickGame(int minOpponents, int maxOpponents, int variant,
                                      Listener& newListener) {
  // Comes before the listener changes, so that OnLeftRoom goes to the former one.
  LeaveRoom();
  listener = &newListener;
  if (minOpponents < 1 || maxOpponents < minOpponents) return Notify(&Listener::OnRoomConnected, false);

  self.id = "participant" + std::to_string(++matchmaker->lastParticipant);
  // The fewest opponents plus the player: 2 opponents make 3 seats, and the progress runs 33, 66,
  // 100. The maximum is only checked, never matched on.
  room = RoomFor(minOpponents + 1, variant);
  room->members.push_back(this);
  const int present = static_cast<int>(room->members.size());
  for (LocalGamesRooms* member : room->members) {
    member->Notify(&Listener::OnRoomSetupProgress, 100 * present / room->seats);
  }
  if (present == room->seats) Connect();
}

void LocalGamesRooms::Connect() {
  room->connected = true;
  // Keeps newcomers out of a running game; the members' own pointers keep the room alive.
  std::erase(matchmaker->filling, room);
  for (LocalGamesRooms* member : room->members) {
    std::vector<std::string> peers;
    for (const LocalGamesRooms* other : room->members) {
      if (other != member) peers.push_back(other->self.id);
    }
    member->Notify(&Listener::OnPeersConnected, peers);
    member->Notify(&Listener::OnRoomConnected, true);
  }
}

void LocalGamesRooms::LeaveRoom() {
  // Emptying `room` first makes a second call do nothing, while `left` keeps the Room alive to the
  // end.
  const std::shared_ptr<Room> left = std::exchange(room, nullptr);
  if (!left) return;
  std::erase(left->members, this);
  for (LocalGamesRooms* other : left->members) {
    other->Notify(left->connected ? &Listener::OnPeersDisconnected : &Listener::OnParticipantLeft);
  }
  Notify(&Listener::OnLeftRoom);
}

bool LocalGamesRooms::IsRoomConnected() const { return room && room->connected; }

std::vector<GamesRooms::Participant> LocalGamesRooms::ConnectedParticipants() const {
  if (!IsRoomConnected()) return {};
  std::vector<Participant> participants;
  for (const LocalGamesRooms* member : room->members) participants.push_back(member->self);
  return participants;
}

void LocalGamesRooms::SendToOthers(const std::string& bytes) {
  if (!IsRoomConnected()) return;
  for (LocalGamesRooms* other : room->members) {
    if (other != this) other->Notify(&Listener::OnMessageReceived, bytes);
  }
}

}  // namespace platform
