#pragma once

#include "Prelude.h"
#include "online/TypedJson.h"

namespace commonwood {

/// The codec of match records and peer messages. All its texts are UTF-8.
/// Reading gives nothing for JSON null, and throws CodecError for any other text that isn't what was asked
/// for.
class MsgSender : public Component {
 public:
  static inline Link<MsgSender> Instance;

  static std::string Serialize(const NetAction& act) { return ToTypedJson(act); }
  static std::string Serialize(const MatchData& data) { return ToTypedJson(data); }
  static std::string Serialize(const std::vector<MatchData>& datas) { return ToTypedJson(datas); }
  static std::string SerializeToString(const MatchData& data) { return ToTypedJson(data); }

  static std::unique_ptr<NetAction> Deserialize(std::string_view msg) {
    return FromTypedJson<std::unique_ptr<NetAction>>(msg).value_or(nullptr);
  }
  static std::optional<MatchData> DeserializeData(std::string_view msg) {
    return FromTypedJson<MatchData>(msg);
  }
  static std::optional<std::vector<MatchData>> DeserializeDataList(std::string_view msg) {
    return FromTypedJson<std::vector<MatchData>>(msg);
  }
  /// The list's records as texts, each to be read on its own.
  static std::optional<std::vector<std::string>> DeserializeDataTexts(std::string_view msg) {
    return RecordTexts(msg);
  }

  void Awake() override { Instance = this; }
};

}  // namespace commonwood
