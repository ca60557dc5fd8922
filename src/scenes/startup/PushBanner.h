#pragma once

#include "Prelude.h"

namespace commonwood {

class PushNotification;

/// The banner that drops in from the top edge, over everything else. It never takes a click.
PushNotification& BuildPushBanner(Object& parent);

}  // namespace commonwood
