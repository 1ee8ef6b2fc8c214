// The text table of the interface: one text file per language under
// "Localization/", each line a key, " = " and a value ("\n" in a value is a
// line break). XLocalize fills its object's text, sprite or texture from it.
//
// The table is loaded on first use and again on every language change; each
// XLocalize fills itself when it starts and again when the language changes.
#pragma once

#include <cstddef>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ptr.h"

namespace eng {
class GameObject;
}

// Key-value pairs in file order.
class LocalizationTable {
public:
    // Adds the pair; false (and nothing changed) when the key is there already.
    bool Add(const std::string& key, const std::string& value);
    // Replaces a known key's value in place, or adds the pair.
    void Set(const std::string& key, const std::string& value);
    const std::string* Find(const std::string& key) const;
    const std::vector<std::pair<std::string, std::string>>& pairs() const { return pairs_; }
    void Clear();

private:
    std::vector<std::pair<std::string, std::string>> pairs_;
    std::unordered_map<std::string, size_t> index_;
};

// Reads the lines of a localisation file into `table`. Lines may end in
// "\r\n"; a line without " = " is skipped with a log line naming `fileName`
// and the line number (blank lines silently); a key seen before keeps its
// first value.
void ParseLocalization(const std::string& text, const std::string& fileName, LocalizationTable& table);

class XLocalization {
public:
    static std::string filePath;         // "Localization/"
    // A language's texts take some kilobytes; a larger file is refused.
    static constexpr std::size_t kMaxFileBytes = 1024 * 1024;
    static std::string currentLanguage;  // "Example"

    static const std::string& language() { return currentLanguage; }
    // Stores the language, loads its table and refills every registered object.
    static void setLanguage(const std::string& value);

    // Loads the table when it is not loaded.
    static void Load();
    // Loads the table of the current language.
    static void LoadLocalization();
    static bool loaded() { return localizationLoaded; }

    // The value of a key, or the key itself (logged) when unknown or not loaded.
    static std::string Get(const std::string& key);
    // The same, registering the object for language changes.
    static std::string Get(eng::GameObject* obj, const std::string& key);
    static void Set(const std::string& key, const std::string& value);

private:
    static bool localizationLoaded;
    static LocalizationTable& Table();
    static std::vector<eng::Ptr<eng::GameObject>>& Registered();
};

class XLocalize : public eng::Component {
    PG_COMPONENT(XLocalize, eng::Component)
public:
    std::string Key;
    std::string filePath;

    // Text: the key's value. Image or raw image: the picture at the table's
    // "FilePath" followed by the key's value.
    void LoadKey();

    void OnStart() override;
};
