#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace commonwood {

/// What the save file holds: texts under keys, in the order in which the keys were first used.
struct SaveData {
  using Dictionary = std::vector<std::pair<std::string, std::string>>;

  /// Missing only after reading a file whose dictionary was null.
  std::optional<Dictionary> gameData = Dictionary();

  void Save(const std::string& id, std::string data);
  void Save(const std::string& id, const char* data) { Save(id, std::string(data)); }
  void Save(const std::string& id, int data);
  void Save(const std::string& id, float data);
  void Save(const std::string& id, bool data);

  /// The default stands in for an absent key, and for a text that isn't of the type asked for.
  void Load(const std::string& id, std::string& value, const std::string& defaultValue);
  void Load(const std::string& id, int& value, int defaultValue);
  void Load(const std::string& id, float& value, float defaultValue);
  void Load(const std::string& id, bool& value, bool defaultValue);

  bool Delete(const std::string& id);
  bool Exist(const std::string& id) const;
  void ShowData() const {}

 private:
  std::string* Find(const std::string& id);
};

}  // namespace commonwood
