#pragma once

#include <functional>
#include <optional>
#include <string>

namespace platform {

class Settings;

/// A games service's sign-in, which knows the user by the same account on every device.
class GamesSignIn {
 public:
  struct User {
    std::string id;
    std::string name;
  };
  using Completion = std::function<void(bool success, const std::string& message)>;

  virtual ~GamesSignIn() = default;

  /// Readies the service with its default configuration. Comes before everything else.
  virtual void Activate(bool debugLog) = 0;
  /// The completion runs on the main thread, possibly within this call.
  virtual void SignIn(Completion completion) = 0;
  virtual void SignOut() = 0;
  /// Nothing while signed out.
  virtual const std::optional<User>& LocalUser() const = 0;
};

/// Signs in as the stored setting "AccountId" (named by "AccountName"), and fails without it.
class LocalGamesSignIn final : public GamesSignIn {
 public:
  explicit LocalGamesSignIn(const Settings& settings) : settings(settings) {}

  void Activate(bool debugLog) override;
  void SignIn(Completion completion) override;
  void SignOut() override;
  const std::optional<User>& LocalUser() const override { return user; }

 private:
  const Settings& settings;
  std::optional<User> user;
  bool verbose = false;
};

}  // namespace platform
