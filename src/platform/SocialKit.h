#pragma once

#include <functional>

namespace platform {

/// A social network's kit, as far as a game has to look after it.
class SocialKit {
 public:
  virtual ~SocialKit() = default;

  virtual bool IsInitialized() const = 0;
  /// `completed` runs whether or not it worked; `gameShown` whenever the kit covers the game or uncovers it.
  virtual void Init(std::function<void()> completed, std::function<void(bool shown)> gameShown) = 0;
  /// Reports that the user has opened the game.
  virtual void ActivateApp() = 0;
};

/// The kit of a machine without a social network: it reports to the log alone, and never covers the game.
class LocalSocialKit final : public SocialKit {
 public:
  bool IsInitialized() const override { return initialized; }
  void Init(std::function<void()> completed, std::function<void(bool shown)> gameShown) override;
  void ActivateApp() override;

 private:
  bool initialized = false;
};

}  // namespace platform
