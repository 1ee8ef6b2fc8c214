/*
 * Turns downloaded descriptor text into a PromoDescriptor and holds the checks for the names and
 * ids in it. Faults in the outer structure reject the whole text through one helper, while a bad
 * entry is logged and passed over so the rest survive. StoreLink applies the same package id check
 * again, so it can be called with ids from elsewhere.
 */
#include "game/services/promo/promo_descriptor.h"

#include <nlohmann/json.hpp>

#include "engine/log/log.h"

namespace {
// Compares ASCII ranges directly, so the locale has no effect and bytes of accented letters are
// refused.
bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The pointer refers into the JSON value and is valid only while that value lives; the parser
// copies the strings into the item.
const std::string* StringAt(const nlohmann::json& o, const char* key) {
    auto it = o.find(key);
    return it != o.end() && it->is_string() ? it->get_ptr<const std::string*>() : nullptr;
}
}  // namespace

bool IsPlainFileName(const std::string& name) {
    if (name.empty() || name.size() > 128 || name == "." || name == "..") return false;
    for (char c : name)
        if (!IsLetter(c) && !IsDigit(c) && c != '_' && c != '-' && c != '.') return false;
    return true;
}

bool IsPackageId(const std::string& pkg) {
    if (pkg.empty() || pkg.size() > 255) return false;
    int segments = 0;
    // True while the next character must begin a segment. "com.petgame.zigzag" ends with 3
    // segments and false; "com..x" fails at the second dot, and "com." fails at the end because
    // this is still true.
    bool atStart = true;
    for (char c : pkg) {
        if (c == '.') {
            if (atStart) return false;
            atStart = true;
            continue;
        }
        if (atStart) {
            if (!IsLetter(c)) return false;
            atStart = false;
            ++segments;
        } else if (!IsLetter(c) && !IsDigit(c) && c != '_') {
            return false;
        }
    }
    return !atStart && segments >= 2;
}

std::string StoreLink(const std::string& pkg) {
    return IsPackageId(pkg) ? "market://details?id=" + pkg : std::string();
}

std::optional<PromoDescriptor> ParsePromoDescriptor(const std::string& text, std::string* error,
                                                    const std::string& logPrefix) {
    auto fail = [&](const std::string& why) -> std::optional<PromoDescriptor> {
        if (error) *error = why;
        return std::nullopt;
    };
    nlohmann::json j = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (j.is_discarded()) return fail("not JSON");
    if (!j.is_object()) return fail("not an object");
    PromoDescriptor d;
    if (auto v = j.find("Version"); v != j.end()) {
        if (!v->is_number_integer()) return fail("\"Version\" is not an integer");
        // Read as 64 bits so that 3000000000 reaches the range check instead of being cut to fit
        // an int.
        const auto n = v->get<long long>();
        if (n < INT32_MIN || n > INT32_MAX) return fail("\"Version\" is out of range");
        d.Version = static_cast<int>(n);
    }
    if (auto g = j.find("games"); g != j.end()) {
        if (!g->is_array()) return fail("\"games\" is not an array");
        int index = 0;
        for (const auto& e : *g) {
            const int i = index++;
            // Only kept entries count towards the limit. With 35 good entries the loop stops at i
            // = 30 and reports 35 - 30 = 5 skipped.
            if (static_cast<int>(d.Items.size()) == kMaxPromoEntries) {
                eng::Log::Warning(logPrefix + ": " + std::to_string(g->size() - static_cast<std::size_t>(i)) +
                                  " entries beyond the first " + std::to_string(kMaxPromoEntries) + " skipped");
                break;
            }
            const std::string* name = e.is_object() ? StringAt(e, "name") : nullptr;
            const std::string* pkg = e.is_object() ? StringAt(e, "pkg") : nullptr;
            const std::string* icon = e.is_object() ? StringAt(e, "icon") : nullptr;
            if (!name || !pkg || !icon) {
                eng::Log::Warning(logPrefix + ": entry " + std::to_string(i) + " skipped: not an object with name, pkg and icon");
                continue;
            }
            if (!IsPlainFileName(*icon) || !IsPackageId(*pkg)) {
                eng::Log::Warning(logPrefix + ": entry " + std::to_string(i) + " skipped: unsafe icon or pkg");
                continue;
            }
            d.Items.push_back({*name, *icon, *pkg});
        }
    }
    // Set after the loop, so it counts the kept entries and not those in the text.
    d.AppsCount = static_cast<int>(d.Items.size());
    return d;
}
