#pragma once

#include "Prelude.h"
#include "platform/GamesSignIn.h"

namespace commonwood {

/// Signs in to the games service at start-up, and gives the hub the platform account id or "none".
class AndroidClient : public Component {
 public:
  static inline Link<AndroidClient> Instance;

  std::unique_ptr<platform::GamesSignIn> service;

  bool IsSignedIn() const { return service->LocalUser().has_value(); }
  void SignIn();
  void SignOut() { service->SignOut(); }
  Routine ToSingnIn();

  void Start() override;

 private:
  void SignInEnded(bool success, const std::string& message);
};

}  // namespace commonwood
