/*
 * Keeps the player's friends, requests and invitations as the server tells them, and shows them.
 * AskSocial starts the round of questions, the Add methods collect entries, and the two GUI
 * updates draw from the lists collected so far.
 */
#include "menus/MenuGuiController.h"

#include <algorithm>
#include "localization/Translate.h"
#include "menus/Options.h"
#include "menus/social/InvitationGUI.h"
#include "menus/social/NotificationInidicator.h"
#include "online/FirebaseController.h"
#include "online/SocketsController.h"

namespace commonwood {

namespace {

// Entries keep the order in which they came, and one equal to an entry already listed is ignored.
template <class Entry>
void AddOnce(std::vector<Entry>& list, const Entry& entry) {
  if (std::ranges::find(list, entry) == list.end()) list.push_back(entry);
}

}  // namespace

void MenuGuiController::AskSocial() {
  // A round still waiting for the connection is dropped, so that repeated calls don't pile up and
  // ask several times.
  socialRefresh.Stop();
  socialRefresh = StartRoutine(UpdateFriends());
}

Routine MenuGuiController::UpdateFriends() {
  // This wait has no time limit: a refresh asked for offline goes out once the connection is
  // there.
  co_await Until([] { return Server().connected(); });
  co_await NextFrame();
  Server().GetFriends();
  Server().GetFriendsRequest();
  Server().GetFriendsPending();
  co_await Seconds(0.2F);
  Server().GetInvitations();
}

void MenuGuiController::AddFriend(const BDController::Friend& entry) { AddOnce(friends, entry); }

void MenuGuiController::AddFriendRequest(const BDController::Friend& entry) {
  AddOnce(friendsRequest, entry);
}

void MenuGuiController::AddFriendPending(const BDController::Friend& entry) {
  AddOnce(friendsPending, entry);
}

void MenuGuiController::AddInvitation(const BDController::Invitation& entry) { AddOnce(invitations, entry); }

bool MenuGuiController::ExistsFriendPending(const std::string& target) const {
  return std::ranges::count(friendsPending, target, &BDController::Friend::id) > 0;
}

void MenuGuiController::UpdateFriendsGUI() { options->UpdateFriends(friends, friendsRequest); }

void MenuGuiController::UpdateInvitationsGUI() {
  invitesContainer->DestroyChildren();
  for (const BDController::Invitation& invitation : invitations) {
    Instantiate(invitationPrefab, *invitesContainer)
        .Load(invitation.id, invitation.nickname, invitation.bots, invitation.world);
  }
  // Set for an empty list too, so that the badges go back to 0.
  for (const auto& badge : invitesIndicators) badge->SetValue(static_cast<int>(invitations.size()));
}

void MenuGuiController::ShowNoEmptySlot() {
  invitationPanel->SetActive(false);
  NoEmptySlotPanel->SetActive(true);
}

void MenuGuiController::Notify(const std::string& title, const std::string& bodyKey,
                               const std::vector<std::string>& targets) const {
  // Without a push controller the message is dropped silently. The nickname is the argument of the
  // translated body; the title goes out as given.
  if (FirebaseController* push = FirebaseController::instance.Get()) {
    push->SendNotification(title, Translate::Text(bodyKey, nickname), targets);
  }
}

}  // namespace commonwood
