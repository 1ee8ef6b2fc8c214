/*
 * Tests the key-value stores, the Prefs front end and the default data directory. The contract
 * tests run the same checks on the memory and the file store; the file tests then close and reopen
 * databases, break them, or kill the process that writes them. Prefs and the environment are
 * process-wide state, so the tests that change them put them back. Files live in a TempDir that
 * must outlive any store opened inside it.
 */
#include "engine/store/store.h"

#include <signal.h>
#include <sqlite3.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/log/log.h"
#include "engine/store/data_dir.h"

namespace eng {
namespace {

namespace fs = std::filesystem;

// Owns a unique folder for one test and deletes it with everything inside. The path is empty if
// the folder could not be made.
class TempDir {
public:
    TempDir() {
        std::string pattern = testing::TempDir() + "store_test_XXXXXX";
        path_ = mkdtemp(pattern.data()) ? pattern : "";
    }
    ~TempDir() {
        // The error_code overload reports failure without throwing; an exception leaving a
        // destructor would end the test run.
        std::error_code ec;
        if (!path_.empty()) fs::remove_all(path_, ec);
    }
    const std::string& path() const { return path_; }
    std::string File(const std::string& name) const { return path_ + "/" + name; }

private:
    std::string path_;
};

// Returns the raw bytes, so two files can be compared exactly. A file that cannot be opened gives
// an empty string.
std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void WriteFile(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

bool EndsWith(const std::string& s, const std::string& end) {
    // The size test must come first: for a short name the unsigned subtraction would wrap around,
    // and compare throws on a start position past the end.
    return s.size() >= end.size() && s.compare(s.size() - end.size(), end.size(), end) == 0;
}

// Database files starting with `prefix`, without SQLite's log files beside them.
std::vector<std::string> FilesStartingWith(const std::string& dir, const std::string& prefix) {
    std::vector<std::string> out;
    for (const auto& e : fs::directory_iterator(dir)) {
        std::string name = e.path().filename().string();
        // rfind with position 0 can only match at the start, which makes it a prefix test.
        if (name.rfind(prefix, 0) == 0 && !EndsWith(name, "-wal") && !EndsWith(name, "-shm"))
            out.push_back(e.path().string());
    }
    return out;
}

// Compares bit patterns, because == treats 0.0 and -0.0 as equal and would miss a lost sign.
bool SameBits(float a, float b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// Keys and values that break naive SQL or C-string handling.
const std::string kQuotedKey = "it's \"quoted\"; DROP TABLE kv; --";
// The length of 11 is needed because of the NUL in second place; built from the bare literal, the
// string would stop after "a".
const std::string kOddBytes = std::string("a\0b'\"\\%_\xff\xfe\n", 11);

// --- Behaviour both stores share -------------------------------------------

struct StoreKind {
    const char* name;
    // Gets the test's folder so the file store can live in it; the memory store ignores it.
    std::function<std::unique_ptr<Store>(const TempDir&)> make;
};
// gtest finds this by name lookup and prints the kind's name in failure messages instead of raw
// bytes.
void PrintTo(const StoreKind& k, std::ostream* os) { *os << k.name; }

class StoreContract : public testing::TestWithParam<StoreKind> {
protected:
    // Declared before the store, so it is created first and destroyed last: the store closes its
    // file before the folder is deleted.
    TempDir dir_;
    std::unique_ptr<Store> store_ = GetParam().make(dir_);
};

TEST_P(StoreContract, RoundTripsEachTypeAndAnswersDefaults) {
    Store& s = *store_;
    EXPECT_EQ(s.GetInt("missing"), 0);
    EXPECT_EQ(s.GetInt("missing", 200), 200);
    EXPECT_EQ(s.GetFloat("missing"), 0.0f);
    EXPECT_EQ(s.GetFloat("missing", 65.5f), 65.5f);
    EXPECT_EQ(s.GetString("missing"), "");
    EXPECT_EQ(s.GetString("missing", "Pet"), "Pet");
    EXPECT_FALSE(s.HasKey("missing"));

    // Exactly one of the three optionals is set in each row and selects the setter and getter
    // used. The rows cover the limits of int, the smallest float, empty text, and keys and text
    // with quotes and NUL bytes.
    const struct {
        std::string key;
        std::optional<int> i;
        std::optional<float> f;
        std::optional<std::string> str;
    } cases[] = {
        {"GameCoins", 200, {}, {}},
        {"min", std::numeric_limits<int>::min(), {}, {}},
        {"max", std::numeric_limits<int>::max(), {}, {}},
        {"State_Happy", {}, 65.25f, {}},
        {"tiny", {}, std::numeric_limits<float>::denorm_min(), {}},
        {"GamePetName", {}, {}, "Pet"},
        {"empty", {}, {}, ""},
        {kQuotedKey, {}, {}, kOddBytes},
        {std::string("nul\0key", 7), 7, {}, {}},
    };
    // All rows are written before any is read, so a write that disturbs another key is noticed.
    for (const auto& c : cases) {
        if (c.i) s.SetInt(c.key, *c.i);
        if (c.f) s.SetFloat(c.key, *c.f);
        if (c.str) s.SetString(c.key, *c.str);
    }
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_TRUE(s.HasKey(c.key));
        if (c.i) {
            EXPECT_EQ(s.GetInt(c.key, -1), *c.i);
        }
        if (c.f) {
            EXPECT_TRUE(SameBits(s.GetFloat(c.key, -1.0f), *c.f));
        }
        if (c.str) {
            // The default differs from each stored text, so the row with "" proves that an empty
            // string is stored and not treated as missing.
            EXPECT_EQ(s.GetString(c.key, "default"), *c.str);
        }
    }
    EXPECT_FALSE(s.HasKey("nul")) << "a key is not cut at a NUL byte";
}

// A key holds one value of one type. Setting another type drops the old value, and reading with
// the wrong getter gives the caller's default, not a conversion: after the text is set, GetInt
// returns -1.
TEST_P(StoreContract, SettingAnotherTypeReplacesTheValue) {
    Store& s = *store_;
    s.SetInt("k", 5);
    s.SetString("k", "text");
    EXPECT_EQ(s.GetInt("k", -1), -1);
    EXPECT_EQ(s.GetFloat("k", -1.0f), -1.0f);
    EXPECT_EQ(s.GetString("k"), "text");
    s.SetFloat("k", 2.5f);
    EXPECT_EQ(s.GetString("k", "d"), "d");
    EXPECT_EQ(s.GetFloat("k"), 2.5f);
    s.SetInt("k", 9);
    EXPECT_EQ(s.GetFloat("k", -1.0f), -1.0f);
    EXPECT_EQ(s.GetInt("k"), 9);
}

TEST_P(StoreContract, DeleteKeyAndDeleteAll) {
    Store& s = *store_;
    s.SetInt("a", 1);
    s.SetFloat("b", 2.0f);
    s.SetString(kQuotedKey, "c");
    s.DeleteKey(kQuotedKey);
    EXPECT_FALSE(s.HasKey(kQuotedKey));
    EXPECT_EQ(s.GetString(kQuotedKey, "gone"), "gone");
    EXPECT_TRUE(s.HasKey("a"));
    // Deleting a key that was never set must do no harm.
    s.DeleteKey("never-set");
    s.DeleteAll();
    EXPECT_FALSE(s.HasKey("a"));
    EXPECT_FALSE(s.HasKey("b"));
    // The store has to stay usable after everything in it was deleted.
    s.SetInt("a", 3);
    EXPECT_EQ(s.GetInt("a"), 3);
}

// Runs each contract test once per kind. The names become part of the test names, so they may hold
// only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Stores, StoreContract,
    testing::Values(StoreKind{"Memory", [](const TempDir&) { return MakeMemoryStore(); }},
                    StoreKind{"File",
                              [](const TempDir& d) { return OpenFileStore(d.File("prefs.db")); }}),
    [](const testing::TestParamInfo<StoreKind>& info) { return std::string(info.param.name); });

// --- File store ---------------------------------------------------------------

TEST(FileStore, ReopenFindsExactValuesAndDeletions) {
    TempDir dir;
    // Neither parent folder exists yet; opening the store has to create both.
    const std::string path = dir.File("nested/folders/prefs.db");
    const float floats[] = {0.1f,
                            -0.0f,
                            1.0f / 3.0f,
                            std::numeric_limits<float>::max(),
                            std::numeric_limits<float>::lowest(),
                            std::numeric_limits<float>::denorm_min(),
                            std::numeric_limits<float>::infinity()};
    {
        // The store lives only in this block, so the file is closed before it is opened again
        // below.
        auto s = OpenFileStore(path);
        for (size_t i = 0; i < std::size(floats); ++i) s->SetFloat("f" + std::to_string(i), floats[i]);
        // Kept out of the table because NaN is checked with isnan, not by its exact bits.
        s->SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
        s->SetInt("GameCoins", -7);
        s->SetString(kQuotedKey, kOddBytes);
        s->SetInt("replaced", 1);
        s->SetString("replaced", "now text");
        s->SetInt("deleted", 1);
        s->DeleteKey("deleted");
    }
    ASSERT_TRUE(fs::exists(path)) << "parent folders are created";
    auto s = OpenFileStore(path);
    for (size_t i = 0; i < std::size(floats); ++i) {
        SCOPED_TRACE(i);
        // The default of 99 is not in the table, so a missing key fails the comparison.
        EXPECT_TRUE(SameBits(s->GetFloat("f" + std::to_string(i), 99.0f), floats[i]));
    }
    EXPECT_TRUE(std::isnan(s->GetFloat("nan")));
    EXPECT_EQ(s->GetInt("GameCoins"), -7);
    EXPECT_EQ(s->GetString(kQuotedKey), kOddBytes);
    EXPECT_EQ(s->GetString("replaced"), "now text");
    EXPECT_EQ(s->GetInt("replaced", -1), -1);
    EXPECT_FALSE(s->HasKey("deleted"));

    s->DeleteAll();
    // Closes the store, so the next open reads the deletion from the file.
    s.reset();
    EXPECT_FALSE(OpenFileStore(path)->HasKey("GameCoins"));
}

// Three kinds of file a store cannot use: not a database, a damaged
// database, and someone else's database.
void WriteGarbage(const std::string& path) {
    std::string bytes;
    // A fixed pattern that starts with the bytes 11, 48, 85, which is not the header of a SQLite
    // file. Being computed, it is the same on each run.
    for (int i = 0; i < 5000; ++i) bytes += static_cast<char>((i * 37 + 11) & 0xff);
    WriteFile(path, bytes);
}

void WriteDamagedStore(const std::string& path) {
    {
        auto s = OpenFileStore(path);
        // Fifty values of 100 characters make the file large enough to damage past its first 4096
        // bytes.
        for (int i = 0; i < 50; ++i) s->SetString("key" + std::to_string(i), std::string(100, 'x'));
    }
    // The block above has closed the store, so SQLite's log has been folded into the main file
    // before its bytes are read.
    std::string bytes = ReadFile(path);
    ASSERT_GT(bytes.size(), 8192u);
    // Overwrites the second 4096 bytes only. The header at the start stays intact, so the file
    // still looks like a database when it is opened.
    for (size_t i = 4096; i < 8192; ++i) bytes[i] = static_cast<char>(0xab);
    WriteFile(path, bytes);
}

void WriteForeignDatabase(const std::string& path) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    // A valid database with a table of its own: SQLite opens it without complaint, so the store
    // has to notice the foreign schema itself.
    EXPECT_EQ(sqlite3_exec(db, "CREATE TABLE scores(name TEXT, points INTEGER);"
                               "INSERT INTO scores VALUES('a', 1);",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(db);
}

struct BrokenCase {
    const char* name;
    void (*write)(const std::string& path);
};
void PrintTo(const BrokenCase& c, std::ostream* os) { *os << c.name; }

class BrokenStoreFile : public testing::TestWithParam<BrokenCase> {};

TEST_P(BrokenStoreFile, IsMovedAsideLoggedAndReplacedByAFreshStore) {
    TempDir dir;
    const std::string path = dir.File("prefs.db");
    GetParam().write(path);
    // A failed ASSERT inside a writer only returns from that writer, so the test has to stop here
    // itself.
    ASSERT_FALSE(HasFailure());
    // Taken before the store touches the file, to compare with the copy that is moved aside.
    const std::string original = ReadFile(path);

    LogCapture log;
    {
        auto s = OpenFileStore(path);
        // The damaged file did hold "key0", so this shows that the new store starts empty and
        // salvages nothing.
        EXPECT_FALSE(s->HasKey("key0"));
        s->SetInt("GameCoins", 321);
    }
    auto warnings = log.Lines(LogLevel::Warning);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find(path), std::string::npos) << warnings[0];
    EXPECT_NE(warnings[0].find(".broken-"), std::string::npos) << warnings[0];

    auto aside = FilesStartingWith(dir.path(), "prefs.db.broken-");
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(ReadFile(aside[0]), original) << "the broken file is kept as it was";

    EXPECT_EQ(OpenFileStore(path)->GetInt("GameCoins"), 321);
    // The capture is still running, so a second warning from this reopen would raise the count to
    // 2.
    EXPECT_EQ(log.Lines(LogLevel::Warning).size(), 1u) << "the fresh file opens cleanly";
}

INSTANTIATE_TEST_SUITE_P(Kinds, BrokenStoreFile,
                         testing::Values(BrokenCase{"Garbage", WriteGarbage},
                                         BrokenCase{"Damaged", WriteDamagedStore},
                                         BrokenCase{"ForeignSchema", WriteForeignDatabase}),
                         [](const testing::TestParamInfo<BrokenCase>& info) {
                             return std::string(info.param.name);
                         });

TEST(FileStore, SecondBreakInTheSameSecondDoesNotOverwriteTheFirst) {
    TempDir dir;
    const std::string path = dir.File("prefs.db");
    LogCapture log;
    WriteFile(path, std::string(2000, 'A'));
    // The returned store is a temporary that is destroyed at the end of this statement, so the
    // fresh file is closed before it is removed.
    OpenFileStore(path);
    std::remove(path.c_str());
    WriteFile(path, std::string(2000, 'B'));
    OpenFileStore(path);
    auto aside = FilesStartingWith(dir.path(), "prefs.db.broken-");
    ASSERT_EQ(aside.size(), 2u);
    // One file holds A's and the other B's; equal contents would mean that one of the two was
    // lost.
    EXPECT_NE(ReadFile(aside[0]), ReadFile(aside[1]));
}

TEST(FileStore, UnusablePathFallsBackToMemoryAndLogs) {
    TempDir dir;
    WriteFile(dir.File("plainfile"), "x");
    LogCapture log;
    // A folder cannot be made under a plain file.
    auto s = OpenFileStore(dir.File("plainfile/prefs.db"));
    // Callers always get a usable store here, even though nothing will be kept on disk.
    ASSERT_NE(s, nullptr);
    s->SetInt("a", 4);
    EXPECT_EQ(s->GetInt("a"), 4);
    EXPECT_EQ(log.Lines(LogLevel::Error).size(), 1u);
    EXPECT_EQ(ReadFile(dir.File("plainfile")), "x");
}

TEST(FileStore, CommittedWritesSurviveAKill) {
    TempDir dir;
    const std::string path = dir.File("prefs.db");
    constexpr int kWrites = 200;
    pid_t pid = fork();
    ASSERT_NE(pid, -1);
    if (pid == 0) {
        auto s = OpenFileStore(path);
        // No transaction is open, so each SetInt commits by itself, and the last one must be on
        // disk before the signal is raised.
        for (int i = 1; i <= kWrites; ++i) s->SetInt("k", i);
        raise(SIGKILL);
        _exit(1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(WTERMSIG(status), SIGKILL);
    EXPECT_TRUE(fs::exists(path + "-wal")) << "the child died without a clean close";
    // The writes may still be only in the log file; SQLite replays it when the database is opened
    // again, so the last value, 200, is found.
    EXPECT_EQ(OpenFileStore(path)->GetInt("k"), kWrites);
}

// --- Prefs facade -------------------------------------------------------------

TEST(PrefsFacade, UsesTheSetStoreAndAMemoryStoreWhenNoneIsSet) {
    // Passing null selects the built-in memory store, so GetStore never returns null in this test.
    Prefs::SetStore(nullptr);
    ASSERT_NE(Prefs::GetStore(), nullptr);
    Prefs::SetInt("PrefsTestKey", 3);
    EXPECT_EQ(Prefs::GetInt("PrefsTestKey"), 3);

    auto mine = MakeMemoryStore();
    // Prefs gets only a plain pointer while `mine` keeps ownership, so the pointer must be taken
    // back before `mine` is destroyed.
    Prefs::SetStore(mine.get());
    EXPECT_EQ(Prefs::GetStore(), mine.get());
    EXPECT_FALSE(Prefs::HasKey("PrefsTestKey"));
    Prefs::SetFloat("f", 1.5f);
    Prefs::SetString("s", "v");
    EXPECT_EQ(mine->GetFloat("f"), 1.5f);
    EXPECT_EQ(Prefs::GetString("s"), "v");
    Prefs::DeleteKey("s");
    EXPECT_FALSE(mine->HasKey("s"));

    Prefs::SetStore(nullptr);
    // The built-in store was kept while the other one was in use, so its value is still there.
    EXPECT_EQ(Prefs::GetInt("PrefsTestKey"), 3);
    // That store lives on after this test, so it is emptied for the tests that follow.
    Prefs::DeleteAll();
    EXPECT_FALSE(Prefs::HasKey("PrefsTestKey"));
}

// --- Data folder ---------------------------------------------------------------

class ScopedEnv {
public:
    explicit ScopedEnv(const char* name) : name_(name) {
        // Copied into a string, because setting the variable later may invalidate the pointer from
        // getenv. An unset variable leaves `old_` empty, which differs from one set to "".
        if (const char* v = std::getenv(name)) old_ = v;
    }
    ~ScopedEnv() {
        if (old_) setenv(name_, old_->c_str(), 1);
        else unsetenv(name_);
    }
    void Set(const char* value) {
        if (value) setenv(name_, value, 1);
        else unsetenv(name_);
    }

private:
    // Only the pointer is kept, so the name must outlive this object; a string literal does.
    const char* name_;
    std::optional<std::string> old_;
};

TEST(StoreDataDir, FollowsXdgDataHomeElseHome) {
    ScopedEnv xdg("XDG_DATA_HOME");
    ScopedEnv home("HOME");
    // A fixed HOME makes the expected fallback paths independent of the machine.
    home.Set("/home/player");
    const struct {
        const char* xdg;
        const char* expected;
    } cases[] = {
        {"/data/xdg", "/data/xdg/petgame"},
        {"/data/xdg/", "/data/xdg/petgame"},
        {nullptr, "/home/player/.local/share/petgame"},
        {"", "/home/player/.local/share/petgame"},
        {"relative/dir", "/home/player/.local/share/petgame"},
    };
    // A trailing slash must not be doubled. An unset, empty or relative value is ignored, and the
    // path under HOME is used instead.
    for (const auto& c : cases) {
        // A null pointer cannot be printed as text, so the unset case gets a label.
        SCOPED_TRACE(c.xdg ? c.xdg : "(unset)");
        xdg.Set(c.xdg);
        EXPECT_EQ(DefaultDataDir("petgame"), c.expected);
    }
}

}  // namespace
}  // namespace eng
