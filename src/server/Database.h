#pragma once

#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>
#include <vector>

#include "platform/net/Wire.h"

namespace SQLite {
class Database;
class Statement;
}  // namespace SQLite

namespace server {

using platform::wire::Json;

/// The text of a statement. Only a literal makes one, so nothing that a client sent can become SQL.
struct Sql {
  consteval Sql(const char* text) : text(text) {}
  const char* text;
};

/// The server's SQLite file. Each statement is prepared once. A failure throws.
class Database {
 public:
  using Values = std::initializer_list<std::variant<int64_t, std::string_view>>;

  /// Creates the file and its tables when they are missing.
  explicit Database(const std::filesystem::path& file);
  ~Database();

  void Run(Sql sql, Values values = {});
  bool Any(Sql sql, Values values = {});

  /// The first column of the first row, of every row.
  std::optional<std::string> Text(Sql sql, Values values = {});
  std::optional<int64_t> Number(Sql sql, Values values = {});
  std::vector<std::string> Texts(Sql sql, Values values = {});

  /// An array of objects whose members are named after the columns.
  Json Rows(Sql sql, Values values = {});

  bool InTransaction() const;

  /// From now on, counts the work of every statement in hundreds of SQLite's steps, which are the same on any
  /// machine: what a request costs, for the tests of cost.
  void CountSteps();
  int64_t Steps() const { return steps * kStepsCounted; }

 private:
  static constexpr int kStepsCounted = 100;

  template <class Reader>
  void Query(Sql sql, Values values, Reader readRow);

  std::unique_ptr<SQLite::Database> connection;
  std::unordered_map<const char*, std::unique_ptr<SQLite::Statement>> statements;
  int64_t steps = 0;
};

}  // namespace server
