/*
 * Runs SQL over one SQLite connection. Every call from Run to Rows ends up in Query, which
 * prepares a statement on first use, binds the values and hands each row to a reader; the public
 * methods differ only in what they keep of the rows. The schema runs each time the file is opened,
 * before any other statement.
 */
#include "server/Database.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <sqlite3.h>
#include <nlohmann/json.hpp>

namespace server {
namespace {

// How long a statement waits for another connection's lock before it fails.
constexpr int kBusyMilliseconds = 1000;

// A record is announced only after its commit, so a commit has to reach the disk: hence FULL.
// Times are milliseconds since 1970.
constexpr const char* kSchema = R"(
  PRAGMA journal_mode = WAL;
  PRAGMA synchronous = FULL;
  PRAGMA foreign_keys = ON;
  PRAGMA temp_store = MEMORY;
  PRAGMA cache_size = -16384;

  CREATE TABLE IF NOT EXISTS players (
    id TEXT PRIMARY KEY,
    nickname TEXT NOT NULL,
    account TEXT UNIQUE,             -- hash of the platform account's id
    push_token TEXT NOT NULL DEFAULT ''
  );

  CREATE TABLE IF NOT EXISTS installations (
    key_hash TEXT PRIMARY KEY,
    player TEXT NOT NULL REFERENCES players ON DELETE CASCADE
  ) WITHOUT ROWID;
  CREATE INDEX IF NOT EXISTS installations_by_player ON installations (player);

  -- One row is a request; with its opposite it is a friendship.
  CREATE TABLE IF NOT EXISTS friends (
    player TEXT NOT NULL REFERENCES players ON DELETE CASCADE,
    friend TEXT NOT NULL REFERENCES players ON DELETE CASCADE,
    UNIQUE (player, friend)
  );
  CREATE INDEX IF NOT EXISTS friends_by_friend ON friends (friend);

  CREATE TABLE IF NOT EXISTS matches (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    owner TEXT NOT NULL,
    turn TEXT NOT NULL,
    version INTEGER NOT NULL,
    uploads INTEGER NOT NULL DEFAULT 0,
    finished INTEGER NOT NULL DEFAULT 0, -- 1 after the last upload, 2 once every participant has had it
    waiting_since INTEGER NOT NULL
  );
  CREATE INDEX IF NOT EXISTS matches_by_wait ON matches (finished, waiting_since);

  -- Apart from the match, so that the polls and sweeps that don't need a record never read one.
  CREATE TABLE IF NOT EXISTS records (
    match INTEGER PRIMARY KEY REFERENCES matches ON DELETE CASCADE,
    data TEXT NOT NULL
  );

  CREATE TABLE IF NOT EXISTS participants (
    match INTEGER NOT NULL REFERENCES matches ON DELETE CASCADE,
    player TEXT NOT NULL REFERENCES players,
    seat INTEGER NOT NULL,
    joined INTEGER NOT NULL,             -- has shown that it knows the match's id
    has_last INTEGER NOT NULL DEFAULT 0, -- has shown that it has the match's last record
    PRIMARY KEY (match, player)
  ) WITHOUT ROWID;
  -- A player's own matches apart from those that others have named them in, which have no bound.
  DROP INDEX IF EXISTS participants_by_player;
  CREATE INDEX IF NOT EXISTS participants_by_state ON participants (player, joined, has_last, match);

  -- The last version taken from each player in each match, kept after the player or the match has gone: a
  -- refusal tells a device that kept a turn whether it counted.
  CREATE TABLE IF NOT EXISTS taken (
    match INTEGER NOT NULL,
    player TEXT NOT NULL,
    version INTEGER NOT NULL,
    at INTEGER NOT NULL,
    PRIMARY KEY (match, player)
  ) WITHOUT ROWID;
  CREATE INDEX IF NOT EXISTS taken_by_time ON taken (at);

  -- When the server last ran, written about once a second: on a start, the time since then is taken off the
  -- waits, as is the time that it was held up or couldn't write.
  CREATE TABLE IF NOT EXISTS heartbeat (
    id INTEGER PRIMARY KEY CHECK (id = 0),
    at INTEGER NOT NULL
  );
)";

}  // namespace

Database::Database(const std::filesystem::path& file)
    : connection(std::make_unique<SQLite::Database>(
          file.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE, kBusyMilliseconds)) {
  // Foreign keys are switched on per connection, so this can't be left to the first start. IF NOT
  // EXISTS leaves an existing table as it is: a column added to the schema text doesn't reach
  // older files.
  connection->exec(kSchema);
}

// Defined here because the header only declares the SQLite types. The statements are destroyed
// before the connection, being declared after it.
Database::~Database() = default;

void Database::CountSteps() {
  sqlite3_progress_handler(
      connection->getHandle(), kStepsCounted,
      [](void* steps) {
        ++*static_cast<int64_t*>(steps);
        // Zero lets the statement go on; anything else would interrupt it. Seven calls make
        // Steps() return 700.
        return 0;
      },
      &steps);
}

// Steps through to the last row, so that the statement finishes and holds no read open. A row is
// valid only during readRow, which must not run the same statement again: that would reset the one
// being read.
template <class Reader>
void Database::Query(Sql sql, Values values, Reader readRow) {
  // The key is the literal's address, not its text. Equal texts at two addresses merely get a
  // statement each.
  auto& statement = statements[sql.text];
  if (!statement) statement = std::make_unique<SQLite::Statement>(*connection, sql.text);

  // A statement that has run must be reset before it is bound again. If its last run failed,
  // reset() would throw that old error once more. Former bindings survive, so values must cover
  // every parameter.
  statement->tryReset();
  // SQLite counts parameters from 1. A numbered one such as ?1 takes a single value however often
  // the text repeats it.
  for (int index = 1; const auto& value : values) {
    if (const auto* text = std::get_if<std::string_view>(&value)) {
      statement->bind(index++, std::string(*text));
    } else {
      statement->bind(index++, std::get<int64_t>(value));
    }
  }
  while (statement->executeStep()) readRow(*statement);
}

void Database::Run(Sql sql, Values values) { Any(sql, values); }

// For a statement that writes, this is true only if RETURNING yields a row; a plain UPDATE gives
// false whatever it changed.
bool Database::Any(Sql sql, Values values) {
  bool any = false;
  Query(sql, values, [&](SQLite::Statement&) { any = true; });
  return any;
}

std::optional<std::string> Database::Text(Sql sql, Values values) {
  std::vector<std::string> texts = Texts(sql, values);
  if (texts.empty()) return std::nullopt;
  return std::move(texts.front());
}

// No row gives nullopt, while a NULL in the first row reads as 0.
std::optional<int64_t> Database::Number(Sql sql, Values values) {
  std::optional<int64_t> number;
  Query(sql, values, [&](SQLite::Statement& row) {
    if (!number) number = row.getColumn(0).getInt64();
  });
  return number;
}

std::vector<std::string> Database::Texts(Sql sql, Values values) {
  std::vector<std::string> texts;
  Query(sql, values, [&](SQLite::Statement& row) { texts.push_back(row.getColumn(0).getString()); });
  return texts;
}

Json Database::Rows(Sql sql, Values values) {
  Json rows = Json::array();
  Query(sql, values, [&](SQLite::Statement& row) {
    Json& members = rows.emplace_back();
    for (int i = 0; i < row.getColumnCount(); ++i) {
      const SQLite::Column column = row.getColumn(i);
      // Column aliases become the member names, so renaming one in a query changes the answer.
      // Whatever isn't an integer is read as text, and NULL becomes an empty string.
      members[column.getName()] = column.isInteger() ? Json(column.getInt64()) : Json(column.getString());
    }
  });
  return rows;
}

// Autocommit is off between BEGIN and the end of a transaction. SQLite can roll back by itself
// after some errors, so it is asked each time.
bool Database::InTransaction() const { return sqlite3_get_autocommit(connection->getHandle()) == 0; }

}  // namespace server
