#pragma once

#include <nlohmann/json_fwd.hpp>
#include <stdexcept>
#include <string>
#include <vector>

namespace commonwood {

/// An event lacks a member, or holds one that can't be read.
class PayloadError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// A view of what came with an event of the socket server, or of a part of it. Every reading throws
/// PayloadError rather than guess.
class Payload {
 public:
  explicit Payload(const nlohmann::ordered_json& json) : json(&json) {}

  Payload operator[](const char* member) const;
  /// An object that has that member: one that older servers leave out.
  bool Has(const char* member) const;

  /// Strings, numbers and booleans alike, without any double quote.
  std::string Text() const;
  int Integer() const;
  bool Flag() const;
  /// A match record's JSON text.
  std::string Record() const;

  bool IsList() const;
  /// None when this is no list.
  std::vector<Payload> Elements() const;

  /// As JSON, for the log.
  std::string Dump() const;

 private:
  const nlohmann::ordered_json* json;
};

}  // namespace commonwood
