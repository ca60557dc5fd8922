/*
 * Keeps every value as text in a plain list of pairs that is searched from the front. The typed
 * Save overloads turn their value into text and end in the one for strings, and the Load overloads
 * parse it back. Both go through Find, which puts an empty dictionary in place of a missing one,
 * while Delete and Exist leave it missing and return false.
 */
#include "match/SaveData.h"

#include <algorithm>
#include <cmath>

#include "online/TextValues.h"
#include "platform/Log.h"
#include "platform/Strings.h"

namespace commonwood {
namespace {

constexpr auto kKey = &SaveData::Dictionary::value_type::first;

}  // namespace

void SaveData::Save(const std::string& id, std::string data) {
  // Overwriting in place keeps the key's position. Find also has to run before the append below,
  // since it makes sure that there is a dictionary to append to.
  if (std::string* stored = Find(id)) {
    *stored = std::move(data);
  } else {
    gameData->emplace_back(id, std::move(data));
  }
}

void SaveData::Save(const std::string& id, int data) { Save(id, std::to_string(data)); }
void SaveData::Save(const std::string& id, float data) { Save(id, fmt::format("{}", data)); }
void SaveData::Save(const std::string& id, bool data) { Save(id, FlagText(data)); }

void SaveData::Load(const std::string& id, std::string& value, const std::string& defaultValue) {
  const std::string* stored = Find(id);
  value = stored ? *stored : defaultValue;
}

void SaveData::Load(const std::string& id, int& value, int defaultValue) {
  const std::string* stored = Find(id);
  value = stored ? platform::ParseNumber<int>(*stored).value_or(defaultValue) : defaultValue;
}

void SaveData::Load(const std::string& id, float& value, float defaultValue) {
  const std::string* stored = Find(id);
  const auto number = stored ? platform::ParseNumber<float>(*stored) : std::nullopt;
  // A stored infinity or NaN counts as no number and gives the default, so it can't spread into
  // later sums.
  value = number && std::isfinite(*number) ? *number : defaultValue;
}

void SaveData::Load(const std::string& id, bool& value, bool defaultValue) {
  const std::string* stored = Find(id);
  value = stored ? ParseFlag(*stored).value_or(defaultValue) : defaultValue;
}

bool SaveData::Delete(const std::string& id) {
  return gameData && std::erase_if(*gameData, [&](const auto& entry) { return entry.first == id; }) > 0;
}

bool SaveData::Exist(const std::string& id) const {
  return gameData && std::ranges::find(*gameData, id, kKey) != gameData->end();
}

// The pointer goes into the vector and holds only until an entry is added or deleted.
std::string* SaveData::Find(const std::string& id) {
  if (!gameData) {
    platform::LogError("No existe");
    gameData.emplace();
  }
  const auto entry = std::ranges::find(*gameData, id, kKey);
  return entry == gameData->end() ? nullptr : &entry->second;
}

}  // namespace commonwood
