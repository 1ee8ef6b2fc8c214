#include <sqlite3.h>

#include <charconv>
#include <chrono>
#include <climits>
#include <filesystem>
#include <limits>
#include <string>
#include <system_error>
#include <vector>

#include "engine/log/log.h"
#include "engine/store/store.h"

namespace eng {
namespace {

namespace fs = std::filesystem;

// Values of the kind column. The value column has no declared type, so each
// value keeps the SQLite type it was bound with (INTEGER, REAL, TEXT).
constexpr int kKindInt = 0;
constexpr int kKindFloat = 1;
constexpr int kKindString = 2;

constexpr const char* kCreateTable =
    "CREATE TABLE kv(key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value) WITHOUT ROWID";
constexpr const char* kUpsert =
    "INSERT INTO kv(key, kind, value) VALUES(?1, ?2, ?3) "
    "ON CONFLICT(key) DO UPDATE SET kind = excluded.kind, value = excluded.value";
constexpr const char* kDeleteKey = "DELETE FROM kv WHERE key = ?1";
constexpr const char* kDeleteAll = "DELETE FROM kv";
constexpr const char* kSelectAll = "SELECT key, kind, value FROM kv";

std::string IntText(long long v) {
    char buf[24];
    auto res = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, res.ptr);
}

// A file that is not a database or is damaged is moved aside; any other
// failure (no permission, locked by another process, disk error) leaves the
// file alone, since it may be perfectly good.
enum class OpenResult { Ok, Broken, Failed };

OpenResult Classify(int rc) {
    int primary = rc & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT ? OpenResult::Broken
                                                                 : OpenResult::Failed;
}

struct Statement {
    sqlite3_stmt* stmt = nullptr;
    Statement() = default;
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    ~Statement() { sqlite3_finalize(stmt); }
};

// Runs one statement to the end. `rows` (when given) receives the first
// column of every row as text.
int Exec(sqlite3* db, const char* sql, std::vector<std::string>* rows = nullptr) {
    Statement s;
    int rc = sqlite3_prepare_v2(db, sql, -1, &s.stmt, nullptr);
    if (rc != SQLITE_OK) return rc;
    while ((rc = sqlite3_step(s.stmt)) == SQLITE_ROW) {
        if (!rows) continue;
        const unsigned char* text = sqlite3_column_text(s.stmt, 0);
        rows->emplace_back(text ? reinterpret_cast<const char*>(text) : "");
    }
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

std::string ColumnBytes(sqlite3_stmt* stmt, int col) {
    const void* data = sqlite3_column_blob(stmt, col);
    int size = sqlite3_column_bytes(stmt, col);
    if (!data || size <= 0) return {};
    return std::string(static_cast<const char*>(data), static_cast<size_t>(size));
}

class SqliteStore final : public Store {
public:
    explicit SqliteStore(std::string path) : path_(std::move(path)), cache_(MakeMemoryStore()) {}

    ~SqliteStore() override {
        for (sqlite3_stmt* s : {upsert_, deleteKey_, deleteAll_}) sqlite3_finalize(s);
        // The last connection to close checkpoints the log into the file; a
        // file that failed to open is left exactly as it was instead.
        if (db_ && !opened_) sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        sqlite3_close(db_);
    }

    SqliteStore(const SqliteStore&) = delete;
    SqliteStore& operator=(const SqliteStore&) = delete;

    OpenResult Open(std::string* reason);

    int GetInt(const std::string& key, int defaultValue) const override {
        return cache_->GetInt(key, defaultValue);
    }
    float GetFloat(const std::string& key, float defaultValue) const override {
        return cache_->GetFloat(key, defaultValue);
    }
    std::string GetString(const std::string& key, const std::string& defaultValue) const override {
        return cache_->GetString(key, defaultValue);
    }
    bool HasKey(const std::string& key) const override { return cache_->HasKey(key); }

    // Outside a transaction each write is its own committed transaction.
    // The cache is updated even when the write fails, so the run stays
    // consistent; the failure is logged (and fails a transaction it is in).
    void SetInt(const std::string& key, int value) override {
        cache_->SetInt(key, value);
        BindKey(upsert_, key, kKindInt);
        sqlite3_bind_int(upsert_, 3, value);
        Run(upsert_, key);
    }
    void SetFloat(const std::string& key, float value) override {
        cache_->SetFloat(key, value);
        BindKey(upsert_, key, kKindFloat);
        // Every float is exactly representable as a double.
        sqlite3_bind_double(upsert_, 3, static_cast<double>(value));
        Run(upsert_, key);
    }
    void SetString(const std::string& key, const std::string& value) override {
        cache_->SetString(key, value);
        BindKey(upsert_, key, kKindString);
        sqlite3_bind_text64(upsert_, 3, value.data(), value.size(), SQLITE_STATIC, SQLITE_UTF8);
        Run(upsert_, key);
    }
    void DeleteKey(const std::string& key) override {
        cache_->DeleteKey(key);
        sqlite3_bind_text64(deleteKey_, 1, key.data(), key.size(), SQLITE_STATIC, SQLITE_UTF8);
        Run(deleteKey_, key);
    }
    void DeleteAll() override {
        cache_->DeleteAll();
        Run(deleteAll_, "");
    }

    void BeginTransaction() override {
        cache_->BeginTransaction();
        if (depth_++ > 0) return;
        failed_ = false;
        int rc = Exec(db_, "BEGIN IMMEDIATE");
        if (rc != SQLITE_OK) Failed("could not start a transaction", rc);
    }
    bool CommitTransaction() override { return End(false); }
    void RollbackTransaction() override { End(true); }

private:
    OpenResult Fail(int rc, const std::string& what, std::string* reason) {
        *reason = what + ": " + (db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc));
        return Classify(rc);
    }
    OpenResult CheckSchema(bool* hasTable, std::string* reason);
    OpenResult Load(std::string* reason);

    void BindKey(sqlite3_stmt* stmt, const std::string& key, int kind) {
        sqlite3_bind_text64(stmt, 1, key.data(), key.size(), SQLITE_STATIC, SQLITE_UTF8);
        sqlite3_bind_int(stmt, 2, kind);
    }

    void Run(sqlite3_stmt* stmt, const std::string& key) {
        // After a failure SQLite may have ended the transaction itself; later
        // writes of the set would then commit one by one, so none is sent.
        if (depth_ == 0 || !failed_) {
            int rc = sqlite3_step(stmt);
            if (rc != SQLITE_DONE) Failed("could not save key '" + key + "'", rc);
        }
        sqlite3_reset(stmt);
        // Bound texts point into the caller's strings; drop them now.
        sqlite3_clear_bindings(stmt);
    }

    void Failed(const std::string& what, int rc) {
        Log::Error("Store " + path_ + ": " + what + ": " + (db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc)));
        if (depth_ > 0) failed_ = true;
    }

    bool End(bool rollback) {
        if (depth_ == 0) return false;
        bool inMemory = rollback ? (cache_->RollbackTransaction(), false) : cache_->CommitTransaction();
        failed_ = failed_ || rollback;
        if (--depth_ > 0) return true;
        bool saved = !failed_;
        if (saved) {
            int rc = Exec(db_, "COMMIT");
            if (rc != SQLITE_OK) {
                Failed("could not commit", rc);
                saved = false;
            }
        }
        if (!saved) {
            if (!sqlite3_get_autocommit(db_)) Exec(db_, "ROLLBACK");
            if (!rollback) Log::Error("Store " + path_ + ": a set of writes was not saved");
        }
        failed_ = false;
        return saved && inMemory;
    }

    std::string path_;
    std::unique_ptr<Store> cache_;
    sqlite3* db_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
    sqlite3_stmt* deleteKey_ = nullptr;
    sqlite3_stmt* deleteAll_ = nullptr;
    bool opened_ = false;
    int depth_ = 0;
    bool failed_ = false;  // a write or the start of the open transaction failed
};

OpenResult SqliteStore::Open(std::string* reason) {
    // Only the main thread uses a store, so SQLite's own locking is not needed.
    int rc = sqlite3_open_v2(path_.c_str(), &db_,
                             SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                             nullptr);
    if (rc != SQLITE_OK) return Fail(rc, "cannot open", reason);
    sqlite3_busy_timeout(db_, 2000);

    // Check before changing anything, so a broken file is moved aside as it was.
    std::vector<std::string> rows;
    rc = Exec(db_, "PRAGMA quick_check", &rows);
    if (rc != SQLITE_OK) return Fail(rc, "cannot read", reason);
    if (rows.empty() || rows[0] != "ok") {
        *reason = "damaged: " + (rows.empty() ? std::string("no check result") : rows[0]);
        return OpenResult::Broken;
    }
    bool hasTable = false;
    OpenResult schema = CheckSchema(&hasTable, reason);
    if (schema != OpenResult::Ok) return schema;

    rows.clear();
    rc = Exec(db_, "PRAGMA journal_mode=WAL", &rows);
    if (rc != SQLITE_OK) return Fail(rc, "cannot switch to WAL", reason);
    if (rows.empty() || rows[0] != "wal")
        Log::Warning("Store " + path_ + ": write-ahead log not available, journal mode is " +
                     (rows.empty() ? std::string("unknown") : rows[0]));
    // With the write-ahead log, NORMAL keeps every commit through a process
    // kill; only a power loss may drop the last commits.
    rc = Exec(db_, "PRAGMA synchronous=NORMAL");
    if (rc != SQLITE_OK) return Fail(rc, "cannot set synchronous mode", reason);

    if (!hasTable) {
        rc = Exec(db_, kCreateTable);
        if (rc != SQLITE_OK) return Fail(rc, "cannot create table", reason);
    }

    for (auto [sql, stmt] : {std::pair{kUpsert, &upsert_}, std::pair{kDeleteKey, &deleteKey_},
                             std::pair{kDeleteAll, &deleteAll_}}) {
        rc = sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, stmt, nullptr);
        if (rc != SQLITE_OK) return Fail(rc, "cannot prepare", reason);
    }
    OpenResult loaded = Load(reason);
    opened_ = loaded == OpenResult::Ok;
    return loaded;
}

// A database is ours when it has no tables yet, or has our table with our
// columns. Anything else belongs to something else and is moved aside.
OpenResult SqliteStore::CheckSchema(bool* hasTable, std::string* reason) {
    std::vector<std::string> tables;
    int rc = Exec(db_,
                  "SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite_%'",
                  &tables);
    if (rc != SQLITE_OK) return Fail(rc, "cannot read schema", reason);
    for (const auto& t : tables) *hasTable = *hasTable || t == "kv";
    if (!*hasTable) {
        if (tables.empty()) return OpenResult::Ok;
        *reason = "not a store: has table '" + tables[0] + "' and no table 'kv'";
        return OpenResult::Broken;
    }

    Statement s;
    rc = sqlite3_prepare_v2(db_, "PRAGMA table_info(kv)", -1, &s.stmt, nullptr);
    if (rc != SQLITE_OK) return Fail(rc, "cannot read schema", reason);
    std::string columns;
    bool keyIsPrimary = false;
    while ((rc = sqlite3_step(s.stmt)) == SQLITE_ROW) {
        std::string name = ColumnBytes(s.stmt, 1);
        if (name == "key") keyIsPrimary = sqlite3_column_int(s.stmt, 5) == 1;
        columns += (columns.empty() ? "" : ",") + name;
    }
    if (rc != SQLITE_DONE) return Fail(rc, "cannot read schema", reason);
    if (columns != "key,kind,value" || !keyIsPrimary) {
        *reason = "not a store: table 'kv' has columns (" + columns + ")";
        return OpenResult::Broken;
    }
    return OpenResult::Ok;
}

OpenResult SqliteStore::Load(std::string* reason) {
    Statement s;
    int rc = sqlite3_prepare_v2(db_, kSelectAll, -1, &s.stmt, nullptr);
    if (rc != SQLITE_OK) return Fail(rc, "cannot read", reason);
    while ((rc = sqlite3_step(s.stmt)) == SQLITE_ROW) {
        std::string key = ColumnBytes(s.stmt, 0);
        int kind = sqlite3_column_int(s.stmt, 1);
        int type = sqlite3_column_type(s.stmt, 2);
        if (kind == kKindInt && type == SQLITE_INTEGER) {
            sqlite3_int64 v = sqlite3_column_int64(s.stmt, 2);
            if (v >= INT_MIN && v <= INT_MAX) {
                cache_->SetInt(key, static_cast<int>(v));
                continue;
            }
        } else if (kind == kKindFloat && (type == SQLITE_FLOAT || type == SQLITE_INTEGER)) {
            cache_->SetFloat(key, static_cast<float>(sqlite3_column_double(s.stmt, 2)));
            continue;
        } else if (kind == kKindFloat && type == SQLITE_NULL) {
            // SQLite stores a NaN as NULL.
            cache_->SetFloat(key, std::numeric_limits<float>::quiet_NaN());
            continue;
        } else if (kind == kKindString && (type == SQLITE_TEXT || type == SQLITE_BLOB)) {
            cache_->SetString(key, ColumnBytes(s.stmt, 2));
            continue;
        }
        Log::Warning("Store " + path_ + ": skipped key '" + key + "' with unreadable value (kind " +
                     IntText(kind) + ")");
    }
    if (rc != SQLITE_DONE) return Fail(rc, "cannot read", reason);
    return OpenResult::Ok;
}

// Renames the file (and its log files, which belong to it) with a
// ".broken-<unix seconds>" suffix; a second break in the same second gets a
// counter, so an earlier broken file is never overwritten.
bool MoveAside(const std::string& path, std::string* movedTo, std::string* error) {
    auto now = std::chrono::system_clock::now().time_since_epoch();
    std::string base = path + ".broken-" +
                       IntText(std::chrono::duration_cast<std::chrono::seconds>(now).count());
    std::string target = base;
    std::error_code ec;
    for (int n = 2; fs::exists(target, ec) || fs::exists(target + "-wal", ec); ++n)
        target = base + "-" + IntText(n);
    fs::rename(path, target, ec);
    if (ec) {
        *error = ec.message();
        return false;
    }
    for (const char* suffix : {"-wal", "-shm"}) {
        std::string from = path + suffix;
        if (!fs::exists(from, ec)) continue;
        fs::rename(from, target + suffix, ec);
        if (ec) Log::Warning("Store " + from + ": could not move aside: " + ec.message());
    }
    *movedTo = target;
    return true;
}

OpenResult TryOpen(const std::string& path, std::unique_ptr<Store>* out, std::string* reason) {
    auto store = std::make_unique<SqliteStore>(path);
    OpenResult result = store->Open(reason);
    // A store that failed is closed here, before its file is touched.
    if (result == OpenResult::Ok) *out = std::move(store);
    return result;
}

}  // namespace

std::unique_ptr<Store> OpenFileStore(const std::string& path) {
    auto fallback = [&](const std::string& why) {
        Log::Error("Store " + path + ": " + why + "; keeping values in memory only");
        return MakeMemoryStore();
    };
    if (path.empty()) return fallback("no file name");

    std::error_code ec;
    fs::path parent = fs::path(path).parent_path();
    if (!parent.empty()) {
        fs::create_directories(parent, ec);
        if (ec) return fallback("cannot create folder " + parent.string() + ": " + ec.message());
    }

    std::unique_ptr<Store> store;
    std::string reason;
    OpenResult result = TryOpen(path, &store, &reason);
    if (result == OpenResult::Ok) return store;
    if (result == OpenResult::Failed) return fallback(reason);

    std::string movedTo, error;
    if (!MoveAside(path, &movedTo, &error))
        return fallback(reason + "; could not move it aside: " + error);
    Log::Warning("Store " + path + " cannot be opened as a store (" + reason + "); moved to " +
                 movedTo + " and started a fresh store");

    reason.clear();
    if (TryOpen(path, &store, &reason) == OpenResult::Ok) return store;
    return fallback("fresh store failed: " + reason);
}

}  // namespace eng
