/*
 * Resolves the settings of the running edition from tables registered at start-up. The tables
 * pointer and the selection live in function-local statics: Select() copies a named edition in,
 * and Current() fills an empty selection on first use.
 */
#include "game/build_settings.h"

#include <optional>

namespace {

const EditionTables*& Tables() {
    static const EditionTables* tables = nullptr;
    return tables;
}

std::optional<BuildSettings>& Selected() {
    static std::optional<BuildSettings> selected;
    return selected;
}

const BuildSettings* Find(const std::string& name) {
    if (!Tables()) return nullptr;
    for (const Edition& e : Tables()->editions)
        if (e.name == name) return &e.settings;
    return nullptr;
}

}  // namespace

const BuildSettings& BuildSettings::Current() {
    std::optional<BuildSettings>& s = Selected();
    if (!s) {
        const BuildSettings* d = Tables() ? Find(Tables()->defaultEdition) : nullptr;
        // With no tables or no matching default edition, the built-in member defaults are cached
        // here until Select() or UseEditions() replaces them.
        s = d ? *d : BuildSettings{};
    }
    return *s;
}

bool BuildSettings::Select(const std::string& edition) {
    const BuildSettings* e = Find(edition);
    if (!e) return false;
    Selected() = *e;
    return true;
}

const std::vector<AnalyticsKeyRow>& BuildSettings::AnalyticsKeys() {
    static const std::vector<AnalyticsKeyRow> none;
    return Tables() ? Tables()->analyticsKeys : none;
}

void BuildSettings::UseEditions(const EditionTables& tables) {
    Tables() = &tables;
    Selected().reset();
}
