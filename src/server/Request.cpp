/*
 * Judges whether a text has the form asked of it, and reads members on the understanding that they
 * have been judged already. Text and Integer throw a library exception, not a Refusal, when a
 * member is missing or unfit, so HasForm has to come first. Answer encodes an event for the
 * connection that asked, and AnswerRows wraps its rows in an object and goes through Answer.
 */
#include "server/Request.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <optional>
#include <set>

#include "platform/Strings.h"

namespace server {
namespace {

constexpr size_t kLongestId = 64;
constexpr size_t kMostIds = 8;
constexpr size_t kLongestNickname = 128;
constexpr size_t kLongestLine = 256;
constexpr size_t kLongestMessage = 1024;
constexpr size_t kLargestRecord = 64 << 10;

bool IsLine(std::string_view text, size_t longest) {
  return text.size() <= longest &&
         std::ranges::none_of(text, [](unsigned char c) { return std::iscntrl(c); });
}

bool IsId(std::string_view text) { return !text.empty() && IsLine(text, kLongestId); }

bool AreIds(std::string_view text) {
  // Seven separators make eight ids, the most allowed, so an overlong list is refused before it is
  // split. The set then catches repeats: "A;B;A" has three ids but only two distinct ones.
  if (text.empty() || std::ranges::count(text, ';') >= std::ptrdiff_t{kMostIds}) return false;
  const std::vector<std::string> ids = platform::Split(text, ';');
  return std::ranges::all_of(ids, IsId) && std::set(ids.begin(), ids.end()).size() == ids.size();
}

}  // namespace

bool HasForm(std::string_view text, Form form) {
  switch (form) {
    case Form::Self: return IsLine(text, kLongestId);
    case Form::Id: return IsId(text);
    case Form::Ids: return AreIds(text);
    case Form::Integer: return text.size() <= kLongestId && platform::ParseNumber<int>(text).has_value();
    case Form::Flag: return text == "True" || text == "False";
    case Form::Nickname: return !text.empty() && IsLine(text, kLongestNickname);
    case Form::Line: return IsLine(text, kLongestLine);
    case Form::Message: return text.size() <= kLongestMessage;
    case Form::Record: return !text.empty() && text.size() <= kLargestRecord;
  }
  return false;
}

const std::string& Request::Text(const char* member) const {
  return payload.at(member).get_ref<const std::string&>();
}

int Request::Integer(const char* member) const { return platform::ParseNumber<int>(Text(member)).value(); }

std::vector<std::string> Request::Ids(const char* member) const { return platform::Split(Text(member), ';'); }

std::string Request::TypedId(const char* member) const {
  std::string id;
  // Unsigned, since toupper is undefined for a negative char. " ab 3c" becomes "AB3C".
  for (const unsigned char c : Text(member)) {
    if (c != ' ') id += static_cast<char>(std::toupper(c));
  }
  return id;
}

void Request::Answer(std::string_view event, const Json& answer) const {
  switchboard.Send(peer, Encode(event, answer));
}

void Request::AnswerRows(std::string_view event, Json rows) const {
  Json answer;
  answer["rows"] = std::move(rows);
  Answer(event, answer);
}

}  // namespace server
