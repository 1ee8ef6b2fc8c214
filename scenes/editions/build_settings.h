// Per-build settings of the app family. Each build is one edition, chosen at
// start with --edition NAME (the pet kind's name in lower case, "puppy" by
// default); everything that differs between editions and is not carried by
// the scenes' models lives here.
#pragma once

#include <string>

#include "game/core/pet/player_type.h"
#include "game/services/ads/ads_settings.h"

struct BuildSettings {
    // The edition's pet kind.
    PlayerType BuildPetKind = PlayerType::Puppy;
    // The animal word the HUD puts into its sprite names.
    std::string BuildHudWord = "Dog";
    // From the second room-change ad of a run on, wait one step longer.
    bool RoomAdsExtraStep = false;
    // Ad unit ids (banner, interstitial, rewarded) and the video ads game id,
    // copied into MobileAdsManager by the scene that creates it.
    AdsSettings Ads;
    // Other per-build settings join here, each with the default of a build
    // that names none.

    // The settings of this build (the default edition until one is selected).
    static const BuildSettings& Current();
    // Selects an edition by name; false for an unknown name, which keeps the
    // settings as they were.
    static bool Select(const std::string& edition);
};
