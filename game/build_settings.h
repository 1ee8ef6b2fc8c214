// Per-build settings of the app family. Each build is one edition, chosen at
// start with --edition NAME (the pet kind's name in lower case, "puppy" by
// default); everything that differs between editions and is not carried by
// the scenes' models lives here. The editions themselves are build data
// (scenes/editions/), handed over at start-up.
#pragma once

#include <string>
#include <vector>

#include "game/core/pet/player_type.h"
#include "game/services/ads/ads_settings.h"
#include "game/services/promo/promo_settings.h"

// One row of the app family's analytics key table: an edition's app
// identifier and the key the analytics service issued for that app.
struct AnalyticsKeyRow {
    std::string AppIdentifier;
    std::string Key;
};

// Which extra placement the yard's Christmas decorations get.
enum class ChristmasItemsLayout { Standard, Cat, Basset, PuppyAndChick, ParrotHusky };

struct BuildSettings {
    // The build's app identifier (its store package name); per-build tables
    // are matched against it.
    std::string AppIdentifier = "com.petgame.puppy";
    // The edition's pet kind.
    PlayerType BuildPetKind = PlayerType::Puppy;
    // The animal word the HUD puts into its sprite names.
    std::string BuildHudWord = "Dog";
    // From the second room-change ad of a run on, wait one step longer.
    bool RoomAdsExtraStep = false;
    // The yard's games button and the menu's exit space their interstitials
    // with PlayerPrefsKey::CanShowGameAds instead of showing every ready one.
    bool PaceMiniGameAds = false;
    // The bedroom is seen through its second camera (the puppy, husky and puppy-and-chick editions).
    bool UseSecondBedroomCamera = false;
    // Dress-room skins are dog breeds that rebuild the pet model (the dog edition).
    bool SkinItemsAreBreeds = false;
    // The dress room offers no eye category (the cat edition).
    bool HideEyeDress = false;
    // The dress room's hat button toggles the companion's hat (the husky edition).
    bool HatTogglesCompanionHat = false;
    // The yard's Christmas decorations' placement.
    ChristmasItemsLayout ChristmasItems = ChristmasItemsLayout::Standard;
    // Ad unit ids (banner, interstitial, rewarded) and the video ads game id,
    // copied into MobileAdsManager by the scene that creates it.
    AdsSettings Ads;
    // The store page the bubble shooter's settings panel links to.
    std::string LikePetStoreUrl = "https://store.example.com/apps/com.petgame.likepet";
    // The promotion features' descriptor links and image server.
    PromoSettings Promo;
    // Other per-build settings join here, each with the default of a build
    // that names none.

    // The settings of this build (the default edition until one is selected).
    static const BuildSettings& Current();
    // Selects an edition by name; false for an unknown name, which keeps the
    // settings as they were.
    static bool Select(const std::string& edition);
    // The family's analytics keys, one row per edition that has a key of its
    // own; the start screen takes the first row matching AppIdentifier.
    static const std::vector<AnalyticsKeyRow>& AnalyticsKeys();

    // The family's editions (kept, not copied); selects the default one.
    static void UseEditions(const struct EditionTables& tables);
};

struct Edition {
    std::string name;
    BuildSettings settings;
};

struct EditionTables {
    std::vector<Edition> editions;
    std::string defaultEdition;
    std::vector<AnalyticsKeyRow> analyticsKeys;
};
