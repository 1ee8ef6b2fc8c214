/*
 * Asks StoreLink for the link and takes an empty result as a bad id, so callers can test the
 * returned string.
 */
#include "game/services/promo/store_page.h"

#include "engine/log/log.h"
#include "engine/services/url_opener.h"
#include "game/services/promo/promo_descriptor.h"

std::string OpenStorePage(const std::string& pkg, const std::string& logPrefix) {
    std::string url = StoreLink(pkg);
    if (url.empty())
        eng::Log::Warning(logPrefix + ": not a package id: " + pkg);
    else
        eng::UrlOpener::OpenURL(url);
    return url;
}
