/*
 * Checks that UrlOpener keeps opened links in order, passes them to the handler when one is set,
 * logs a link when none is, and starts empty with a new engine.
 */
#include <gtest/gtest.h>

#include "engine/log/log.h"
#include "engine/services/url_opener.h"
#include "tests/support/engine_fixture.h"

using eng::UrlOpener;

TEST_F(EngineTest, OpenedLinksAreKeptInOrderAndHandedToThePlatform) {
    std::vector<std::string> handed;
    UrlOpener::SetHandler([&](const std::string& url) { handed.push_back(url); });
    UrlOpener::OpenURL("https://example.org/a");
    UrlOpener::OpenURL("market://details?id=x.y");
    // The handler captures `handed` by reference, so it is taken out before that local goes away.
    UrlOpener::SetHandler({});
    EXPECT_EQ(handed, (std::vector<std::string>{"https://example.org/a", "market://details?id=x.y"}));
    EXPECT_EQ(UrlOpener::Opened(), handed);
}

TEST_F(EngineTest, WithoutAPlatformHandlerALinkIsLoggedAndAnEmptyOneIgnored) {
    eng::LogCapture log;
    UrlOpener::OpenURL("https://example.org/b");
    UrlOpener::OpenURL("");
    EXPECT_TRUE(log.Contains("Open URL: https://example.org/b"));
    EXPECT_EQ(UrlOpener::Opened().size(), 1u);
}

TEST(UrlOpenerRun, EachEngineStartsWithNoLinks) {
    { eng::Engine e; UrlOpener::OpenURL("https://example.org/c"); }
    // The first engine has already ended here, so its link must not carry over.
    eng::Engine fresh;
    EXPECT_TRUE(UrlOpener::Opened().empty());
}
