/*
 * Tests HTTP requests against a server on this machine. Get returns a handle at once, and the
 * callback runs later, on the main thread, while the engine steps. The tests therefore alternate
 * steps with short sleeps, since the server answers in real time, not in engine time. The handle
 * keeps the request alive: cancelling or dropping it means that no callback comes.
 */
#include <gtest/gtest.h>

#include <optional>

#include "engine/services/http.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/loopback_http_server.h"

using eng::HttpOptions;
using eng::HttpRequest;
using eng::HttpResponse;

class HttpTest : public EngineTest {
protected:
    // Runs frames until the response arrived (or about 10 s passed).
    std::optional<HttpResponse> Fetch(const std::string& url, HttpOptions options = {}) {
        std::optional<HttpResponse> got;
        // The handle has to stay in scope during the loop, as dropping it would silence the
        // callback. An empty result means that no answer came at all, while a failed request still
        // yields a response with ok false.
        HttpRequest req = HttpRequest::Get(url, [&](const HttpResponse& r) { got = r; }, options);
        for (int i = 0; i < 2000 && !got; ++i) {
            engine->Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return got;
    }
    LoopbackHttpServer server;
};

TEST_F(HttpTest, ABodyArrivesOnTheMainThreadAtALaterFrame) {
    server.Serve("/a.json", {200, "{\"Version\":1}"});
    std::optional<HttpResponse> got;
    const auto main = std::this_thread::get_id();
    std::thread::id ranOn;
    HttpRequest req = HttpRequest::Get(server.Url("/a.json"), [&](const HttpResponse& r) {
        got = r;
        // Recorded inside the callback, to be compared with the test's own thread afterwards.
        ranOn = std::this_thread::get_id();
    });
    EXPECT_FALSE(got);  // never inside Get
    EXPECT_TRUE(req.pending());
    for (int i = 0; i < 2000 && !got; ++i) {
        engine->Step();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    ASSERT_TRUE(got);
    EXPECT_TRUE(got->ok);
    EXPECT_EQ(got->status, 200);
    EXPECT_EQ(got->body, "{\"Version\":1}");
    EXPECT_EQ(ranOn, main);
    EXPECT_FALSE(req.pending());
}

TEST_F(HttpTest, ErrorStatusOversizeAndTimeoutAreFailuresWithoutABody) {
    server.Serve("/missing", {404, "nope"});
    server.Serve("/big", {200, std::string(5000, 'x')});
    // The answer is held back for 3 s, ten times the 0.3 s timeout used below.
    server.Serve("/slow", {200, "late", 3.0});
    auto missing = Fetch(server.Url("/missing"));
    ASSERT_TRUE(missing);
    EXPECT_FALSE(missing->ok);
    // The status is kept on failure so a caller can tell a 404 from other errors, but the text
    // sent with it is dropped.
    EXPECT_EQ(missing->status, 404);
    EXPECT_TRUE(missing->body.empty());

    // 5000 bytes against a limit of 1000: the whole response fails, and no cut-off body is passed
    // as a success.
    auto big = Fetch(server.Url("/big"), {.maxBytes = 1000});
    ASSERT_TRUE(big);
    EXPECT_FALSE(big->ok);
    EXPECT_NE(big->error.find("larger"), std::string::npos);

    auto slow = Fetch(server.Url("/slow"), {.timeoutSeconds = 0.3});
    ASSERT_TRUE(slow);
    EXPECT_FALSE(slow->ok);
    EXPECT_EQ(slow->error, "timed out");
}

TEST_F(HttpTest, RefusedLinksAnswerWithAnErrorAndAreNeverFetched) {
    struct Case {
        const char* url;
        bool allowed;
    };
    // In this table https passes, while plain http passes just for this machine's own names and
    // addresses, with or without a port. The host has to match as a whole: text before an @ is
    // user info, so that link leads to another host, and a name that merely begins with localhost
    // is another host too.
    for (const Case& c : {Case{"https://example.org/x.json", true}, Case{"http://127.0.0.1:8/x", true},
                          Case{"http://localhost/x", true}, Case{"http://[::1]:80/x", true},
                          Case{"http://example.org/x.json", false}, Case{"file:///etc/passwd", false},
                          Case{"ftp://127.0.0.1/x", false}, Case{"http://127.0.0.1@evil.org/x", false},
                          Case{"http://localhost.evil.org/x", false}, Case{"https://a b", false},
                          Case{"", false}})
        EXPECT_EQ(eng::HttpUrlAllowed(c.url), c.allowed) << c.url;
    // A refused link still reports through the callback, so a caller waiting for an answer is not
    // left hanging.
    auto r = Fetch("file:///etc/hostname");
    ASSERT_TRUE(r);
    EXPECT_FALSE(r->ok);
    EXPECT_NE(r->error.find("refused"), std::string::npos);
}

TEST_F(HttpTest, ACancelledOrDroppedRequestNeverCallsBack) {
    server.Serve("/slow", {200, "late", 0.3});
    int calls = 0;
    HttpRequest kept = HttpRequest::Get(server.Url("/slow"), [&](const HttpResponse&) { ++calls; });
    { HttpRequest dropped = HttpRequest::Get(server.Url("/slow"), [&](const HttpResponse&) { ++calls; }); }
    kept.Cancel();
    // A second Cancel must do no harm.
    kept.Cancel();
    // 120 rounds of 5 ms are at least 0.6 s, twice the server's delay, so a late answer would have
    // arrived by the end.
    for (int i = 0; i < 120; ++i) {
        engine->Step();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_EQ(calls, 0);
}

// Uses its own engine in an inner block instead of the fixture, since the time taken by the
// engine's destructor is what is measured.
TEST(HttpEngineEnd, TheEngineEndsWithoutWaitingForASlowServer) {
    LoopbackHttpServer server;
    server.Serve("/slow", {200, "late", 5.0});
    const auto t0 = std::chrono::steady_clock::now();
    {
        eng::Engine e;
        int calls = 0;
        HttpRequest req = HttpRequest::Get(server.Url("/slow"), [&](const HttpResponse&) { ++calls; });
        e.RunFrames(3);
        req = HttpRequest();  // the handle may also outlive the engine's end
        (void)calls;
    }
    // The limit of 3 s lies below the server's 5 s delay, so an engine that waited for the answer
    // would fail. The server is destroyed after this check and its own end is not timed.
    EXPECT_LT(std::chrono::steady_clock::now() - t0, std::chrono::seconds(3));
}
