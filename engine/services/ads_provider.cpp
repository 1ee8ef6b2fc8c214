/*
 * Holds the running program's ad providers in two atomic pointers, readable from any thread, and
 * ties result callbacks to the life of their owner.
 */
#include "engine/services/ads_provider.h"

#include <atomic>

#include "engine/core/system.h"

namespace eng {
namespace {
std::atomic<MobileAdsProvider*> g_mobile{nullptr};
std::atomic<VideoAdsService*> g_video{nullptr};
// Each engine starts without providers, so none outlives the run that set it.
const bool g_resetProviders = RegisterRunStaticReset([] { AdsServices::Set(nullptr, nullptr); });
}  // namespace

VideoAdsService::ResultCallback WhileAlive(const Object& owner,
                                           VideoAdsService::ResultCallback cb) {
    // A weak reference, so a callback still waiting for its result does not keep the token alive.
    std::weak_ptr<LifeToken> life = owner.Life();
    return [life, cb = std::move(cb)](ShowResult r) {
        auto token = life.lock();
        // The token can outlast its object while someone else holds it, so both are checked.
        if (!token || !token->object || !cb) return;
        cb(r);
    };
}

void AdsServices::Set(MobileAdsProvider* mobile, VideoAdsService* video) {
    g_mobile.store(mobile);
    g_video.store(video);
}
MobileAdsProvider* AdsServices::Mobile() { return g_mobile.load(); }
VideoAdsService* AdsServices::Video() { return g_video.load(); }

}  // namespace eng
