/*
 * Signs a user in from two stored settings without contacting a service. SignIn runs its
 * completion before it returns, and sets the user first, so that the completion can already read
 * LocalUser.
 */
#include "platform/GamesSignIn.h"

#include "platform/Log.h"
#include "platform/Settings.h"

namespace platform {

void LocalGamesSignIn::Activate(bool debugLog) { verbose = debugLog; }

void LocalGamesSignIn::SignIn(Completion completion) {
  const std::string id = settings.Get("AccountId");
  if (id.empty()) return completion(false, "No account is set");
  user = User{id, settings.Get("AccountName", "Player")};
  completion(true, "Signed in with the stored account");
}

void LocalGamesSignIn::SignOut() {
  if (verbose) Log("Signed out");
  user.reset();
}

}  // namespace platform
