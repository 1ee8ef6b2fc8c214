// libFuzzer target for the cross-promotion descriptor: whatever the text,
// parsing never crashes, a kept entry names only a plain file and a package
// id with a store link, the count matches the entries, and reading the same
// text twice gives the same result.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/log/log.h"
#include "game/services/promo/promo_descriptor.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    eng::Log::SetConsoleLevel(eng::LogLevel::Error);  // skipped entries are logged by design
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::string error;
    const auto d = ParsePromoDescriptor(text, &error, "fuzz");
    const auto again = ParsePromoDescriptor(text);
    if (d.has_value() != again.has_value()) std::abort();
    if (!d) {
        if (error.empty()) std::abort();
        return 0;
    }
    if (d->AppsCount != static_cast<int>(d->Items.size()) || again->AppsCount != d->AppsCount ||
        again->Version != d->Version)
        std::abort();
    for (const PromoAppItem& item : d->Items) {
        if (!IsPlainFileName(item.IconUrl) || item.IconUrl.find_first_of("/\\") != std::string::npos ||
            item.IconUrl == ".." || !IsPackageId(item.Id) || StoreLink(item.Id).empty())
            std::abort();
    }
    return 0;
}
