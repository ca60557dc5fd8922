/*
 * Reads a JSON event through pointers into its tree, so that tree must outlive each view taken
 * from it. Flags, whole numbers and records go through Text, which turns scalars into one
 * quoteless form before they are parsed.
 */
#include "online/Payload.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "online/TextValues.h"
#include "platform/Strings.h"

namespace commonwood {

Payload Payload::operator[](const char* member) const {
  // On anything but an object, find answers end() too, so a list or a null counts as missing the
  // member.
  const auto value = json->find(member);
  if (value == json->end()) throw PayloadError(fmt::format("\"{}\" is missing", member));
  return Payload(*value);
}

bool Payload::Has(const char* member) const { return json->is_object() && json->contains(member); }

std::string Payload::Text() const {
  if (json->is_number() || json->is_boolean()) return Dump();
  if (!json->is_string()) throw PayloadError(fmt::format("expected a text, not {}", json->type_name()));
  std::string text = json->get<std::string>();
  std::erase(text, '"');
  return text;
}

int Payload::Integer() const {
  if (const auto number = platform::ParseNumber<int>(Text())) return *number;
  throw PayloadError("expected a whole number");
}

bool Payload::Flag() const {
  if (const auto flag = ParseFlag(Text())) return *flag;
  throw PayloadError("expected True or False");
}

// Plain quotes must go before the masked ones come back: {@_@ID@_@:5} becomes {"ID":5}.
std::string Payload::Record() const { return UnmaskQuotes(Text()); }

bool Payload::IsList() const { return json->is_array(); }

std::vector<Payload> Payload::Elements() const {
  return IsList() ? std::vector<Payload>(json->begin(), json->end()) : std::vector<Payload>();
}

std::string Payload::Dump() const {
  return json->dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace commonwood
