#pragma once

#include <optional>
#include <string>
#include <string_view>

// Flags and records as the save store and the socket server keep them: as texts.
namespace commonwood {

constexpr const char* FlagText(bool flag) { return flag ? "True" : "False"; }

/// "True" or "False", in any case.
std::optional<bool> ParseFlag(std::string_view text);

/// A record as it travels inside a socket payload, with "@_@" for every double quote, and back.
std::string MaskQuotes(std::string record);
std::string UnmaskQuotes(std::string masked);

}  // namespace commonwood
