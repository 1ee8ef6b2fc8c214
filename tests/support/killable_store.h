// A store for testing what survives a kill or a failed write. Its "disk" (a
// map) takes a write at once outside a transaction and a transaction's writes
// only at the outermost commit, as the file store does. After `killAfter`
// writes the process counts as killed: the run goes on in memory, but no
// later write or commit reaches the disk. `failWrite` makes the write with
// that number (1 = the first) fail to save, which fails its transaction.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <variant>

#include <gtest/gtest.h>

#include "engine/store/store.h"

class KillableStore final : public eng::Store {
public:
    using Value = std::variant<int, float, std::string>;
    using Map = std::map<std::string, Value>;

    Map disk;
    int killAfter = -1;  // -1: never killed
    int failWrite = -1;  // -1: no write fails
    int writes = 0;      // writes so far

    // The disk as a fresh process would find it.
    std::unique_ptr<eng::Store> Reopen() const {
        auto s = eng::MakeMemoryStore();
        for (const auto& [k, v] : disk) Put(*s, k, v);
        return s;
    }
    void Seed(const std::string& key, Value v) {
        Put(*live_, key, v);
        disk[key] = std::move(v);
    }

    int GetInt(const std::string& k, int d) const override { return live_->GetInt(k, d); }
    float GetFloat(const std::string& k, float d) const override { return live_->GetFloat(k, d); }
    std::string GetString(const std::string& k, const std::string& d) const override {
        return live_->GetString(k, d);
    }
    bool HasKey(const std::string& k) const override { return live_->HasKey(k); }
    void SetInt(const std::string& k, int v) override { Write(k, v); }
    void SetFloat(const std::string& k, float v) override { Write(k, v); }
    void SetString(const std::string& k, const std::string& v) override { Write(k, v); }
    void DeleteKey(const std::string& k) override { Write(k, std::nullopt); }
    void DeleteAll() override {
        for (const auto& [k, v] : disk) Write(k, std::nullopt);
    }

    void BeginTransaction() override {
        live_->BeginTransaction();
        if (depth_++ == 0) failed_ = false;
    }
    bool CommitTransaction() override { return End(false); }
    void RollbackTransaction() override { End(true); }

private:
    static void Put(eng::Store& s, const std::string& k, const Value& v) {
        if (auto* i = std::get_if<int>(&v)) s.SetInt(k, *i);
        else if (auto* f = std::get_if<float>(&v)) s.SetFloat(k, *f);
        else s.SetString(k, std::get<std::string>(v));
    }
    bool Killed() const { return killAfter >= 0 && writes > killAfter; }

    void Write(const std::string& k, std::optional<Value> v) {
        ++writes;
        if (v) Put(*live_, k, *v);
        else live_->DeleteKey(k);
        bool lost = Killed() || writes == failWrite;
        if (depth_ > 0) {
            pending_[k] = v;
            failed_ = failed_ || lost;
        } else if (!lost) {
            Save(k, v);
        }
    }
    void Save(const std::string& k, const std::optional<Value>& v) {
        if (v) disk[k] = *v;
        else disk.erase(k);
    }
    bool End(bool rollback) {
        bool inMemory = rollback ? (live_->RollbackTransaction(), false) : live_->CommitTransaction();
        failed_ = failed_ || rollback;
        if (--depth_ > 0) return true;
        bool saved = !failed_ && !Killed();
        if (saved)
            for (const auto& [k, v] : pending_) Save(k, v);
        pending_.clear();
        return saved && inMemory;
    }

    std::unique_ptr<eng::Store> live_ = eng::MakeMemoryStore();
    std::map<std::string, std::optional<Value>> pending_;
    int depth_ = 0;
    bool failed_ = false;
};

// Checks that a game action saves all of its writes or none: runs it once
// cleanly, then killed after each of its writes, then with each write
// failing. `prepare(store)` seeds the store and builds what the action needs
// (it runs with the store in place, and its own writes are not counted);
// `act()` is the action. Every disk left behind must be the one before the
// action or the one after it.
template <class Prepare, class Act>
void ExpectAllOrNothing(Prepare prepare, Act act) {
    eng::Store* old = eng::Prefs::GetStore();
    struct Run {
        KillableStore::Map before, after;
        int writes;
    };
    auto run = [&](int killAfter, int failWrite) {
        KillableStore store;
        eng::Prefs::SetStore(&store);
        prepare(store);
        Run r{store.disk, {}, 0};
        const int start = store.writes;
        if (killAfter >= 0) store.killAfter = start + killAfter;
        if (failWrite >= 0) store.failWrite = start + failWrite;
        act();
        r.after = store.disk;
        r.writes = store.writes - start;
        eng::Prefs::SetStore(old);
        return r;
    };
    const Run clean = run(-1, -1);
    ASSERT_GE(clean.writes, 2) << "an action of one write needs no set";
    ASSERT_NE(clean.before, clean.after);
    for (int k = 0; k < clean.writes; ++k) {
        Run r = run(k, -1);
        EXPECT_EQ(r.after, r.before) << "killed after write " << k << " of " << clean.writes;
    }
    for (int f = 1; f <= clean.writes; ++f) {
        Run r = run(-1, f);
        EXPECT_EQ(r.after, r.before) << "write " << f << " of " << clean.writes << " failed";
    }
}
