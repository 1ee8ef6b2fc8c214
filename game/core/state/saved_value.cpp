/*
 * Reads typed values from the prefs store and turns whatever is there into something the caller
 * can use. The numeric readers go through the same stages: a missing key gives the default, a
 * value of the wrong type gives the default with a warning, and the rest is clamped. The text
 * reader only limits the length. The warnings share one set of keys, which is emptied by a run
 * reset.
 */
#include "game/core/state/saved_value.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "engine/app/engine.h"
#include "engine/data/number_text.h"
#include "engine/data/utf8_text.h"
#include "engine/log/log.h"
#include "engine/store/store.h"

using eng::Prefs;

namespace {

// The set lives inside the function so that it is constructed at the first call, whatever the
// order of static initialisation.
std::set<std::string>& Warned() {
    static std::set<std::string> keys;
    return keys;
}
[[maybe_unused]] const bool g_warnedReset = eng::RegisterRunStaticReset([] { Warned().clear(); });

void WarnOnce(const std::string& key, const std::string& what) {
    // The key alone decides: once a key has warned, a different problem with the same key stays
    // silent until the reset.
    if (Warned().insert(key).second) eng::Log::Warning("saved value " + key + ": " + what);
}

}  // namespace

// The store answers a read of the wrong type with the default it is given, so
// a value that answers two different defaults alike is really there.
int ReadSavedInt(const std::string& key, int defaultValue, int lo, int hi) {
    if (!Prefs::HasKey(key)) return defaultValue;
    int v = Prefs::GetInt(key, 0);
    // A whole number 0 reads as 0 both times, while a text reads as 0 and then 1 and is rejected.
    if (v != Prefs::GetInt(key, 1)) {
        WarnOnce(key, "is not a whole number; " + eng::IntText(defaultValue) + " used");
        return defaultValue;
    }
    // Requires lo <= hi, as std::clamp does. With 0..100, a saved 150 becomes 100 and -5 becomes
    // 0.
    int sound = std::clamp(v, lo, hi);
    if (sound != v) WarnOnce(key, eng::IntText(v) + " is out of range; " + eng::IntText(sound) + " used");
    return sound;
}

float ReadSavedFloat(const std::string& key, float defaultValue, float lo, float hi) {
    if (!Prefs::HasKey(key)) return defaultValue;
    float v = Prefs::GetFloat(key, 0.0f);
    // NaN has to be caught before the clamp: its comparisons are all false, so std::clamp would
    // hand it back unchanged.
    if (std::isnan(v) || v != Prefs::GetFloat(key, 1.0f)) {
        WarnOnce(key, "is not a number; default used");
        return defaultValue;
    }
    float sound = std::clamp(v, lo, hi);
    if (sound != v)
        WarnOnce(key, "is out of range; " + eng::IntText(static_cast<long long>(sound)) + " used");
    return sound;
}

std::string ReadSavedText(const std::string& key, const std::string& defaultValue, std::size_t maxChars) {
    std::string text = Prefs::GetString(key, defaultValue);
    // Taken before the cut, because the warning reports the original length, in bytes, next to a
    // limit in characters.
    const std::size_t bytes = text.size();
    if (eng::Utf8Truncate(text, maxChars))
        WarnOnce(key, "is " + eng::IntText(static_cast<long long>(bytes)) + " bytes long; its first " +
                          eng::IntText(static_cast<long long>(maxChars)) + " characters used");
    return text;
}

std::string SavedTextForLog(const std::string& text) {
    constexpr size_t kShown = 40;
    std::string out = "\"";
    out.append(text, 0, kShown);
    out += '"';
    // A text of 45 bytes shows its first 40 in quotes, then the full size; one of exactly 40 gets
    // no suffix.
    if (text.size() > kShown) out += "... (" + eng::IntText(static_cast<long long>(text.size())) + " bytes)";
    return out;
}
