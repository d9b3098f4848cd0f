#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

struct sqlite3;
struct sqlite3_stmt;

namespace platform::backend {

// A store failure (open, schema, statement); the call's writes are rolled back.
class StoreError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The backend's SQLite database: WAL journal with full sync (an acknowledged commit survives the
// process being killed), a versioned schema created or migrated on open, and a cache of prepared
// statements. One connection, used from one thread at a time.
class BackendStore {
 public:
  static constexpr int SCHEMA_VERSION = 2;

  // ":memory:" (or empty) keeps the database in memory. Throws StoreError naming the file when it
  // cannot be opened, fails SQLite's quick check, is empty (or missing beside its journal) where a
  // store was expected, or holds a newer schema than this build knows. A missing file starts a new store.
  explicit BackendStore(const std::string& path);
  ~BackendStore();
  BackendStore(const BackendStore&) = delete;
  BackendStore& operator=(const BackendStore&) = delete;

  int SchemaVersion() const;
  bool InMemory() const { return inMemory_; }

  // One prepared statement in use: bind parameters by position (from 1), step through rows.
  // Resets the statement when it goes out of scope. Never nest two uses of one SQL text.
  class Query {
   public:
    Query(BackendStore& store, std::string_view sql);
    ~Query();
    Query(const Query&) = delete;
    Query& operator=(const Query&) = delete;

    Query& Bind(int index, std::int64_t value);
    Query& Bind(int index, int value) { return Bind(index, static_cast<std::int64_t>(value)); }
    Query& Bind(int index, double value);
    Query& Bind(int index, std::string_view text);
    Query& Bind(int index, const std::string& text) { return Bind(index, std::string_view(text)); }
    Query& Bind(int index, const char* text) { return Bind(index, std::string_view(text)); }
    Query& Bind(int index, bool value) { return Bind(index, static_cast<std::int64_t>(value ? 1 : 0)); }
    Query& BindNull(int index);
    template <class... A>
    Query& Args(const A&... args) {
      int index = 0;
      (Bind(++index, args), ...);
      return *this;
    }

    // Steps to the next row; false when done. Throws StoreError on a failure.
    bool Next();
    // Steps until done (a write). Throws StoreError on a failure, including a constraint.
    void Run();

    bool IsNull(int column) const;
    std::int64_t Int(int column) const;
    double Real(int column) const;
    std::string Text(int column) const;

   private:
    BackendStore& store_;
    sqlite3_stmt* statement_;
  };

  // BEGIN IMMEDIATE on construction; rolls back unless committed.
  class Transaction {
   public:
    explicit Transaction(BackendStore& store);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
    void Commit();

   private:
    BackendStore& store_;
    bool done_ = false;
  };

  // Runs SQL text without parameters (schema, pragmas).
  void Execute(std::string_view sql);
  // The rowid of the last insert.
  std::int64_t LastInsertId() const;
  // Rows changed by the last write.
  int Changes() const;
  // Whether the last Run failed on a unique constraint (kept for the caller to retry).
  static bool IsConstraintError(const StoreError& error);

 private:
  sqlite3_stmt* Prepared(std::string_view sql);
  [[noreturn]] void Fail(std::string_view what) const;
  void Close();
  void CheckIntegrity();
  void Migrate();

  sqlite3* db_ = nullptr;
  bool inMemory_ = false;
  std::unordered_map<std::string, sqlite3_stmt*> statements_;
};

}  // namespace platform::backend
