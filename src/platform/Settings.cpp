/*
 * Loads a JSON object into a map at construction and answers Get from the map. Set writes the
 * whole map back through ReplaceFile.
 */
#include "platform/Settings.h"

#include <nlohmann/json.hpp>

#include "platform/Files.h"

namespace platform {

using Json = nlohmann::json;

Settings::Settings(std::filesystem::path file) : file(std::move(file)) {
  std::error_code error;
  if (!std::filesystem::exists(this->file, error)) return;
  try {
    // A value that isn't text throws a Json::exception too, so such a file is also set aside.
    values = Json::parse(ReadFile(this->file).value_or("")).get<decltype(values)>();
  } catch (const Json::exception&) {
    static_cast<void>(SetAside(this->file));
  }
}

std::string Settings::Get(const std::string& key, const std::string& fallback) const {
  const auto found = values.find(key);
  return found == values.end() ? fallback : found->second;
}

bool Settings::Set(const std::string& key, const std::string& value) {
  // After a failed write the map is ahead of the file, so even an equal value is written again.
  if (stored && values.contains(key) && values[key] == value) return true;
  values[key] = value;
  stored = ReplaceFile(file, Json(values).dump(2, ' ', false, Json::error_handler_t::replace) + '\n');
  return stored;
}

}  // namespace platform
