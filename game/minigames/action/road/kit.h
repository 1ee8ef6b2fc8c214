// Small pieces the road-crossing game and its zigzag twin share: sounds on a
// tagged object's source, panels and labels by name, and the continue
// offered through a rewarded video or ad.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/game_object.h"
#include "engine/core/ptr.h"
#include "engine/time/random.h"
#include "engine/ui/widget.h"
#include "game/services/ads/mobile_ads_manager.h"

namespace RoadCrossing {

using Clip = std::shared_ptr<eng::AudioClip>;

// Plays `clip` once on the audio source of the object tagged `tag`; nothing
// when the tag is empty, the clip unset or no such source exists.
void PlayOnTag(const std::string& tag, const Clip& clip);
// One uniformly random clip of the list, as PlayOnTag.
void PlayRandomOnTag(const std::string& tag, const std::vector<Clip>& clips);

void SetShown(const eng::Ptr<eng::GameObject>& go, bool shown);
// The picture a button shows on its own object: a canvas image or a
// retained-mode sprite; null without one.
eng::Widget* ButtonFace(eng::GameObject* button);
// The text of a label object (a canvas text, a retained-mode label or a
// text mesh, on it or below it), or of a child of `parent` by path.
void SetChildText(eng::GameObject* parent, const std::string& path, const std::string& text);
void SetText(eng::GameObject* labelObject, const std::string& text);

// A uniformly random entry of a non-empty list.
template <class T>
const T& PickRandom(const std::vector<T>& list) {
    return list[static_cast<std::size_t>(eng::Random::Range(0, static_cast<int>(list.size())))];
}

// The continue after a lost round: the rewarded video when ready (its result
// reported to `videoDone`, true only when finished), else the rewarded ad
// (`rewardAdCall` subscribed to its close event first; it unsubscribes itself
// and reads IsRewardFinished). False when neither is ready.
template <class C>
bool OfferRewardedContinue(C* owner, void (C::*rewardAdCall)(), std::function<void(bool finished)> videoDone);
bool ShowRewardedVideo(const eng::Object& owner, std::function<void(bool finished)> done);

template <class C>
bool OfferRewardedContinue(C* owner, void (C::*rewardAdCall)(), std::function<void(bool finished)> videoDone) {
    MobileAdsManager* ads = MobileAdsManager::Instance.get();
    if (!ads) return false;
    if (ads->IsRewardedVideoReady() && ShowRewardedVideo(*owner, std::move(videoDone))) return true;
    if (!ads->IsRewardedAdReady()) return false;
    ads->RewardAdClosed.Add(owner, rewardAdCall);
    ads->ShowRewardedAd();
    return true;
}

}  // namespace RoadCrossing
