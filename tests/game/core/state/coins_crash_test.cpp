// Coins written through the facade survive a kill between writes.
#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/store/store.h"
#include "game/core/state/player_prefs_key.h"

namespace {

class CoinsCrash : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = testing::TempDir() + "coins_crash_XXXXXX";
        ASSERT_NE(mkdtemp(dir_.data()), nullptr);
        path_ = dir_ + "/prefs.db";
    }
    void TearDown() override {
        eng::Prefs::SetStore(nullptr);
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
    // The coin count a fresh process finds in the file.
    int CoinsOnDisk() {
        std::unique_ptr<eng::Store> store = eng::OpenFileStore(path_);
        eng::Prefs::SetStore(store.get());
        int coins = PlayerPrefsKey::GetGameCoins();
        eng::Prefs::SetStore(nullptr);
        return coins;
    }
    // In the child: pays through the facade into the file store.
    void OpenInChild() {
        child_store_ = eng::OpenFileStore(path_);
        eng::Prefs::SetStore(child_store_.get());
    }

    std::string dir_, path_;
    std::unique_ptr<eng::Store> child_store_;
};

TEST_F(CoinsCrash, AKillRightAfterAWriteKeepsIt) {
    constexpr int kWrites = 37;
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        OpenInChild();
        for (int i = 0; i < kWrites; ++i) PlayerPrefsKey::AddGameCoins(3);
        raise(SIGKILL);  // no clean-up of any kind
        _exit(0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
    EXPECT_EQ(CoinsOnDisk(), 200 + 3 * kWrites);
}

TEST_F(CoinsCrash, AKillAtAnyMomentLeavesTheLastCommittedCount) {
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        close(fds[0]);
        OpenInChild();
        // Pays one coin at a time for ever, telling the parent each committed count.
        for (;;) {
            PlayerPrefsKey::AddGameCoins(1);
            int coins = PlayerPrefsKey::GetGameCoins();
            if (write(fds[1], &coins, sizeof coins) != sizeof coins) _exit(1);
        }
    }
    close(fds[1]);
    int last = 0, reports = 0;
    while (reports < 50 && read(fds[0], &last, sizeof last) == static_cast<ssize_t>(sizeof last)) ++reports;
    kill(child, SIGKILL);  // whatever happened above, the child must not outlive the test
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    close(fds[0]);
    ASSERT_EQ(reports, 50);
    ASSERT_TRUE(WIFSIGNALED(status));

    // The child may have committed a few more coins before the kill landed, never fewer.
    int onDisk = CoinsOnDisk();
    EXPECT_GE(onDisk, last);
    EXPECT_EQ(last, 250);
}

}  // namespace
