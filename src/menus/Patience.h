#pragma once

#include "Prelude.h"

namespace commonwood {

/// How long the menu waits for the platform or the server before it goes on without an answer.
inline constexpr float kPatienceSeconds = 10;

/// Waits until `answered` holds, or until the patience has run out.
inline Routine Patiently(std::function<bool()> answered) {
  const double deadline = Time().now + kPatienceSeconds;
  while (!answered() && Time().now < deadline) co_await NextFrame();
}

}  // namespace commonwood
