/*
 * Holds one shared table of texts and a list of the objects that show them. Filling an object
 * looks its key up through the registering form of Get, which puts the object on the list; a
 * language change reloads the table and then fills every listed object again. Lookups do not load
 * anything themselves, so Load has to run before them, as the component's start does.
 */
#include "game/core/util/x_localization.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/log/log.h"
#include "engine/res/resources.h"
#include "engine/ui/graphic.h"
#include "engine/ui/sprite.h"

PG_METHODS(XLocalize) { PG_METHOD(XLocalize, LoadKey); }

// --- table ----------------------------------------------------------------------------

bool LocalizationTable::Add(const std::string& key, const std::string& value) {
    // The index stores positions in the vector, which stay valid because pairs are only appended
    // or all cleared together.
    if (index_.count(key)) return false;
    index_[key] = pairs_.size();
    pairs_.emplace_back(key, value);
    return true;
}

void LocalizationTable::Set(const std::string& key, const std::string& value) {
    if (auto it = index_.find(key); it != index_.end()) pairs_[it->second].second = value;
    else Add(key, value);
}

// The pointer leads into the vector, so it must not be kept across a later Add or Clear.
const std::string* LocalizationTable::Find(const std::string& key) const {
    auto it = index_.find(key);
    return it == index_.end() ? nullptr : &pairs_[it->second].second;
}

void LocalizationTable::Clear() {
    pairs_.clear();
    index_.clear();
}

namespace {

// ParseLocalization skips this string's length as a literal 3, so the two must change together.
constexpr const char* kSeparator = " = ";

// Only a backslash followed by "n" is converted; other backslashes, including one at the very end,
// stay in the value.
std::string LineBreaks(std::string value) {
    std::string out;
    out.reserve(value.size());
    for (size_t i = 0; i < value.size(); ++i) {
        if (value[i] == '\\' && i + 1 < value.size() && value[i + 1] == 'n') {
            out += '\n';
            ++i;
        } else {
            out += value[i];
        }
    }
    return out;
}

}  // namespace

void ParseLocalization(const std::string& text, const std::string& fileName, LocalizationTable& table) {
    size_t start = 0;
    int lineNumber = 0;
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(start, end - start);
        start = end + 1;
        ++lineNumber;
        // Dropped before the split, or the carriage return would end up in the value.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        // The first separator splits the line: "a = b = c" gives key "a" and value "b = c".
        // Nothing is trimmed, so spaces before a key belong to it.
        const size_t at = line.find(kSeparator);
        if (at == std::string::npos) {
            if (line.find_first_not_of(" \t") != std::string::npos)
                eng::Log::Warning("[Localization] " + fileName + " line " + std::to_string(lineNumber) +
                                  ": no \" = \", skipped");
            if (end == text.size()) break;
            continue;
        }
        // The value keeps every later " = " of the line.
        const std::string key = line.substr(0, at);
        const std::string value = LineBreaks(line.substr(at + 3));
        if (!table.Add(key, value))
            eng::Log::Warning("[Localization] Identical keys (" + key + ") found while loading localization");
        if (end == text.size()) break;
    }
}

// --- XLocalization -------------------------------------------------------------------------

std::string XLocalization::filePath = "Localization/";
std::string XLocalization::currentLanguage = "Example";
bool XLocalization::localizationLoaded = false;

// A function-local static is built on the first call, so the table is ready whichever caller comes
// first.
LocalizationTable& XLocalization::Table() {
    static LocalizationTable table;
    return table;
}

std::vector<eng::Ptr<eng::GameObject>>& XLocalization::Registered() {
    static std::vector<eng::Ptr<eng::GameObject>> objects;
    return objects;
}

void XLocalization::Load() {
    if (!localizationLoaded) LoadLocalization();
}

void XLocalization::LoadLocalization() {
    // Cleared before reading, so a failed load leaves no texts of the previous language behind.
    // The flag then stays false: Get answers with the key itself, and the next Load tries the file
    // again.
    Table().Clear();
    const std::string name = filePath + currentLanguage;
    auto text = eng::Resources::LoadText(name, kMaxFileBytes);
    if (!text) {
        eng::Log::Warning("[Localization] Localization not found: " + name);
        localizationLoaded = false;
        return;
    }
    ParseLocalization(*text, name, Table());
    localizationLoaded = true;
}

void XLocalization::setLanguage(const std::string& value) {
    currentLanguage = value;
    // Forces a reload even when the language is the same as before; the table must be new before
    // the objects are refilled.
    localizationLoaded = false;
    Load();
    auto& objects = Registered();
    // Objects that no longer exist leave the list only here.
    std::erase_if(objects, [](const eng::Ptr<eng::GameObject>& o) { return !o; });
    // A refill may register more objects: walk a copy.
    const auto alive = objects;
    for (const auto& o : alive)
        if (o)
            if (auto* l = o->GetComponent<XLocalize>()) l->LoadKey();
}

std::string XLocalization::Get(const std::string& key) {
    if (!localizationLoaded) {
        eng::Log::Warning("[Localization] Localization hasn't been loaded yet.");
        return key;
    }
    if (const std::string* v = Table().Find(key)) return *v;
    eng::Log::Warning("[Localization] Could not find the key " + key);
    return key;
}

std::string XLocalization::Get(eng::GameObject* obj, const std::string& key) {
    if (obj) {
        auto& objects = Registered();
        // An object asks for several keys and is filled many times, so it is searched for first
        // and listed once.
        const bool known =
            std::any_of(objects.begin(), objects.end(), [&](const eng::Ptr<eng::GameObject>& o) { return o.get() == obj; });
        if (!known) objects.emplace_back(obj);
    }
    return Get(key);
}

void XLocalization::Set(const std::string& key, const std::string& value) {
    // Loading clears the table, so it has to come before the change or a later first load would
    // wipe the new value. A language change discards it for the same reason.
    Load();
    Table().Set(key, value);
}

// --- XLocalize ---------------------------------------------------------------------------------

void XLocalize::OnStart() {
    // The table is read once at start and the object filled from it, so a
    // text shows its value before any language change.
    XLocalization::Load();
    LoadKey();
}

// The first component found decides, in the order text, image, raw image; the others are left
// alone.
void XLocalize::LoadKey() {
    eng::GameObject* go = gameObject();
    if (auto* text = GetComponent<eng::Text>()) {
        text->text = XLocalization::Get(go, Key);
        return;
    }
    // With "FilePath" set to "Pics/" and the key's value "logo" the path is "Pics/logo". It is a
    // lambda so that text objects never look up "FilePath".
    auto picture = [&] { return XLocalization::Get(go, "FilePath") + XLocalization::Get(go, Key); };
    if (auto* image = GetComponent<eng::Image>()) {
        const std::string path = picture();
        image->sprite = eng::Sprite::FromTexture(path, eng::Resources::LoadTexture(path));
    } else if (auto* raw = GetComponent<eng::RawImage>()) {
        raw->texture = eng::Resources::LoadTexture(picture());
    }
}
