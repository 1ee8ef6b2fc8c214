/*
 * Keeps two tables: makers by path, which outlive a run, and the materials the current run has
 * made from them. Load answers from the second and falls back to the first; the reset registered
 * here empties only the run's table, so makers are called again afterwards.
 */
#include "engine/render/materials.h"

#include <map>
#include <set>

#include "engine/core/system.h"
#include "engine/log/log.h"

namespace eng {

namespace {

// Built on first call, so registrations from static initialisers elsewhere work in any order.
std::map<std::string, Materials::Maker>& Makers() {
    static std::map<std::string, Materials::Maker> makers;
    return makers;
}

// What a run has loaded: one material per path, and the paths already reported missing.
struct Loaded {
    std::map<std::string, MaterialPtr> materials;
    std::set<std::string> missing;
};
Loaded& Run() {
    static Loaded loaded;
    return loaded;
}
[[maybe_unused]] const bool g_runStatics = RegisterRunStaticReset([] { Run() = Loaded{}; });

}  // namespace

bool Materials::Register(const std::string& path, Maker maker) {
    Makers()[path] = std::move(maker);
    return true;
}

bool Materials::Has(const std::string& path) { return Makers().count(path) != 0; }

MaterialPtr Materials::Load(const std::string& path) {
    Loaded& run = Run();
    if (auto it = run.materials.find(path); it != run.materials.end()) return it->second;
    auto maker = Makers().find(path);
    MaterialPtr m = maker != Makers().end() && maker->second ? maker->second() : nullptr;
    if (!m) {
        // Only the warning is remembered: the next Load looks for the maker and tries it again.
        if (run.missing.insert(path).second) Log::Warning("Materials: no material at \"" + path + "\"");
        return nullptr;
    }
    if (m->name.empty()) {
        // "Eye/Eye_Sleep" gives the name "Eye_Sleep".
        auto slash = path.find_last_of('/');
        m->name = slash == std::string::npos ? path : path.substr(slash + 1);
    }
    run.materials[path] = m;
    return m;
}

}  // namespace eng
