#pragma once

#include <cstddef>
#include <string_view>

namespace platform {

/// Whether a JSON text is shallow, and holds at most so many values. Copying JSON recurses and an ordered
/// object is searched member by member, so a stranger's text is measured before anything is built from it.
bool IsModestJson(std::string_view text, std::size_t maxValues);

}  // namespace platform
