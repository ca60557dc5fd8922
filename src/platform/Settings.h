#pragma once

#include <filesystem>
#include <map>
#include <string>

namespace platform {

/// Stored settings: a small JSON object of texts in one file.
class Settings {
 public:
  /// A missing file gives no settings; an unreadable one is set aside.
  explicit Settings(std::filesystem::path file);

  std::string Get(const std::string& key, const std::string& fallback = {}) const;

  /// Writes the file when the value is new. False when that fails.
  bool Set(const std::string& key, const std::string& value);

 private:
  std::filesystem::path file;
  std::map<std::string, std::string> values;
  bool stored = true;
};

}  // namespace platform
