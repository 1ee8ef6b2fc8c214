// Web requests: a GET runs on a worker thread and its result is handed to
// the main thread through the world's main-thread queue, at a later frame.
//
// A request belongs to its HttpRequest handle: dropping the handle (or
// Cancel) aborts the transfer and its callback never runs, so a download
// cannot outlive the page that asked for it. The world's end cancels and
// waits for every request still running (the app's quit).
//
// Every request has a size cap and a timeout; redirects are not followed.
// Only https links are fetched, and http on the loopback address (local
// servers and tests).
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>

namespace eng {

struct HttpOptions {
    std::size_t maxBytes = 2 * 1024 * 1024;
    double timeoutSeconds = 20.0;
};

struct HttpResponse {
    bool ok = false;   // transfer complete with a 2xx status
    long status = 0;   // HTTP status, 0 when none came
    std::string error;  // why not ok
    std::string body;
};

// Whether a link may be fetched: https, or http to 127.0.0.1, ::1 or localhost.
bool HttpUrlAllowed(const std::string& url);

class HttpRequest {
public:
    using Done = std::function<void(const HttpResponse&)>;

    HttpRequest() = default;
    ~HttpRequest() { Cancel(); }
    HttpRequest(HttpRequest&&) noexcept = default;
    HttpRequest& operator=(HttpRequest&& other) noexcept;
    HttpRequest(const HttpRequest&) = delete;
    HttpRequest& operator=(const HttpRequest&) = delete;

    // Starts a GET (main thread). `done` runs on the main thread once, unless
    // cancelled first. A refused link answers with an error the same way.
    static HttpRequest Get(const std::string& url, Done done, HttpOptions options = {});

    // Aborts the transfer; the callback will not run. Safe to call twice.
    void Cancel();
    // Started and its callback neither ran nor was cancelled.
    bool pending() const;

    struct Job;

private:
    std::shared_ptr<Job> job_;
};

}  // namespace eng
