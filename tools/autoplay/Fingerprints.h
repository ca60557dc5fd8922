#pragma once

#include <map>
#include <optional>
#include <string>

namespace autoplay {

/// What the devices of a friend match tell of its records, by version. Every device must see the same record
/// at a version, and a turn that one kept for the server must be the one that the server took.
class Fingerprints {
 public:
  /// Takes a device's line "turn VERSION HASH", "final VERSION HASH" or "kept VERSION HASH", and returns the
  /// version; nothing for any other line. Throws when the line tells of another record than one told of
  /// before at that version.
  std::optional<int> Hear(const std::string& line);

  /// The turn that a device kept for that version may rightly never come: the device has gone for good, and
  /// the seat's new player has played the turn instead.
  void ForgetKept(int version) { kept.erase(version); }

  /// Throws for a turn that a device kept for the server, unless the record has come to a device since.
  void CheckKeptCame() const;

 private:
  /// Fingerprints by version: as the devices began their turns, and as one kept it for the server.
  std::map<int, std::string> came, kept;
};

}  // namespace autoplay
