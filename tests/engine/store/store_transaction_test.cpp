// Transactions of both stores: all writes of a set are saved or none, in the
// file across a kill, and in memory on a rollback.
#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/store/store.h"

namespace {

// Gives each test its own folder, and a database path in it that does not exist until a store is
// opened there.
class StoreTransactionTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = testing::TempDir() + "store_tx_XXXXXX";
        ASSERT_NE(mkdtemp(dir_.data()), nullptr);
        path_ = dir_ + "/prefs.db";
    }
    void TearDown() override {
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
    // Runs `body` on the file store in a child that is killed right after it.
    void InKilledChild(const std::function<void(eng::Store&)>& body) {
        // The child gets a copy of this process and opens its own store, so the parent must hold
        // no open store on the same file when it forks.
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            auto store = eng::OpenFileStore(path_);
            body(*store);
            // SIGKILL cannot be caught, so no destructor runs: the store is not closed and an open
            // transaction gets no chance to roll back in code.
            raise(SIGKILL);
            _exit(0);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        // Proves the child died from a signal. An assertion that fails here leaves only this
        // helper, not the test that called it.
        ASSERT_TRUE(WIFSIGNALED(status));
    }
    std::string dir_, path_;
};

TEST_F(StoreTransactionTest, AKillBeforeTheCommitKeepsNoneAndAfterItKeepsAll) {
    {
        auto store = eng::OpenFileStore(path_);
        // Written outside a set, so it is saved at once and is the value to fall back to.
        store->SetInt("coins", 200);
    }
    InKilledChild([](eng::Store& s) {
        s.BeginTransaction();
        s.SetInt("coins", 100);
        s.SetInt("balls", 1);
        s.SetString("note", "paid");
        // killed before the commit
    });
    {
        auto store = eng::OpenFileStore(path_);
        // The default of -1 was never stored, so a lost key cannot pass for a saved one.
        EXPECT_EQ(store->GetInt("coins", -1), 200);
        EXPECT_FALSE(store->HasKey("balls"));
        EXPECT_FALSE(store->HasKey("note"));
    }
    InKilledChild([](eng::Store& s) {
        eng::StoreTransaction set(&s);
        s.SetInt("coins", 100);
        s.SetInt("balls", 1);
        // The child's own check results do not reach the parent; a failed commit shows up in the
        // values read after reopening.
        EXPECT_TRUE(set.Commit());
    });
    auto store = eng::OpenFileStore(path_);
    EXPECT_EQ(store->GetInt("coins", -1), 100);
    EXPECT_EQ(store->GetInt("balls", -1), 1);
}

// The same rules for the memory store and the file store.
class BothStores : public StoreTransactionTest, public ::testing::WithParamInterface<bool> {
protected:
    // The parameter picks the store: true is the file store, false the memory store, which starts
    // empty at each call.
    std::unique_ptr<eng::Store> Open() { return GetParam() ? eng::OpenFileStore(path_) : eng::MakeMemoryStore(); }
};

TEST_P(BothStores, ASetLeftWithoutCommitIsUndoneInMemoryToo) {
    auto s = Open();
    s->SetInt("coins", 200);
    s->SetString("food", "Cake+1+5");
    {
        // The set covers a changed key, a new key and a deleted key, so the rollback has to
        // restore, remove and bring back. Leaving the block without Commit triggers it.
        eng::StoreTransaction set(s.get());
        s->SetInt("coins", 100);
        s->SetFloat("sleep", 60);
        s->DeleteKey("food");
        EXPECT_EQ(s->GetInt("coins"), 100) << "reads see the set's writes";
    }
    EXPECT_EQ(s->GetInt("coins"), 200);
    EXPECT_FALSE(s->HasKey("sleep"));
    EXPECT_EQ(s->GetString("food"), "Cake+1+5");
    // Only the file store can be reopened; this shows that the rollback holds on disk and not just
    // in the open store.
    if (GetParam()) {
        s.reset();
        s = Open();
        EXPECT_EQ(s->GetInt("coins"), 200);
        EXPECT_FALSE(s->HasKey("sleep"));
    }
}

TEST_P(BothStores, NestedSetsSaveAtTheOutermostCommitAndAnInnerRollbackFailsAll) {
    auto s = Open();
    {
        eng::StoreTransaction outer(s.get());
        s->SetInt("a", 1);
        {
            eng::StoreTransaction inner(s.get());
            s->SetInt("b", 2);
            // The inner commit reports success, but saving still waits for the outer one.
            EXPECT_TRUE(inner.Commit());
        }
        EXPECT_TRUE(outer.Commit());
    }
    EXPECT_EQ(s->GetInt("a"), 1);
    EXPECT_EQ(s->GetInt("b"), 2);
    {
        eng::StoreTransaction outer(s.get());
        s->SetInt("a", 10);
        { eng::StoreTransaction inner(s.get()); }  // refused
        s->SetInt("b", 20);
        // The inner set ended without a commit, so the outer commit returns false and undoes both
        // writes, including the 20 written after the inner set had ended. The values stay 1 and 2.
        EXPECT_FALSE(outer.Commit());
    }
    EXPECT_EQ(s->GetInt("a"), 1);
    EXPECT_EQ(s->GetInt("b"), 2);
    // Writes after the set commit one by one again.
    s->SetInt("c", 3);
    if (GetParam()) {
        s.reset();
        s = Open();
    }
    EXPECT_EQ(s->GetInt("a"), 1);
    EXPECT_EQ(s->GetInt("c"), 3);
}

// Bool() runs each test twice, and the names end in "File" or "Memory" instead of an index.
INSTANTIATE_TEST_SUITE_P(Stores, BothStores, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "File" : "Memory"; });

}  // namespace
