/*
 * Activates a social kit that is already initialized at once, and otherwise waits for Init's
 * callback, which checks again since initialization can fail.
 */
#include "match/MobileStartUp.h"

namespace commonwood {

void MobileStartUp::Awake() {
  if (kit->IsInitialized()) return kit->ActivateApp();
  const auto completed = [this] {
    if (kit->IsInitialized()) return kit->ActivateApp();
    Log("Failed to Initialize the Facebook SDK");
  };
  kit->Init(completed, [](bool shown) { Time().timeScale = shown ? 1 : 0; });
}

void MobileStartUp::Start() { App().screen.KeepAwake(); }

}  // namespace commonwood
