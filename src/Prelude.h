#pragma once

// What nearly every file of the game uses: objects, components, links, routines, time, chance and the log.

#include "engine/Engine.h"
#include "platform/Log.h"

namespace commonwood {

using namespace engine;
using platform::Log;
using platform::LogError;
using platform::LogWarning;

/// Marks a text that the player reads. The English text is its own key in the language table; the mark
/// only lets the tests find every key.
inline std::string operator""_tr(const char* text, std::size_t length) { return {text, length}; }

}  // namespace commonwood
