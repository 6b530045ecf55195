/*
 * Stores preferences in an SQLite database and keeps a second database as a fallback. Load must
 * come first: it reads and checks everything, then refreshes the fallback, or goes through Recover
 * when the content is damaged. Commit then writes changed keys through the connection that Load or
 * StartFrom left in database_. A null database_ means that nothing can be saved, and
 * awaitsCreation_ tells Commit to try making the file again. Whole databases are built as drafts
 * by Replace and renamed into place. DatabaseError carries failures from Database to these
 * methods, which turn them into a fallback, a log entry or a returned reason.
 */
#include "platform/preference_file.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include <limits>
#include <stdexcept>

#include "engine/base/log.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

constexpr const char* kFileName = "preferences.db";
constexpr const char* kLastGoodFileName = "preferences.last-good.db";
constexpr const char* kWriteAheadSuffix = "-wal";

/// The `kind` column. Saved games depend on these numbers.
enum class Kind { text = 0, integer = 1, real = 2, flag = 3, unsignedLong = 4 };

/// Never leaves this file.
struct DatabaseError : std::runtime_error {
  DatabaseError(int code, const std::string& reason) : runtime_error(reason), code(code) {}

  /// The content is at fault, rather than the disk or the permissions.
  bool IsDamage() const {
    // SQLITE_ERROR counts as damage because a query gets it when the table or a column does not
    // exist.
    return code == SQLITE_CORRUPT || code == SQLITE_NOTADB || code == SQLITE_ERROR;
  }

  int code;
};

fs::path WithSuffix(fs::path path, std::string_view suffix) { return path += suffix; }

bool Exists(const fs::path& path) {
  std::error_code ignored;
  return fs::exists(path, ignored);
}

/// Renames the database and its write-ahead log to a name that is not yet taken.
std::optional<fs::path> SetAside(const fs::path& path) {
  fs::path aside;
  int number = 0;
  do {
    // Both names must be free: if only "preferences.damaged-1.db-wal" exists, number 1 is still
    // taken and 2 is tried.
    aside = path.parent_path() / fmt::format("preferences.damaged-{}.db", ++number);
  } while (Exists(aside) || Exists(WithSuffix(aside, kWriteAheadSuffix)));

  // SQLite finds a log by its database's name, so both files get the same number. The old log must
  // not stay behind, where it would sit beside the new database. A file that does not exist is
  // skipped, so a name can come back with no database under it.
  for (const char* suffix : {"", kWriteAheadSuffix}) {
    std::error_code error;
    if (Exists(WithSuffix(path, suffix))) {
      fs::rename(WithSuffix(path, suffix), WithSuffix(aside, suffix), error);
    }
    if (error) return std::nullopt;
  }
  return aside;
}

}  // namespace

/// One connection. Every failure is a DatabaseError.
class PreferenceFile::Database {
 public:
  enum class Mode {
    live,
    /// Reads the main file alone and writes nothing, not even a lock.
    snapshot,
    create,
  };

  Database(const fs::path& path, Mode mode) {
    const int flags = mode == Mode::snapshot ? SQLITE_OPEN_READONLY
                      : mode == Mode::create ? SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE
                                             : SQLITE_OPEN_READWRITE;
    const std::string uri = Uri(path) + (mode == Mode::snapshot ? "?immutable=1" : "");
    sqlite3* connection = nullptr;
    const int code = sqlite3_open_v2(uri.c_str(), &connection, flags | SQLITE_OPEN_URI, nullptr);
    // SQLite usually gives a connection even when opening fails. Owning it before the check lets
    // Check read its message and still gets it closed.
    connection_.reset(connection);
    Check(code);
    // Closing would fold the write-ahead log into a file that may turn out to be damaged.
    sqlite3_db_config(connection, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    // Without this SQLite wants a shared-memory file, which a full disk cannot give.
    Execute("PRAGMA locking_mode=EXCLUSIVE");
    // The transaction is left open for Replace to fill and commit. A rollback journal would be of
    // no use, since a draft that fails is deleted.
    if (mode == Mode::create) {
      Execute(
          "PRAGMA journal_mode=OFF; BEGIN;"
          "CREATE TABLE preferences(key TEXT PRIMARY KEY, kind INTEGER NOT NULL, value)");
    }
  }

  Preferences::Values ReadAll() {
    // The check stops at the first problem. A sound database gives the single row "ok"; other text
    // becomes the reason for the damage.
    const Statement check = Prepare("PRAGMA integrity_check(1)");
    if (Step(check) && Text(check, 0) != "ok") throw DatabaseError(SQLITE_CORRUPT, Text(check, 0));

    Preferences::Values values;
    const Statement rows = Prepare("SELECT key, kind, value FROM preferences");
    while (Step(rows)) values.emplace(Text(rows, 0), ValueOf(rows));
    return values;
  }

  void PrepareForWriting() {
    Execute("PRAGMA synchronous=NORMAL; PRAGMA journal_mode=WAL");
    // A checkpoint waits for the disk inside some frame. A short log keeps that wait short.
    Execute("PRAGMA wal_autocheckpoint=250");
    // By now the content has been read in full or freshly written, so closing may fold the log
    // into the main file again.
    sqlite3_db_config(connection_.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
  }

  // Inserts the key or overwrites both its kind and its value, so a key may change type. The
  // statement is prepared once and kept, which spares parsing the SQL for each key.
  void Put(const std::string& key, const Preferences::Value& value) {
    if (!put_)
      put_ = Prepare(
          "INSERT INTO preferences VALUES(?1, ?2, ?3) ON CONFLICT(key) "
          "DO UPDATE SET kind = ?2, value = ?3");
    // SQLite refuses new bindings on a statement that has been stepped and not reset.
    sqlite3_reset(put_.get());
    BindText(put_, 1, key);
    // The overload for the held type binds the value and returns the kind that ValueOf will need
    // to read it back.
    const Kind kind = std::visit([this](const auto& held) { return BindValue(held); }, value);
    Check(sqlite3_bind_int(put_.get(), 2, static_cast<int>(kind)));
    Step(put_);
  }

  void Erase(const std::string& key) {
    const Statement erase = Prepare("DELETE FROM preferences WHERE key = ?1");
    BindText(erase, 1, key);
    Step(erase);
  }

  void Execute(const char* sql) {
    Check(sqlite3_exec(connection_.get(), sql, nullptr, nullptr, nullptr));
  }

  // The result is ignored, because BEGIN may have failed or SQLite may have rolled back by itself,
  // and then there is no transaction to end.
  void RollBack() { sqlite3_exec(connection_.get(), "ROLLBACK", nullptr, nullptr, nullptr); }

 private:
  struct Closer {
    void operator()(sqlite3* connection) const { sqlite3_close(connection); }
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
  };
  using Statement = std::unique_ptr<sqlite3_stmt, Closer>;

  // Both mean the third item: SQLite counts columns from 0 and parameters from 1.
  static constexpr int kValueColumn = 2;
  static constexpr int kValueParameter = 3;

  static std::string Uri(const fs::path& path) {
    std::string uri = "file:";
    for (const char c : path.lexically_normal().string()) {
      // These characters have a meaning in a URI, so a folder "a?b" is written "a%3Fb". The
      // percent sign is escaped too, or a name that holds "%20" would be decoded into a space.
      uri += c == '%' || c == '?' || c == '#' ? fmt::format("%{:X}", int{c}) : std::string(1, c);
    }
    return uri;
  }

  static std::string Text(const Statement& row, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row.get(), column));
    // The byte count keeps text with a zero byte inside whole. NULL becomes an empty string.
    return text ? std::string(text, sqlite3_column_bytes(row.get(), column)) : std::string();
  }

  static Preferences::Value ValueOf(const Statement& row) {
    switch (static_cast<Kind>(sqlite3_column_int(row.get(), 1))) {
      case Kind::text: return Text(row, kValueColumn);
      case Kind::integer: return int32_t{sqlite3_column_int(row.get(), kValueColumn)};
      case Kind::flag: return sqlite3_column_int(row.get(), kValueColumn) != 0;
      case Kind::unsignedLong:
        return static_cast<uint64_t>(sqlite3_column_int64(row.get(), kValueColumn));
      case Kind::real:
        // SQLite stores a NaN as NULL.
        return sqlite3_column_type(row.get(), kValueColumn) == SQLITE_NULL
                   ? std::numeric_limits<float>::quiet_NaN()
                   : static_cast<float>(sqlite3_column_double(row.get(), kValueColumn));
    }
    // A stored kind such as 9 ends here. The code counts as damage, so one such row sends the
    // whole store to Recover.
    throw DatabaseError(SQLITE_CORRUPT, "a value is of no known kind");
  }

  Kind BindValue(const std::string& value) {
    BindText(put_, kValueParameter, value);
    return Kind::text;
  }
  Kind BindValue(float value) {
    Check(sqlite3_bind_double(put_.get(), kValueParameter, value));
    return Kind::real;
  }
  Kind BindValue(int32_t value) { return BindWhole(value, Kind::integer); }
  Kind BindValue(bool value) { return BindWhole(value, Kind::flag); }
  Kind BindValue(uint64_t value) {
    // SQLite's integers are signed. The largest uint64_t is stored as -1, and the cast in ValueOf
    // turns it back.
    return BindWhole(static_cast<int64_t>(value), Kind::unsignedLong);
  }
  Kind BindWhole(int64_t value, Kind kind) {
    Check(sqlite3_bind_int64(put_.get(), kValueParameter, value));
    return kind;
  }

  void BindText(const Statement& statement, int index, const std::string& text) {
    // SQLITE_STATIC means that SQLite does not copy the text, so the string must live until the
    // statement has been stepped. Put and Erase both step before they return.
    Check(sqlite3_bind_text64(statement.get(), index, text.data(), text.size(), SQLITE_STATIC,
                              SQLITE_UTF8));
  }

  Statement Prepare(const char* sql) {
    sqlite3_stmt* statement = nullptr;
    Check(sqlite3_prepare_v2(connection_.get(), sql, -1, &statement, nullptr));
    return Statement(statement);
  }

  /// Whether a row came.
  bool Step(const Statement& statement) {
    const int code = sqlite3_step(statement.get());
    if (code != SQLITE_ROW && code != SQLITE_DONE) Check(code);
    return code == SQLITE_ROW;
  }

  void Check(int code) {
    if (code != SQLITE_OK) throw DatabaseError(code, sqlite3_errmsg(connection_.get()));
  }

  std::unique_ptr<sqlite3, Closer> connection_;
  // Declared after the connection so that it is destroyed first: sqlite3_close refuses a
  // connection that still has statements.
  Statement put_;
};

PreferenceFile::PreferenceFile(const fs::path& folder)
    : path_(folder / kFileName), lastGoodPath_(folder / kLastGoodFileName) {
  std::error_code ignored;
  fs::create_directories(folder, ignored);
}

// Defined here because unique_ptr needs the complete Database to delete it, and the header only
// declares that class.
PreferenceFile::~PreferenceFile() = default;

Preferences::Values PreferenceFile::Load() {
  if (!Exists(path_)) {
    // A fallback or a log without the database means that a store was lost. With neither, this is
    // a first start and empty values are right.
    const bool hadStore = Exists(lastGoodPath_) || Exists(WithSuffix(path_, kWriteAheadSuffix));
    if (hadStore) return Recover("it is missing");
    Preferences::Values none;
    StartFrom(none);
    return none;
  }
  // SQLite would take an empty file for a new database, and delete its write-ahead log.
  std::error_code ignored;
  // When the size cannot be read, file_size gives the largest value and not 0, so opening the file
  // gets to report the real error.
  if (fs::file_size(path_, ignored) == 0) return Recover("it is empty");

  try {
    // The connection stays local until everything has been read. If reading throws, it is closed
    // before Recover renames the file.
    auto database = std::make_unique<Database>(path_, Database::Mode::live);
    Preferences::Values values = database->ReadAll();
    database_ = std::move(database);
    // Only values that passed the check reach the fallback. If this write fails, the older
    // fallback stays and loading still succeeds.
    Replace(lastGoodPath_, values);
    return values;
  } catch (const DatabaseError& error) {
    if (error.IsDamage()) return Recover(error.what());
    // A sound store on a read-only disk must stay where it is.
    std::optional<Preferences::Values> values = ReadSnapshot(path_);
    if (!values) return Recover(error.what());
    Log::Error("{} cannot be written ({}): this run will not be saved", path_.string(),
               error.what());
    // database_ stays null and awaitsCreation_ false, so each later Commit returns a reason and
    // leaves the store alone.
    return *std::move(values);
  }
}

std::optional<std::string> PreferenceFile::Commit(const Preferences::Values& values,
                                                  const std::set<std::string, std::less<>>& keys) {
  // The disk may have room again.
  if (awaitsCreation_) StartFrom(values);
  if (!database_) return fmt::format("{} is not open for writing", path_.string());
  try {
    // The flag is set only after the preparation succeeds, so a failed one is tried again at the
    // next Commit.
    if (!writable_) database_->PrepareForWriting();
    writable_ = true;
    database_->Execute("BEGIN");
    for (const std::string& key : keys) {
      // With keys "a" and "b" and only "a" in values, "a" is written and "b" deleted.
      if (const auto found = values.find(key); found != values.end()) {
        database_->Put(key, found->second);
      } else {
        database_->Erase(key);
      }
    }
    database_->Execute("COMMIT");
    return std::nullopt;
  } catch (const DatabaseError& error) {
    // Undoes the keys already written and frees the connection for the next BEGIN.
    database_->RollBack();
    return fmt::format("{}: {}", path_.string(), error.what());
  }
}

Preferences::Values PreferenceFile::Recover(const std::string& reason) {
  std::optional<Preferences::Values> lastGood = ReadSnapshot(lastGoodPath_);
  const char* outcome = lastGood ? "the last good copy is used" : "there is no good copy";
  Preferences::Values values = std::move(lastGood).value_or(Preferences::Values{});

  const std::optional<fs::path> aside = SetAside(path_);
  const std::string whereabouts = !aside           ? "it stays untouched and nothing will be saved"
                                  : Exists(*aside) ? "it is kept as " + aside->string()
                                                   : "a new one is made";
  Log::Error("{} cannot be read ({}): {}; {}", path_.string(), reason, whereabouts, outcome);
  // When the old database could not be moved, starting anew would rename a draft over it. Skipping
  // that leaves database_ null, so nothing is saved.
  if (aside) StartFrom(values);
  return values;
}

void PreferenceFile::StartFrom(const Preferences::Values& values) {
  // Raised first and lowered only once the connection is open. After a failure in either step, the
  // next Commit comes back here with its own, newer values.
  awaitsCreation_ = true;
  if (!Replace(path_, values)) return;
  try {
    database_ = std::make_unique<Database>(path_, Database::Mode::live);
    awaitsCreation_ = false;
  } catch (const DatabaseError& error) {
    Log::Warning("{} could not be opened: {}", path_.string(), error.what());
  }
}

std::optional<Preferences::Values> PreferenceFile::ReadSnapshot(const fs::path& path) {
  try {
    return Database(path, Database::Mode::snapshot).ReadAll();
  } catch (const DatabaseError&) {
    return std::nullopt;
  }
}

bool PreferenceFile::Replace(const fs::path& path, const Preferences::Values& values) {
  const fs::path draft = WithSuffix(path, ".tmp");
  std::error_code error;
  // A draft left by a killed run already has the table, and CREATE TABLE would fail on it.
  fs::remove(draft, error);
  try {
    // The connection lives only inside the try block, so it is closed before the draft is renamed
    // or removed.
    Database database(draft, Database::Mode::create);
    for (const auto& [key, value] : values) database.Put(key, value);
    database.Execute("COMMIT");
  } catch (const DatabaseError& failure) {
    Log::Warning("{} could not be written: {}", path.string(), failure.what());
    fs::remove(draft, error);
    return false;
  }
  fs::rename(draft, path, error);
  return !error;
}

}  // namespace platform
