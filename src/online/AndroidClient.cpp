#include "online/AndroidClient.h"

#include "match/MainController.h"

namespace commonwood {

void AndroidClient::Start() {
  service->Activate(/*debugLog=*/true);
  Instance = this;
  SignIn();
}

void AndroidClient::SignIn() {
  if (!IsSignedIn()) service->SignIn(std::bind_front(&AndroidClient::SignInEnded, this));
}

Routine AndroidClient::ToSingnIn() {
  co_await Seconds(1);
  SignIn();
}

void AndroidClient::SignInEnded(bool success, const std::string& message) {
  LogError("{}", message);
  if (const auto& user = service->LocalUser(); success && user) {
    Log("Signed in as: {}", user->name);
    // The server takes this id as proof of the account, and logs get passed around.
    Log("Local user's id is (hidden)");
    Hub().platformToken = user->id;
  } else {
    Log("Sign-in failed");
    Hub().platformToken = "none";
  }
}

}  // namespace commonwood
