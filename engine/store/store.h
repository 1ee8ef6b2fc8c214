// Persistent key-value store of ints, floats and strings.
//
// Every Set is committed before it returns, so a crash or kill loses nothing
// that was written. Reads take a default for a missing key. A key holds one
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
