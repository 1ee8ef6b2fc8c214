// The ad settings of one build: each build of the app family has its own ad
// unit ids and video game id. Held in BuildSettings::Ads; MobileAdsManager
// takes them when created. The defaults are the desktop build's, which the
// simulated provider accepts.
#pragma once

#include <string>

struct AdsSettings {
    std::string BannerId = "desktop-banner";
    std::string InterstitalId = "desktop-interstitial";
    std::string RewardAdId = "desktop-rewarded";
    std::string VideoGameId = "desktop-video";
};
