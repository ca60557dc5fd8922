#pragma once

#include "Prelude.h"

namespace commonwood {

/// Marks the iOS client's object. Unlike AndroidClient it has nothing to sign in to.
class iOSClient : public Component {};

}  // namespace commonwood
