/*
 * Wraps one SQLite connection: it opens and checks the database, brings its schema up to date and
 * hands out cached statements and transactions. A Query borrows a prepared statement from the
 * store's cache, binds values, steps through rows and gives the statement back reset when it is
 * destroyed. A Transaction rolls back unless Commit succeeded. SQLite errors met on the way
 * surface as StoreError. The connection has no lock of its own, so callers must use it from one
 * thread at a time.
 */
#include "platform/backend/BackendStore.h"

#include <sqlite3.h>

#include <array>
#include <filesystem>

namespace platform::backend {
namespace {

// The constructor strips this prefix before adding its own text, so messages that spell it out by
// hand must match it exactly.
constexpr const char* ERROR_PREFIX = "BackendStore : ";

// Each entry moves the schema from version i to i + 1; entries are never edited once released.
constexpr std::array<const char*, 2> MIGRATIONS = {R"sql(
CREATE TABLE accounts (
  id TEXT PRIMARY KEY,
  short_code TEXT NOT NULL UNIQUE,
  display_name TEXT,
  language TEXT,
  language_version INTEGER NOT NULL DEFAULT 0,
  data_version INTEGER NOT NULL DEFAULT 0,
  created REAL NOT NULL
);
CREATE TABLE logins (
  kind TEXT NOT NULL,
  external_id TEXT NOT NULL,
  account TEXT NOT NULL REFERENCES accounts(id),
  PRIMARY KEY (kind, external_id)
);
CREATE TABLE tickets (
  ticket_hash TEXT PRIMARY KEY,
  account TEXT NOT NULL REFERENCES accounts(id),
  expires REAL NOT NULL
);
CREATE INDEX tickets_by_expiry ON tickets(expires);
CREATE TABLE records (
  account TEXT PRIMARY KEY REFERENCES accounts(id),
  has_played_tutorial INTEGER NOT NULL DEFAULT 0,
  stale_in_app_rating INTEGER NOT NULL DEFAULT 0,
  language TEXT NOT NULL DEFAULT '',
  has_obtained_friends_reward INTEGER NOT NULL DEFAULT 0
);
CREATE TABLE pairings (
  owner TEXT NOT NULL UNIQUE REFERENCES accounts(id),
  guest TEXT NOT NULL UNIQUE REFERENCES accounts(id),
  created REAL NOT NULL
);
CREATE TABLE friends (
  seq INTEGER PRIMARY KEY AUTOINCREMENT,
  player TEXT NOT NULL REFERENCES accounts(id),
  friend TEXT NOT NULL REFERENCES accounts(id),
  created REAL NOT NULL,
  UNIQUE (player, friend)
);
CREATE TABLE player_data (
  account TEXT NOT NULL REFERENCES accounts(id),
  key TEXT NOT NULL,
  value TEXT NOT NULL,
  version INTEGER NOT NULL,
  updated REAL NOT NULL,
  PRIMARY KEY (account, key)
);
CREATE TABLE title_data (
  key TEXT PRIMARY KEY,
  value TEXT NOT NULL
);
CREATE TABLE catalog (
  seq INTEGER PRIMARY KEY,
  id TEXT NOT NULL UNIQUE,
  friendly_id TEXT NOT NULL UNIQUE,
  type TEXT NOT NULL,
  durable INTEGER NOT NULL,
  prices TEXT NOT NULL
);
CREATE TABLE inventory (
  seq INTEGER PRIMARY KEY AUTOINCREMENT,
  account TEXT NOT NULL REFERENCES accounts(id),
  item_id TEXT NOT NULL,
  amount INTEGER NOT NULL CHECK (amount >= 0),
  UNIQUE (account, item_id)
);
CREATE TABLE transactions (
  id TEXT PRIMARY KEY,
  account TEXT NOT NULL,
  item_id TEXT NOT NULL,
  amount INTEGER NOT NULL,
  prices TEXT NOT NULL,
  time REAL NOT NULL
);
CREATE TABLE currency_grants (
  seq INTEGER PRIMARY KEY AUTOINCREMENT,
  account TEXT NOT NULL,
  currency TEXT NOT NULL,
  amount INTEGER NOT NULL,
  time REAL NOT NULL
);
CREATE INDEX currency_grants_by_player ON currency_grants(account, currency, time);
CREATE TABLE telemetry (
  seq INTEGER PRIMARY KEY AUTOINCREMENT,
  event_id TEXT NOT NULL UNIQUE,
  account TEXT NOT NULL,
  namespace TEXT NOT NULL,
  name TEXT NOT NULL,
  payload TEXT NOT NULL,
  original_timestamp TEXT NOT NULL,
  received REAL NOT NULL
);
CREATE TABLE event_stream (
  seq INTEGER PRIMARY KEY AUTOINCREMENT,
  event_id TEXT NOT NULL UNIQUE,
  account TEXT NOT NULL,
  kind TEXT NOT NULL,
  name TEXT NOT NULL,
  payload TEXT NOT NULL,
  time REAL NOT NULL
);
CREATE TABLE push_tokens (
  account TEXT PRIMARY KEY REFERENCES accounts(id),
  token TEXT NOT NULL,
  updated REAL NOT NULL
);
)sql",
                                                   R"sql(
CREATE TABLE pairing_attempts (
  seq INTEGER PRIMARY KEY AUTOINCREMENT,
  account TEXT NOT NULL REFERENCES accounts(id),
  time REAL NOT NULL
);
CREATE INDEX pairing_attempts_by_player ON pairing_attempts(account, time);
)sql"};

// The store writes its first page as soon as it creates its file, so an empty file, or a journal
// without its file, is a store whose content was lost: serving it as a new store would drop every
// account without a word.
void RefuseLostStore(const std::string& path) {
  namespace fs = std::filesystem;
  // The error_code overloads keep file system problems from throwing; a path that cannot be
  // examined goes on to SQLite, whose open reports the reason.
  std::error_code error;
  if (fs::is_regular_file(path, error)) {
    if (fs::file_size(path, error) == 0 && !error)
      throw StoreError(std::string(ERROR_PREFIX) + "'" + path +
                       "' is an empty file where a store was expected; restore the store from a backup, or "
                       "delete the file to start a new one");
    return;
  }
  // Something other than a regular file is there, such as a directory; SQLite decides whether it
  // can be opened.
  if (fs::exists(path, error)) return;
  for (const char* suffix : {"-wal", "-journal"})
    if (fs::exists(path + suffix, error))
      throw StoreError(std::string(ERROR_PREFIX) + "'" + path + "' is missing but its journal '" + path + suffix +
                       "' is there; restore the store from a backup, or delete the journal to start a new one");
}

}  // namespace

BackendStore::BackendStore(const std::string& path) {
  inMemory_ = path.empty() || path == ":memory:";
  const std::string name = inMemory_ ? ":memory:" : path;
  // Must run before the open, because SQLITE_OPEN_CREATE would accept an empty or missing file as
  // a new database.
  if (!inMemory_) RefuseLostStore(name);
  if (sqlite3_open_v2(name.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr) !=
      SQLITE_OK) {
    // SQLite usually returns a handle even when the open fails; it carries the message and must
    // still be closed. It is null only when memory ran out.
    std::string reason = db_ ? sqlite3_errmsg(db_) : "out of memory";
    sqlite3_close(db_);
    db_ = nullptr;
    throw StoreError("BackendStore : cannot open '" + name + "': " + reason);
  }
  // A constructor that throws never reaches the destructor, so both handlers must close the
  // connection themselves.
  try {
    // Waits up to 5000 ms for a lock held by another connection before a statement fails as busy.
    sqlite3_busy_timeout(db_, 5000);
    sqlite3_extended_result_codes(db_, 1);
    if (!inMemory_) Execute("PRAGMA journal_mode=WAL");
    // FULL syncs the WAL at each commit, so an acknowledged write survives a crash of the machine too.
    Execute("PRAGMA synchronous=FULL");
    // SQLite keeps this setting per connection and ignores a change inside a transaction, so it is
    // set at each open, before Migrate begins one.
    Execute("PRAGMA foreign_keys=ON");
    // Checked before Migrate, so that a damaged file is refused before a schema change is written
    // to it.
    if (!inMemory_) CheckIntegrity();
    Migrate();
  } catch (const StoreError& error) {
    Close();
    // Every refusal at start names the file, so the operator knows which store to restore.
    std::string_view reason = error.what();
    // Avoids a doubled prefix: "BackendStore : the store is damaged" becomes "BackendStore :
    // cannot serve 'a.db': the store is damaged".
    if (reason.starts_with(ERROR_PREFIX)) reason.remove_prefix(std::string_view(ERROR_PREFIX).size());
    throw StoreError(std::string(ERROR_PREFIX) + "cannot serve '" + name + "': " + std::string(reason));
  } catch (...) {
    Close();
    throw;
  }
}

// Statements must be finalized first, since sqlite3_close refuses a connection that still has any.
// A second call finds an empty cache and a null handle, and does nothing.
void BackendStore::Close() {
  for (auto& [sql, statement] : statements_) sqlite3_finalize(statement);
  statements_.clear();
  sqlite3_close(db_);
  db_ = nullptr;
}

void BackendStore::CheckIntegrity() {
  // The quick check reads every page of the file and its journal, without the slower index checks.
  Query check(*this, "PRAGMA quick_check(1)");
  std::string verdict = check.Next() ? check.Text(0) : "no answer";
  if (verdict != "ok")
    throw StoreError(std::string(ERROR_PREFIX) + "the store is damaged (quick check: " + verdict +
                     "); restore it from a backup");
}

BackendStore::~BackendStore() {
  Close();
}

// A new database reports version 0 and runs the migrations from the first. One at version 1 runs
// only MIGRATIONS[1], which adds pairing_attempts, and ends at version 2. SCHEMA_VERSION must not
// exceed the number of entries, or the index would run past the array.
void BackendStore::Migrate() {
  int version = SchemaVersion();
  if (version > SCHEMA_VERSION)
    throw StoreError("BackendStore : the database has schema version " + std::to_string(version) +
                     ", newer than this build's " + std::to_string(SCHEMA_VERSION));
  while (version < SCHEMA_VERSION) {
    // The schema change and its version number commit together, so an interrupted start repeats
    // the whole step instead of meeting tables that already exist.
    Transaction transaction(*this);
    Execute(MIGRATIONS[static_cast<std::size_t>(version)]);
    ++version;
    Execute("PRAGMA user_version=" + std::to_string(version));
    transaction.Commit();
  }
}

// Query needs a non-const store, so this const method prepares and finalizes a statement of its
// own outside the cache.
int BackendStore::SchemaVersion() const {
  sqlite3_stmt* statement = nullptr;
  if (sqlite3_prepare_v2(db_, "PRAGMA user_version", -1, &statement, nullptr) != SQLITE_OK) Fail("user_version");
  int version = sqlite3_step(statement) == SQLITE_ROW ? sqlite3_column_int(statement, 0) : 0;
  sqlite3_finalize(statement);
  return version;
}

void BackendStore::Execute(std::string_view sql) {
  // sqlite3_exec needs a terminated string, which a string_view does not promise. It runs all
  // statements in the text, as the migrations require, and rows they return are dropped.
  std::string text(sql);
  char* message = nullptr;
  if (sqlite3_exec(db_, text.c_str(), nullptr, nullptr, &message) != SQLITE_OK) {
    // The message is copied before it is freed, because SQLite allocated it and the exception
    // outlives it.
    std::string reason = message ? message : "unknown";
    sqlite3_free(message);
    throw StoreError("BackendStore : " + reason);
  }
}

// Holds for the whole connection, so read it before another insert runs.
std::int64_t BackendStore::LastInsertId() const {
  return sqlite3_last_insert_rowid(db_);
}
int BackendStore::Changes() const {
  return sqlite3_changes(db_);
}

// Goes by SQLite's wording, as in "UNIQUE constraint failed: accounts.short_code". A duplicate
// primary key reads the same way, while CHECK, NOT NULL and FOREIGN KEY failures do not match. The
// error text must therefore keep SQLite's message.
bool BackendStore::IsConstraintError(const StoreError& error) {
  return std::string_view(error.what()).find("UNIQUE constraint") != std::string_view::npos;
}

// The cache key is the exact SQL text, so values belong in placeholders; text built with values in
// it would add an entry for each value. Two live Query objects with the same SQL share one
// statement and would disturb each other's rows and bindings.
sqlite3_stmt* BackendStore::Prepared(std::string_view sql) {
  std::string key(sql);
  auto found = statements_.find(key);
  if (found != statements_.end()) return found->second;
  sqlite3_stmt* statement = nullptr;
  if (sqlite3_prepare_v3(db_, key.c_str(), static_cast<int>(key.size()), SQLITE_PREPARE_PERSISTENT, &statement,
                         nullptr) != SQLITE_OK)
    Fail("prepare '" + key + "'");
  statements_.emplace(std::move(key), statement);
  return statement;
}

// Must be called straight after the failing call, since sqlite3_errmsg describes the connection's
// latest one. It always throws, which is why Next can end on it without a return.
void BackendStore::Fail(std::string_view what) const {
  throw StoreError("BackendStore : " + std::string(what) + ": " + sqlite3_errmsg(db_));
}

BackendStore::Query::Query(BackendStore& store, std::string_view sql)
    : store_(store), statement_(store.Prepared(sql)) {}

BackendStore::Query::~Query() {
  // The reset ends a half-read SELECT, which would otherwise hold its read open. It leaves bound
  // values in place, so they are cleared separately for the statement's next user.
  sqlite3_reset(statement_);
  sqlite3_clear_bindings(statement_);
}

// Bind indexes count from 1, matching ?1 in the SQL, while result columns count from 0.
BackendStore::Query& BackendStore::Query::Bind(int index, std::int64_t value) {
  if (sqlite3_bind_int64(statement_, index, value) != SQLITE_OK) store_.Fail("bind");
  return *this;
}

BackendStore::Query& BackendStore::Query::Bind(int index, double value) {
  if (sqlite3_bind_double(statement_, index, value) != SQLITE_OK) store_.Fail("bind");
  return *this;
}

BackendStore::Query& BackendStore::Query::Bind(int index, std::string_view text) {
  // SQLITE_TRANSIENT makes SQLite copy the text at once. LoadCatalog relies on it: the string from
  // prices.dump() is gone by the time Run steps the statement.
  if (sqlite3_bind_text(statement_, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT) != SQLITE_OK)
    store_.Fail("bind");
  return *this;
}

BackendStore::Query& BackendStore::Query::BindNull(int index) {
  if (sqlite3_bind_null(statement_, index) != SQLITE_OK) store_.Fail("bind");
  return *this;
}

bool BackendStore::Query::Next() {
  int result = sqlite3_step(statement_);
  if (result == SQLITE_ROW) return true;
  if (result == SQLITE_DONE) return false;
  store_.Fail(std::string("step '") + sqlite3_sql(statement_) + "'");
}

// Steps to the end and discards any rows, so the statement takes full effect.
void BackendStore::Query::Run() {
  while (Next()) {
  }
}

// Ask this before reading the value: Int and Real give 0 for NULL, and Text gives an empty string.
bool BackendStore::Query::IsNull(int column) const {
  return sqlite3_column_type(statement_, column) == SQLITE_NULL;
}
std::int64_t BackendStore::Query::Int(int column) const {
  return sqlite3_column_int64(statement_, column);
}
double BackendStore::Query::Real(int column) const {
  return sqlite3_column_double(statement_, column);
}
std::string BackendStore::Query::Text(int column) const {
  // The text is fetched before its length, so that sqlite3_column_bytes measures the converted
  // text; using the length keeps embedded zero characters.
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement_, column));
  return text ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(statement_, column))) : std::string();
}

BackendStore::Transaction::Transaction(BackendStore& store) : store_(store) {
  // IMMEDIATE takes the write lock at the start, so waiting for another writer happens here and
  // not midway through the work. SQLite refuses a BEGIN inside a transaction, so these objects
  // cannot be nested.
  store_.Execute("BEGIN IMMEDIATE");
}

BackendStore::Transaction::~Transaction() {
  // Calls SQLite directly because Execute can throw, and a throw from a destructor would end the
  // program.
  if (!done_) sqlite3_exec(store_.db_, "ROLLBACK", nullptr, nullptr, nullptr);
}

void BackendStore::Transaction::Commit() {
  store_.Execute("COMMIT");
  // Set only once COMMIT has succeeded; if it throws, the destructor still rolls back.
  done_ = true;
}

}  // namespace platform::backend
