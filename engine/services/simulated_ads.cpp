/*
 * Plays ads on a timer instead of from a network, with outcomes taken from a config. Loads, shows
 * and closes become timed tasks in the core's queue. With manual delivery Pump moves a simulated
 * clock and runs the due tasks on the caller's thread; with worker delivery a thread runs them by
 * the steady clock and passes the main-thread ones to the poster, or keeps them for Pump. A handle
 * owns a slot with its callbacks and reaches the core through a weak pointer. One full-screen ad
 * at a time goes through BeginOverlayLocked, CountdownEnd and Finish.
 */
#include "engine/services/simulated_ads.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/log/log.h"

namespace eng {
namespace {

// The state of one ad handle. Scheduled callbacks keep it alive, so a handle
// dropped while its load is pending is safe: the callback sees `destroyed`.
struct Slot {
    enum class Kind { Banner, Interstitial, Rewarded };
    Slot(Kind k, std::string id, AdPosition pos) : kind(k), unitId(std::move(id)), position(pos) {}

    std::mutex m;
    const Kind kind;
    const std::string unitId;
    const AdPosition position;
    bool loaded = false;
    bool destroyed = false;
    bool shown = true;  // a banner shows itself on load unless hidden
    // Raised by each load, so the result of an older one can tell that it is out of date.
    uint64_t loadGeneration = 0;
    BannerCallbacks banner;
    InterstitialCallbacks interstitial;
    RewardedAdCallbacks rewarded;
};

// Copies a callback out of the slot under its lock and calls it unlocked,
// so a callback may use the handle again.
template <class Pick, class... A>
void Deliver(const std::shared_ptr<Slot>& slot, Pick pick, A&&... args) {
    // A copy, not a reference: DestroySlot empties the slot's callbacks, and a callback that
    // destroys its own handle would otherwise destroy the function while it runs.
    decltype(pick(*slot)) cb;
    {
        std::lock_guard<std::mutex> lock(slot->m);
        if (slot->destroyed) return;
        cb = pick(*slot);
    }
    if (cb) cb(std::forward<A>(args)...);
}

// A callback that schedules more work with no delay, such as a reload after a failed load, could
// keep one Pump running forever; this bounds it.
constexpr int kMaxCallbacksPerPump = 10000;

}  // namespace

// The state behind the service. Methods ending in Locked expect the caller to hold m. Callbacks
// run with m released, since they may load or show again, which takes it.
struct SimulatedAds::Core {
    struct Task {
        double due = 0.0;
        uint64_t seq = 0;
        bool onMain = false;
        std::function<void()> fn;
    };
    // The ad on screen, with the config values copied when it starts, so that SetConfig does not
    // change an ad already running. Tasks carry its id and do nothing once another ad, or none, is
    // active.
    struct Active {
        uint64_t id = 0;
        AdOverlayKind kind = AdOverlayKind::None;
        double start = 0.0;
        double seconds = 0.0;
        bool ended = false;
        bool pays = false;  // rewarded: the reward is earned at the end of the countdown
        bool playerCloses = false;
        ShowResult videoResult = ShowResult::Finished;
        AdReward reward;
        std::shared_ptr<Slot> slot;
        ResultCallback videoCallback;
    };

    explicit Core(AdDelivery d, SimulatedAdsConfig c)
        : delivery(d), config(std::move(c)), startTime(std::chrono::steady_clock::now()) {}

    const AdDelivery delivery;
    mutable std::mutex m;  // lock order: Core::m before Slot::m
    std::condition_variable cv;
    SimulatedAdsConfig config;
    SimulatedAdsStats stats;
    std::vector<Task> tasks;
    std::deque<std::function<void()>> mainWaiting;
    std::function<void(std::function<void()>)> poster;  // guarded by posterMutex
    std::mutex
        posterMutex;  // held while posting, so clearing the poster waits for a post in flight
    uint64_t nextSeq = 1;
    uint64_t nextOverlayId = 1;
    double simNow = 0.0;
    const std::chrono::steady_clock::time_point startTime;
    bool stopping = false;
    bool videoInitialized = false;
    Active active;
    std::vector<std::weak_ptr<Slot>> banners;
    std::thread worker;

    double NowLocked() const {
        if (delivery == AdDelivery::Manual) return simNow;
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - startTime).count();
    }

    void ScheduleLocked(double delay, bool onMain, std::function<void()> fn) {
        // After Stop no task would run, so none is taken; a handle on another thread may still be
        // holding the core.
        if (stopping) return;
        tasks.push_back(Task{NowLocked() + std::max(0.0, delay), nextSeq++, onMain, std::move(fn)});
        // The worker may be sleeping toward a later task: with one due at 5.0 and a new one at 1.0
        // it has to choose again.
        cv.notify_all();
    }
    void Schedule(double delay, bool onMain, std::function<void()> fn) {
        std::lock_guard<std::mutex> lock(m);
        ScheduleLocked(delay, onMain, std::move(fn));
    }

    // Earliest task, ties in scheduling order; tasks.end() when none.
    std::vector<Task>::iterator EarliestLocked() {
        return std::min_element(tasks.begin(), tasks.end(), [](const Task& a, const Task& b) {
            return a.due != b.due ? a.due < b.due : a.seq < b.seq;
        });
    }

    void WorkerLoop() {
        std::unique_lock<std::mutex> lock(m);
        while (!stopping) {
            if (tasks.empty()) {
                cv.wait(lock);
                continue;
            }
            auto it = EarliestLocked();
            // After any wake-up the choice starts over, as the queue may have changed: due at 2.5
            // and now 2.0 sleeps at most about 0.5.
            double wait = it->due - NowLocked();
            if (wait > 0) {
                cv.wait_for(lock, std::chrono::duration<double>(wait));
                continue;
            }
            // Taken out before the lock is released, because others may change the queue meanwhile
            // and make the iterator invalid.
            Task t = std::move(*it);
            tasks.erase(it);
            if (t.onMain) {
                lock.unlock();
                {
                    // m is free here, so the poster may call back into the core; it must not set
                    // the poster itself, which needs the mutex held here.
                    std::lock_guard<std::mutex> posting(posterMutex);
                    if (poster) {
                        poster(std::move(t.fn));
                        // A moved-from function has no defined content, so it is emptied to show
                        // the test below that it was posted.
                        t.fn = nullptr;
                    }
                }
                lock.lock();
                if (t.fn) mainWaiting.push_back(std::move(t.fn));
                continue;
            }
            lock.unlock();
            t.fn();
            t.fn = nullptr;  // release captures outside the lock
            lock.lock();
        }
    }

    void Stop() {
        // Declared outside the block so that the dropped callbacks are destroyed after m is
        // released; what they captured may call back in here.
        std::vector<Task> dropped;
        std::deque<std::function<void()>> droppedMain;
        {
            std::lock_guard<std::mutex> lock(m);
            stopping = true;
            dropped.swap(tasks);
            droppedMain.swap(mainWaiting);
            cv.notify_all();
        }
        // A callback that is running is waited for, so this must not be called from the worker
        // itself.
        if (worker.joinable()) worker.join();
    }

    void StartLoad(const std::shared_ptr<Slot>& slot, const AdRequest& request) {
        SimulatedAdFormat format;
        {
            std::lock_guard<std::mutex> lock(m);
            stats.lastRequest = request;
            stats.lastUnitId = slot->unitId;
            switch (slot->kind) {
                case Slot::Kind::Banner:
                    ++stats.bannerLoads;
                    // The format is copied now, so a later SetConfig does not touch a pending
                    // load.
                    format = config.banner;
                    break;
                case Slot::Kind::Interstitial:
                    ++stats.interstitialLoads;
                    format = config.interstitial;
                    break;
                case Slot::Kind::Rewarded:
                    ++stats.rewardedLoads;
                    format = config.rewarded;
                    break;
            }
        }
        // m is released before the slot is locked, and the slot before Schedule takes m again;
        // holding it there would break the lock order.
        uint64_t generation;
        {
            std::lock_guard<std::mutex> lock(slot->m);
            if (slot->destroyed) return;
            slot->loaded = false;
            generation = ++slot->loadGeneration;
        }
        // Example with a latency of 1.0: loads at 0.0 and 0.5 fall due at 1.0 and 1.5; the first
        // sees generation 2 instead of 1 and returns, the second reports.
        Schedule(format.loadLatency, false, [slot, generation, format] {
            std::function<void()> loaded;
            AdMessageCallback failed;
            {
                std::lock_guard<std::mutex> lock(slot->m);
                // A newer load or a destroy supersedes this one.
                if (slot->destroyed || generation != slot->loadGeneration) return;
                // Set before the callback runs, so that the callback can show the ad straight
                // away.
                slot->loaded = format.fill;
                switch (slot->kind) {
                    case Slot::Kind::Banner:
                        loaded = slot->banner.loaded;
                        failed = slot->banner.failedToLoad;
                        break;
                    case Slot::Kind::Interstitial:
                        loaded = slot->interstitial.loaded;
                        failed = slot->interstitial.failedToLoad;
                        break;
                    case Slot::Kind::Rewarded:
                        loaded = slot->rewarded.loaded;
                        failed = slot->rewarded.failedToLoad;
                        break;
                }
            }
            if (format.fill) {
                if (loaded) loaded();
            } else if (failed) {
                failed(format.errorMessage);
            }
        });
    }

    // Can run more than once: Destroy and the handle's destructor both come here. An ad already on
    // screen stays there until its countdown or a close, but Deliver no longer reports to the
    // slot.
    static void DestroySlot(const std::shared_ptr<Slot>& slot) {
        std::lock_guard<std::mutex> lock(slot->m);
        slot->destroyed = true;
        slot->loaded = false;
        slot->shown = false;
        slot->banner = {};
        slot->interstitial = {};
        slot->rewarded = {};
    }

    // Takes a loaded slot for showing; false (and nothing changed) when it is not loaded.
    static bool TakeLoaded(const std::shared_ptr<Slot>& slot) {
        std::lock_guard<std::mutex> lock(slot->m);
        if (slot->destroyed || !slot->loaded) return false;
        // One load pays for one show.
        slot->loaded = false;
        return true;
    }

    static bool IsLoaded(const std::shared_ptr<Slot>& slot) {
        std::lock_guard<std::mutex> lock(slot->m);
        return slot->loaded && !slot->destroyed;
    }

    // Shows an interstitial or rewarded slot. Another ad on screen, a slot that
    // is not loaded or a configured failure reports its failedToShow instead.
    void ShowFullScreen(const std::shared_ptr<Slot>& slot) {
        const bool rewarded = slot->kind == Slot::Kind::Rewarded;
        std::lock_guard<std::mutex> lock(m);
        ++(rewarded ? stats.rewardedShows : stats.interstitialShows);
        auto fail = [&](std::string message) {
            // Scheduled rather than called, because m is held here and the callback may need it.
            ScheduleLocked(0.0, false, [slot, rewarded, message] {
                Deliver(
                    slot,
                    [rewarded](Slot& x) {
                        return rewarded ? x.rewarded.failedToShow : x.interstitial.failedToShow;
                    },
                    message);
            });
        };
        // The order decides what a failure costs: with another ad on screen the slot stays loaded,
        // while a configured failure comes after TakeLoaded and uses the load up.
        if (active.kind != AdOverlayKind::None) return fail("Another ad is showing");
        if (!TakeLoaded(slot)) return fail("Ad not loaded");
        const bool configuredToFail =
            rewarded ? config.rewardedShow == RewardedShowOutcome::FailedToShow
                     : config.interstitialShow == InterstitialShowOutcome::FailedToShow;
        if (configuredToFail) return fail(config.showErrorMessage);
        BeginOverlayLocked(rewarded ? AdOverlayKind::Rewarded : AdOverlayKind::Interstitial, slot,
                           {});
    }

    void BeginOverlayLocked(AdOverlayKind kind, std::shared_ptr<Slot> slot,
                            ResultCallback videoCallback) {
        active = Active{};
        active.id = nextOverlayId++;
        active.kind = kind;
        active.start = NowLocked();
        active.seconds = std::max(0.0, config.adSeconds);
        active.pays = config.rewardedShow == RewardedShowOutcome::ClosedWithReward;
        active.playerCloses = config.playerCloses;
        active.videoResult = config.videoResult;
        active.reward = config.reward;
        active.slot = std::move(slot);
        active.videoCallback = std::move(videoCallback);
        uint64_t id = active.id;
        // Scheduled before the countdown, so the smaller seq keeps opening ahead of the reward and
        // closed even when adSeconds is 0.
        if (kind == AdOverlayKind::Rewarded) {
            auto s = active.slot;
            ScheduleLocked(0.0, false,
                           [s] { Deliver(s, [](Slot& x) { return x.rewarded.opening; }); });
        }
        // The raw `this` is enough, as tasks live in this core and Stop joins the worker before
        // the core goes.
        ScheduleLocked(active.seconds, false, [this, id] { CountdownEnd(id); });
    }

    void CountdownEnd(uint64_t id) {
        std::shared_ptr<Slot> rewardSlot;
        AdReward reward;
        bool finish;
        {
            std::lock_guard<std::mutex> lock(m);
            // The player may have closed this ad before its countdown ended, and another may be up
            // by now.
            if (active.id != id || active.kind == AdOverlayKind::None) return;
            active.ended = true;
            if (active.kind == AdOverlayKind::Rewarded && active.pays) {
                rewardSlot = active.slot;
                reward = active.reward;
            }
            // With playerCloses the ad stays up at zero until CloseOverlay is called.
            finish = !active.playerCloses;
        }
        if (rewardSlot)
            Deliver(
                rewardSlot, [](Slot& x) { return x.rewarded.userEarnedReward; }, reward);
        if (finish) Finish(id);
    }

    void Finish(uint64_t id) {
        Active done;
        {
            std::lock_guard<std::mutex> lock(m);
            if (active.id != id || active.kind == AdOverlayKind::None) return;
            // Clearing the active ad under the same lock as the check lets one caller finish it,
            // and leaves the screen free before closed runs, so that callback can show the next
            // ad.
            done = std::move(active);
            active = Active{};
        }
        switch (done.kind) {
            case AdOverlayKind::Interstitial:
                Deliver(done.slot, [](Slot& x) { return x.interstitial.closed; });
                break;
            case AdOverlayKind::Rewarded:
                Deliver(done.slot, [](Slot& x) { return x.rewarded.closed; });
                break;
            case AdOverlayKind::Video:
            case AdOverlayKind::RewardedVideo: {
                // Closed at 2 s of a 5 s ad, `ended` is still false and the result is Skipped.
                ShowResult result = done.ended ? done.videoResult : ShowResult::Skipped;
                auto cb = std::move(done.videoCallback);
                // Video results go to the main thread, whereas the slot callbacks run on the
                // worker when there is one.
                if (cb) Schedule(0.0, true, [cb, result] { cb(result); });
                break;
            }
            case AdOverlayKind::None:
                break;
        }
    }
};

// ---- handles ----------------------------------------------------------------

namespace {

using CoreRef = std::weak_ptr<SimulatedAds::Core>;

// What every handle shares: its slot, and the core, which may go first.
template <class Interface>
class SimHandle : public Interface {
public:
    SimHandle(CoreRef core, std::shared_ptr<Slot> slot)
        : core_(std::move(core)), slot_(std::move(slot)) {}
    ~SimHandle() override { SimulatedAds::Core::DestroySlot(slot_); }
    void Load(const AdRequest& request) override {
        if (auto core = core_.lock()) core->StartLoad(slot_, request);
    }

protected:
    CoreRef core_;
    std::shared_ptr<Slot> slot_;
};

class SimBanner : public SimHandle<BannerAd> {
public:
    using SimHandle::SimHandle;
    void Show() override {
        std::lock_guard<std::mutex> lock(slot_->m);
        if (!slot_->destroyed) slot_->shown = true;
    }
    void Hide() override {
        std::lock_guard<std::mutex> lock(slot_->m);
        slot_->shown = false;
    }
    void Destroy() override { SimulatedAds::Core::DestroySlot(slot_); }
};

class SimInterstitial : public SimHandle<InterstitialAd> {
public:
    using SimHandle::SimHandle;
    bool IsLoaded() const override { return SimulatedAds::Core::IsLoaded(slot_); }
    void Show() override {
        if (auto core = core_.lock()) core->ShowFullScreen(slot_);
    }
    void Destroy() override { SimulatedAds::Core::DestroySlot(slot_); }
};

class SimRewarded : public SimHandle<RewardedAd> {
public:
    using SimHandle::SimHandle;
    bool IsLoaded() const override { return SimulatedAds::Core::IsLoaded(slot_); }
    void Show() override {
        if (auto core = core_.lock()) core->ShowFullScreen(slot_);
    }
};

}  // namespace

// ---- SimulatedAds -------------------------------------------------------------

SimulatedAds::SimulatedAds(AdDelivery delivery, SimulatedAdsConfig config)
    : core_(std::make_shared<Core>(delivery, std::move(config))) {
    // The thread gets a raw pointer, since a shared one would let it keep alive the core that owns
    // it; the destructor stops and joins it first.
    if (delivery == AdDelivery::WorkerThread)
        core_->worker = std::thread([c = core_.get()] { c->WorkerLoop(); });
}

SimulatedAds::~SimulatedAds() { core_->Stop(); }

void SimulatedAds::SetConfig(const SimulatedAdsConfig& config) {
    std::lock_guard<std::mutex> lock(core_->m);
    core_->config = config;
}

SimulatedAdsConfig SimulatedAds::Config() const {
    std::lock_guard<std::mutex> lock(core_->m);
    return core_->config;
}

void SimulatedAds::SetMainThreadPoster(std::function<void(std::function<void()>)> post) {
    // Once this returns no post through the old poster is still running, so what it used may be
    // destroyed.
    std::lock_guard<std::mutex> posting(core_->posterMutex);
    core_->poster = std::move(post);
}

int SimulatedAds::Pump(double seconds) {
    Core& c = *core_;
    int ran = 0;
    if (c.delivery == AdDelivery::WorkerThread) {
        // `seconds` is not used here. Callbacks that arrive while these run wait for the next
        // Pump.
        std::deque<std::function<void()>> waiting;
        {
            std::lock_guard<std::mutex> lock(c.m);
            waiting.swap(c.mainWaiting);
        }
        for (auto& fn : waiting) {
            fn();
            ++ran;
        }
        return ran;
    }
    {
        std::lock_guard<std::mutex> lock(c.m);
        // The whole step is added first: in Pump(3) from 0, a task due at 1 that schedules another
        // after 1 s puts it at 4, not 2, so it waits for a later Pump.
        c.simNow += std::max(0.0, seconds);
    }
    while (ran < kMaxCallbacksPerPump) {
        std::function<void()> fn;
        {
            std::lock_guard<std::mutex> lock(c.m);
            auto it = c.EarliestLocked();
            if (it == c.tasks.end() || it->due > c.simNow) break;
            fn = std::move(it->fn);
            c.tasks.erase(it);
        }
        fn();
        ++ran;
    }
    if (ran == kMaxCallbacksPerPump)
        Log::Warning("SimulatedAds: callback limit reached in one pump");
    return ran;
}

int SimulatedAds::Pending() const {
    std::lock_guard<std::mutex> lock(core_->m);
    return static_cast<int>(core_->tasks.size() + core_->mainWaiting.size());
}

AdOverlayState SimulatedAds::Overlay() const {
    Core& c = *core_;
    std::lock_guard<std::mutex> lock(c.m);
    AdOverlayState s;
    s.kind = c.active.kind;
    s.visible = c.active.kind != AdOverlayKind::None;
    // Started at 10 for 5 s and asked at 12, this gives 3; past the end it stays at 0.
    if (s.visible) s.secondsLeft = std::max(0.0, c.active.start + c.active.seconds - c.NowLocked());
    // Handles drop their slots without telling the core, so dead entries are removed here.
    std::erase_if(c.banners, [](const std::weak_ptr<Slot>& w) { return w.expired(); });
    for (auto& w : c.banners) {
        auto slot = w.lock();
        if (!slot) continue;
        std::lock_guard<std::mutex> slotLock(slot->m);
        if (slot->destroyed || !slot->loaded || !slot->shown) continue;
        (slot->position == AdPosition::Top ? s.topBannerVisible : s.bottomBannerVisible) = true;
    }
    return s;
}

bool SimulatedAds::CloseOverlay() {
    Core& c = *core_;
    std::lock_guard<std::mutex> lock(c.m);
    if (c.active.kind == AdOverlayKind::None) return false;
    uint64_t id = c.active.id;
    // Finish takes m, which is held here, so it runs as a task; a second close queues a second
    // one, which finds the id gone.
    c.ScheduleLocked(0.0, false, [core = &c, id] { core->Finish(id); });
    return true;
}

SimulatedAdsStats SimulatedAds::Stats() const {
    std::lock_guard<std::mutex> lock(core_->m);
    return core_->stats;
}

void SimulatedAds::Initialize(std::function<void()> onComplete) {
    std::lock_guard<std::mutex> lock(core_->m);
    ++core_->stats.initializeCalls;
    if (onComplete) core_->ScheduleLocked(core_->config.initLatency, false, std::move(onComplete));
}

std::unique_ptr<BannerAd> SimulatedAds::CreateBanner(const std::string& unitId, BannerSize,
                                                     AdPosition position,
                                                     BannerCallbacks callbacks) {
    auto slot = std::make_shared<Slot>(Slot::Kind::Banner, unitId, position);
    slot->banner = std::move(callbacks);
    {
        std::lock_guard<std::mutex> lock(core_->m);
        core_->banners.push_back(slot);
    }
    return std::make_unique<SimBanner>(core_, std::move(slot));
}

std::unique_ptr<InterstitialAd> SimulatedAds::CreateInterstitial(const std::string& unitId,
                                                                 InterstitialCallbacks callbacks) {
    // The position is a filler: only slots in the banners list have theirs read.
    auto slot = std::make_shared<Slot>(Slot::Kind::Interstitial, unitId, AdPosition::Top);
    slot->interstitial = std::move(callbacks);
    return std::make_unique<SimInterstitial>(core_, std::move(slot));
}

std::unique_ptr<RewardedAd> SimulatedAds::CreateRewardedAd(const std::string& unitId,
                                                           RewardedAdCallbacks callbacks) {
    auto slot = std::make_shared<Slot>(Slot::Kind::Rewarded, unitId, AdPosition::Top);
    slot->rewarded = std::move(callbacks);
    return std::make_unique<SimRewarded>(core_, std::move(slot));
}

bool SimulatedAds::IsInitialized() const {
    std::lock_guard<std::mutex> lock(core_->m);
    return core_->videoInitialized;
}

void SimulatedAds::Initialize(const std::string& gameId) {
    std::lock_guard<std::mutex> lock(core_->m);
    // Takes effect at once, with no callback, unlike the ad Initialize above.
    core_->videoInitialized = true;
    core_->stats.lastVideoGameId = gameId;
}

bool SimulatedAds::IsReady(const std::string& placement) const {
    std::lock_guard<std::mutex> lock(core_->m);
    if (!core_->videoInitialized) return false;
    if (placement == kVideoPlacement) return core_->config.videoReady;
    if (placement == kRewardedVideoPlacement) return core_->config.rewardedVideoReady;
    return false;
}

void SimulatedAds::Show(const std::string& placement, ResultCallback onResult) {
    Core& c = *core_;
    std::lock_guard<std::mutex> lock(c.m);
    ++c.stats.videoShows;
    bool known = placement == kVideoPlacement || placement == kRewardedVideoPlacement;
    // IsReady does not look at the screen, but this does: a ready placement still fails while
    // another ad is up.
    bool ready =
        c.videoInitialized && known &&
        (placement == kVideoPlacement ? c.config.videoReady : c.config.rewardedVideoReady) &&
        c.active.kind == AdOverlayKind::None;
    if (!ready) {
        if (onResult)
            c.ScheduleLocked(0.0, true, [cb = std::move(onResult)] { cb(ShowResult::Failed); });
        return;
    }
    // No slot is needed, as Finish reports a video through its callback alone.
    c.BeginOverlayLocked(
        placement == kVideoPlacement ? AdOverlayKind::Video : AdOverlayKind::RewardedVideo, nullptr,
        std::move(onResult));
}

}  // namespace eng
