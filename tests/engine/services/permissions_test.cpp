/*
 * Checks that a permission request is answered on the next frame by a replaceable policy, and that
 * starting an analytics session keeps its key out of the log.
 */
#include <gtest/gtest.h>

#include "engine/log/log.h"
#include "engine/services/analytics.h"
#include "engine/services/permissions.h"
#include "tests/support/engine_fixture.h"

using eng::Permissions;
using eng::PermissionState;

TEST_F(EngineTest, PermissionRequestIsAnsweredTheNextFrameByThePolicy) {
    // The policy is shared by the whole program, so it is saved here and put back at the end.
    auto programPolicy = Permissions::GetPolicy();
    for (bool grant : {true, false}) {
        // Resets the state for each round but not the request count, which therefore reaches 2.
        Permissions::Set(Permissions::kMicrophone, PermissionState::NotAsked);
        Permissions::SetPolicy([grant](const std::string&) { return grant; });
        Permissions::RequestUserPermission(Permissions::kMicrophone);
        EXPECT_EQ(Permissions::State(Permissions::kMicrophone), PermissionState::Asked);
        engine->Step();
        EXPECT_EQ(Permissions::HasUserAuthorizedPermission(Permissions::kMicrophone), grant);
    }
    EXPECT_EQ(Permissions::RequestCount(Permissions::kMicrophone), 2);
    Permissions::SetPolicy(programPolicy);
}

TEST_F(EngineTest, AnalyticsSessionDoesNotLogItsKey) {
    eng::LogCapture log;
    eng::Analytics::SetLogLevel(eng::AnalyticsLogLevel::Verbose);
    eng::Analytics::StartSession("", "SECRETKEY1234567890A");
    EXPECT_TRUE(eng::Analytics::SessionStarted());
    EXPECT_TRUE(log.Contains("Analytics session started"));
    // Searches for just the start of the key, so a shortened key in the log would fail too.
    EXPECT_FALSE(log.Contains("SECRETKEY"));
}
