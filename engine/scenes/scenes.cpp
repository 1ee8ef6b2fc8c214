/*
 * Keeps builder functions for scenes and templates in two maps and runs them for the current
 * World. The load calls only check the name and hand a request to the World, while BuildScene runs
 * a scene's builder directly. Instantiate builds and places its copy between BeginBuild and
 * EndBuild, so placement is finished before the build closes. Builders must be registered before
 * they are asked for by name.
 */
#include "engine/scenes/scenes.h"

#include <map>

#include "engine/core/game_object.h"
#include "engine/core/system.h"
#include "engine/core/world.h"
#include "engine/log/log.h"

namespace eng {

namespace {
// A function-local static, because PG_SCENE registers during static initialization, when a map at
// namespace scope in this file might not be constructed yet.
std::map<std::string, SceneBuilder>& SceneBuilders() {
    static std::map<std::string, SceneBuilder> m;
    return m;
}
std::map<std::string, TemplateBuilder>& TemplateBuilders() {
    static std::map<std::string, TemplateBuilder> m;
    return m;
}
int g_asyncFrames = 12;
// AsyncLoadFrames hands out a writable reference, so the reset restores the default instead of
// carrying a changed value into the next run.
const bool g_resetAsyncFrames = RegisterRunStaticReset([] { g_asyncFrames = 12; });
}  // namespace

// Registering a name again replaces its earlier builder.
void SceneManager::Register(const std::string& name, SceneBuilder builder) { SceneBuilders()[name] = std::move(builder); }
bool SceneManager::Has(const std::string& name) { return SceneBuilders().count(name) > 0; }
std::vector<std::string> SceneManager::Names() {
    std::vector<std::string> out;
    // The map is ordered by key, so names come out sorted, not in registration order.
    for (auto& [n, b] : SceneBuilders()) out.push_back(n);
    return out;
}
int& SceneManager::AsyncLoadFrames() { return g_asyncFrames; }

void SceneManager::LoadScene(const std::string& name) {
    World* e = World::Current();
    if (!e) return;
    if (!Has(name)) {
        Log::Error("Scene \"" + name + "\" is not in the build; staying in \"" + e->activeSceneName() + "\"");
        return;
    }
    e->RequestLoad(name, nullptr);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name) {
    auto op = std::make_shared<AsyncOperation>();
    World* e = World::Current();
    // Without a World no load is requested and isDone stays false, so a routine waiting on this
    // operation stays suspended.
    if (!e) return op;
    if (!Has(name)) {
        // The operation never completes: a loader waiting on it stays where it is.
        Log::Error("Scene \"" + name + "\" is not in the build; staying in \"" + e->activeSceneName() + "\"");
        return op;
    }
    e->RequestLoad(name, op);
    return op;
}

Scene SceneManager::GetActiveScene() {
    World* e = World::Current();
    // Without a World the name is empty, which makes IsValid return false.
    return Scene{e ? e->activeSceneName() : std::string()};
}

void SceneManager::BuildScene(const std::string& name) {
    auto it = SceneBuilders().find(name);
    // Calling an empty std::function would throw, so a name registered with one builds nothing.
    if (it != SceneBuilders().end() && it->second) it->second();
}

void Templates::Register(const std::string& path, TemplateBuilder builder) {
    TemplateBuilders()[path] = std::move(builder);
}
bool Templates::Has(const std::string& path) { return TemplateBuilders().count(path) > 0; }
std::vector<std::string> Templates::Paths() {
    std::vector<std::string> out;
    for (auto& [p, b] : TemplateBuilders()) out.push_back(p);
    return out;
}

void BuildBatch(const std::function<void()>& fn) {
    World* e = World::Current();
    // Without a World fn is not run at all.
    if (!e) return;
    e->BeginBuild();
    fn();
    e->EndBuild();
}

GameObject* Instantiate(const std::string& path, const glm::vec3& position, const glm::quat& rotation,
                        Transform* parent) {
    World* e = World::Current();
    auto it = TemplateBuilders().find(path);
    // A missing World ends here too, with the same message as an unknown path.
    if (!e || it == TemplateBuilders().end()) {
        Log::Warning("Instantiate: no template \"" + path + "\"");
        return nullptr;
    }
    GameObject* root = nullptr;
    e->BeginBuild();
    root = it->second();
    if (root) {
        // Parenting comes first, so that position and rotation are set under the final parent.
        if (parent) root->transform()->SetParent(parent, false);
        root->transform()->SetPosition(position);
        root->transform()->SetRotation(rotation);
    }
    e->EndBuild();
    return root;
}

GameObject* Instantiate(const std::string& path, Transform* parent) {
    World* e = World::Current();
    auto it = TemplateBuilders().find(path);
    if (!e || it == TemplateBuilders().end()) {
        Log::Warning("Instantiate: no template \"" + path + "\"");
        return nullptr;
    }
    e->BeginBuild();
    GameObject* root = it->second();
    // Unlike the overload above, this one sets no position or rotation.
    if (root && parent) root->transform()->SetParent(parent, false);
    e->EndBuild();
    return root;
}

}  // namespace eng
