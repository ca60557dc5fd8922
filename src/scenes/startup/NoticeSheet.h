#pragma once

#include "Prelude.h"

namespace commonwood {

class Notices;

/// The sheet at the top edge that tells what this device can't do, over every scene but the push banner.
Notices& BuildNoticeSheet(Object& parent);

}  // namespace commonwood
