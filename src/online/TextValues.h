#pragma once

#include <charconv>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Numbers and flags as the save store and the socket server keep them: as texts.
namespace commonwood {

constexpr const char* FlagText(bool flag) { return flag ? "True" : "False"; }

/// "True" or "False", in any case.
std::optional<bool> ParseFlag(std::string_view text);

/// A decimal number that fills the whole text and fits the type.
template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
  Number number{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return number;
}

/// Keeps empty parts, so there is always one more than there are separators.
std::vector<std::string> Split(std::string_view text, char separator);

/// A record as it travels inside a socket payload, with "@_@" for every double quote, and back.
std::string MaskQuotes(std::string record);
std::string UnmaskQuotes(std::string masked);

}  // namespace commonwood
