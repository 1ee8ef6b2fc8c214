// Where a build's promotion features download from. The default links name
// no real server, so a build without its own settings shows its built-in list.
#pragma once

#include <string>

struct PromoSettings {
    // The more-apps page's descriptor.
    std::string MoreAppsDescriptorUrl = "https://promo.petgame.invalid/adsMore.json";
    // The promotion window's descriptor.
    std::string FullDescriptorUrl = "https://promo.petgame.invalid/adsFull.json";
    // The image server: an icon's link is this followed by its "icon" value.
    std::string ImageBaseUrl = "https://promo.petgame.invalid/images/";
};
