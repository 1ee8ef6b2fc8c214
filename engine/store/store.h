// Persistent key-value store of ints, floats and strings.
//
// A Set outside a transaction is committed before it returns, so a crash or
// kill loses nothing that was written. Writes inside a transaction (see
// StoreTransaction) are committed together at its end: a kill, or a failed
// write, in between keeps none of them. Reads take a default for a missing
// key and always see the latest writes, committed or not. A key holds one
// value; setting it with another type replaces it (reads of the other types
// then answer their defaults).
#pragma once

#include <memory>
#include <string>

namespace eng {

class Store {
public:
    virtual ~Store() = default;

    virtual int GetInt(const std::string& key, int defaultValue = 0) const = 0;
    virtual float GetFloat(const std::string& key, float defaultValue = 0.0f) const = 0;
    virtual std::string GetString(const std::string& key, const std::string& defaultValue = "") const = 0;
    virtual void SetInt(const std::string& key, int value) = 0;
    virtual void SetFloat(const std::string& key, float value) = 0;
    virtual void SetString(const std::string& key, const std::string& value) = 0;
    virtual bool HasKey(const std::string& key) const = 0;
    virtual void DeleteKey(const std::string& key) = 0;
    virtual void DeleteAll() = 0;

    // Transactions nest: only the outermost commit saves. A rollback, at any
    // depth, fails the whole outermost transaction: at its end every write
    // since it began is undone in memory too. Prefer StoreTransaction.
    virtual void BeginTransaction() = 0;
    // False when the outermost transaction ended without saving (rolled back,
    // or a write or the commit failed; logged). Inner commits answer true.
    virtual bool CommitTransaction() = 0;
    virtual void RollbackTransaction() = 0;
};

// One committed set of writes: every write from construction to Commit() is
// saved in one commit, or none is. Leaving the scope without Commit() rolls
// the writes back (in memory too), so an early return or an exception
// changes nothing.
class StoreTransaction {
public:
    explicit StoreTransaction(Store* store);
    // On the store the game reads and writes (Prefs).
    StoreTransaction();
    ~StoreTransaction();
    StoreTransaction(const StoreTransaction&) = delete;
    StoreTransaction& operator=(const StoreTransaction&) = delete;

    // Ends the set; true when it was saved (always true when nested).
    bool Commit();

private:
    Store* store_;
    bool open_ = true;
};

// A store that lives in memory only (tests, and a fallback when no file can be opened).
std::unique_ptr<Store> MakeMemoryStore();

// A store in an SQLite file in WAL mode. A file that cannot be opened as a
// store is moved aside (renamed with a ".broken-<stamp>" suffix) with a log
// line and a fresh file is made; it is never deleted. Returns a memory store
// (logged) when even a fresh file cannot be made.
std::unique_ptr<Store> OpenFileStore(const std::string& path);

// The store the running game reads and writes. Engine sets it; tests may set their own.
class Prefs {
public:
    // Null goes back to a process-wide memory store, so a read or write with
    // no engine running still works.
    static void SetStore(Store* store);
    // Never null: the store set, or that memory store.
    static Store* GetStore();

    static int GetInt(const std::string& key, int defaultValue = 0);
    static float GetFloat(const std::string& key, float defaultValue = 0.0f);
    static std::string GetString(const std::string& key, const std::string& defaultValue = "");
    static void SetInt(const std::string& key, int value);
    static void SetFloat(const std::string& key, float value);
    static void SetString(const std::string& key, const std::string& value);
    static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key);
    static void DeleteAll();
    // Writes are committed at once; kept for callers that ask for an explicit save.
    static void Save() {}
};

}  // namespace eng
