#pragma once

#include "Prelude.h"

namespace commonwood {

struct Explanation;

/// An explanation's bubble, pointer and marks, hidden. `answer` is the click that the graph waits for.
Object& AddCallout(Object& canvas, const Explanation& explanation, const Action& answer);

}  // namespace commonwood
