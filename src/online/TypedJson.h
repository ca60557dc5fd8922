#pragma once

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "match/MatchData.h"
#include "match/SaveData.h"
#include "online/NetAction.h"

// The JSON form of all that leaves the device: compact, with every object and list naming its type in
// "$type".
namespace commonwood {

/// The text is no JSON, is out of all proportion, or doesn't hold what was asked for.
class CodecError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

std::string ToTypedJson(const MatchData& record);
std::string ToTypedJson(const std::vector<MatchData>& records);
std::string ToTypedJson(const SaveData& save);
std::string ToTypedJson(const NetAction& message);

/// The name of the message's class.
std::string KindOf(const NetAction& message);

/// The text of each record in a list of match records, so that one that can't be read costs no other.
/// JSON null gives nothing; anything else that is no such list throws CodecError.
std::optional<std::vector<std::string>> RecordTexts(std::string_view list);

/// For MatchData, a vector of them, SaveData and std::unique_ptr<NetAction>.
/// JSON null gives nothing; anything else that is no T throws CodecError.
template <class T>
std::optional<T> FromTypedJson(std::string_view text);

}  // namespace commonwood
