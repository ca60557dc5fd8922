/*
 * Completes Init before it returns and drops the second callback; ActivateApp writes a log line.
 */
#include "platform/SocialKit.h"

#include "platform/Log.h"

namespace platform {

void LocalSocialKit::Init(std::function<void()> completed, std::function<void(bool)>) {
  initialized = true;
  completed();
}

void LocalSocialKit::ActivateApp() { Log("The game was opened"); }

}  // namespace platform
