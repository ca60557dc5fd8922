#pragma once

#include "Prelude.h"
#include "platform/net/LanSettings.h"

namespace commonwood {

class MultiplayerController;

/// The hub's template of the local-network transport.
Prefab<MultiplayerController> LocalNetworkTemplate(platform::LanSettings settings);

}  // namespace commonwood
