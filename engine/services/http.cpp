/*
 * Runs each accepted GET on a thread of its own and brings the result back to the main thread. Get
 * puts a job in the handle and hands it to the world's HttpSystem, whose worker runs Fetch, stores
 * the response and posts Finish. Finish joins the worker and calls the callback, unless the job
 * was cancelled. The system's list keeps a job alive while its worker runs, even when the handle
 * is already gone; the posted step holds it only weakly.
 */
#include "engine/services/http.h"

#include <curl/curl.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/core/system.h"
#include "engine/core/world.h"
#include "engine/log/log.h"

namespace eng {

struct HttpRequest::Job {
    std::string url;
    HttpOptions options;
    Done done;                          // main thread only
    std::atomic<bool> cancelled{false};
    std::atomic<bool> finished{false};  // callback ran or was dropped
    HttpResponse response;              // written by the worker before it posts
    std::thread worker;
};

namespace {

// Owns the workers of one world: joins the finished ones, and at the
// world's end cancels and joins the rest.
class HttpSystem : public System {
public:
    explicit HttpSystem(World& world) : world_(world) {}
    ~HttpSystem() override {
        std::vector<std::shared_ptr<HttpRequest::Job>> jobs;
        {
            std::lock_guard<std::mutex> lock(mutex_);
            jobs.swap(jobs_);
        }
        // All are flagged before the first join, so the transfers wind down together rather than
        // one after another.
        for (auto& j : jobs) j->cancelled = true;
        for (auto& j : jobs)
            if (j->worker.joinable()) j->worker.join();
    }

    void Start(const std::shared_ptr<HttpRequest::Job>& job);
    void Finish(const std::shared_ptr<HttpRequest::Job>& job);

private:
    World& world_;
    std::mutex mutex_;
    std::vector<std::shared_ptr<HttpRequest::Job>> jobs_;
};

const bool g_registered =
    RegisterSystem("http", [](World& w) { return std::unique_ptr<System>(new HttpSystem(w)); });

struct Transfer {
    HttpRequest::Job* job;
    std::string body;
    bool tooLarge = false;
};

size_t OnData(char* data, size_t size, size_t count, void* user) {
    auto* t = static_cast<Transfer*>(user);
    const size_t n = size * count;
    // A body of exactly maxBytes passes: with a cap of 10 and 8 held, 2 more fit and 3 abort.
    if (t->body.size() + n > t->job->options.maxBytes) {
        t->tooLarge = true;
        return 0;  // aborts the transfer
    }
    t->body.append(data, n);
    return n;
}

int OnProgress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    // libcurl calls this during the transfer, and a non-zero result aborts it; this is how a
    // cancel reaches the worker.
    return static_cast<Transfer*>(user)->job->cancelled ? 1 : 0;
}

void InitCurlOnce() {
    // Global setup must not run on two threads at once, so it is done here before the first worker
    // exists.
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

HttpResponse Fetch(HttpRequest::Job& job) {
    HttpResponse r;
    CURL* curl = curl_easy_init();
    if (!curl) {
        r.error = "cannot start a transfer";
        return r;
    }
    Transfer t{&job, {}};
    char errbuf[CURL_ERROR_SIZE] = {0};
    curl_easy_setopt(curl, CURLOPT_URL, job.url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    // The floor of 1 ms matters because libcurl takes a total timeout of 0 as no limit: 20.0 gives
    // 20000, 0 or less gives 1.
    const long timeoutMs = static_cast<long>(std::max(0.001, job.options.timeoutSeconds) * 1000.0);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, timeoutMs);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, timeoutMs);
    curl_easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(job.options.maxBytes));
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, OnData);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &t);
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, OnProgress);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &t);
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errbuf);
    const CURLcode code = curl_easy_perform(curl);
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &r.status);
    curl_easy_cleanup(curl);
    // Checked first because an abort by OnData comes back as a plain write error, which would hide
    // the reason.
    if (t.tooLarge || code == CURLE_FILESIZE_EXCEEDED) {
        r.error = "response larger than " + std::to_string(job.options.maxBytes) + " bytes";
    } else if (code == CURLE_OPERATION_TIMEDOUT) {
        r.error = "timed out";
    } else if (code != CURLE_OK) {
        r.error = errbuf[0] ? errbuf : curl_easy_strerror(code);
    } else if (r.status < 200 || r.status > 299) {
        r.error = "HTTP/1.1 " + std::to_string(r.status);
    } else {
        r.ok = true;
        r.body = std::move(t.body);
    }
    return r;
}

void HttpSystem::Start(const std::shared_ptr<HttpRequest::Job>& job) {
    InitCurlOnce();
    std::weak_ptr<HttpRequest::Job> weak = job;
    World* world = &world_;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // Listed before the thread starts: the worker uses a raw pointer, and this entry keeps the
        // job alive if the handle is dropped.
        jobs_.push_back(job);
    }
    // The worker holds the job itself, never the system: the system outlives
    // every worker because its destructor joins them.
    job->worker = std::thread([job = job.get(), world, weak, this] {
        job->response = Fetch(*job);
        world->Post([weak, this] {
            if (auto j = weak.lock()) Finish(j);
        });
    });
}

void HttpSystem::Finish(const std::shared_ptr<HttpRequest::Job>& job) {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        jobs_.erase(std::remove(jobs_.begin(), jobs_.end(), job), jobs_.end());
    }
    // Needed even for a cancelled job: destroying a joinable std::thread ends the program. The
    // worker has already posted, so the wait is short.
    if (job->worker.joinable()) job->worker.join();
    if (job->cancelled || job->finished.exchange(true)) return;
    // Moved to a local so that a callback which cancels or drops its own handle does not destroy
    // the function while it runs.
    HttpRequest::Done done = std::move(job->done);
    if (done) done(job->response);
}

std::string Lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
    return s;
}

}  // namespace

bool HttpUrlAllowed(const std::string& url) {
    const std::string u = Lower(url);
    for (char c : u)
        if (static_cast<unsigned char>(c) <= ' ') return false;
    if (u.rfind("https://", 0) == 0) return u.size() > 8;
    if (u.rfind("http://", 0) != 0) return false;
    // Cut at the first '/', '?' or '#': "localhost:8080/x" after the scheme gives
    // "localhost:8080", and the port is taken off below.
    std::string host = u.substr(7, u.find_first_of("/?#", 7) - 7);
    // In "localhost:x@other" the real host follows the '@', but the cut at ':' would leave
    // "localhost".
    if (host.find('@') != std::string::npos) return false;
    if (host.rfind("[::1]", 0) == 0) return host.size() == 5 || host[5] == ':';
    host = host.substr(0, host.find(':'));
    return host == "127.0.0.1" || host == "localhost";
}

HttpRequest& HttpRequest::operator=(HttpRequest&& other) noexcept {
    if (this != &other) {
        // The request held so far is cancelled first, or its callback would still run with no
        // handle to stop it.
        Cancel();
        job_ = std::move(other.job_);
    }
    return *this;
}

HttpRequest HttpRequest::Get(const std::string& url, Done done, HttpOptions options) {
    HttpRequest req;
    auto job = std::make_shared<Job>();
    job->url = url;
    job->options = options;
    job->done = std::move(done);
    req.job_ = job;
    World* world = World::Current();
    HttpSystem* sys = world ? world->GetSystem<HttpSystem>() : nullptr;
    if (!sys || !HttpUrlAllowed(url)) {
        job->response.error = sys ? "refused link: " + url : "no engine to run the request";
        // With no world there is no queue to answer through, so the job counts as finished and
        // `done` is not called.
        if (!world) {
            job->finished = true;
            return req;
        }
        std::weak_ptr<Job> weak = job;
        world->Post([weak] {
            auto j = weak.lock();
            if (!j || j->cancelled || j->finished.exchange(true)) return;
            Done d = std::move(j->done);
            if (d) d(j->response);
        });
        return req;
    }
    sys->Start(job);
    return req;
}

void HttpRequest::Cancel() {
    if (!job_) return;
    job_->cancelled = true;
    job_->done = nullptr;
    job_.reset();
}

bool HttpRequest::pending() const { return job_ && !job_->finished && !job_->cancelled; }

}  // namespace eng
