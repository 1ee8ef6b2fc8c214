// Scenes and templates as build data: builder functions registered by name.
//
// LoadScene takes effect at the next frame's scene-activation step and
// destroys everything not kept across loads. LoadSceneAsync returns an
// operation whose progress rises to 0.9 over a few frames, holds there while
// activation is not allowed, and reads 1 (isDone) once the scene is active.
// An unknown scene name is logged and changes nothing.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace eng {

class GameObject;
class Transform;

struct AsyncOperation {
    float progress = 0;
    bool isDone = false;
    bool allowSceneActivation = true;
    int priority = 0;
};

struct Scene {
    std::string name;
    int buildIndex = -1;
    bool IsValid() const { return !name.empty(); }
};

using SceneBuilder = std::function<void()>;
using TemplateBuilder = std::function<GameObject*()>;

class SceneManager {
public:
    static void Register(const std::string& name, SceneBuilder builder);
    static bool Has(const std::string& name);
    static std::vector<std::string> Names();

    static void LoadScene(const std::string& name);
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name);
    static Scene GetActiveScene();
    // Frames a background load takes to reach 0.9 (tests may change it).
    static int& AsyncLoadFrames();

    // Engine internal: runs a registered builder.
    static void BuildScene(const std::string& name);
};

class Templates {
public:
    static void Register(const std::string& path, TemplateBuilder builder);
    static bool Has(const std::string& path);
    static std::vector<std::string> Paths();
};

// Creates an object from a registered template; nullptr (logged) when the path is unknown.
GameObject* Instantiate(const std::string& path, const glm::vec3& position = glm::vec3(0),
                        const glm::quat& rotation = glm::quat(1, 0, 0, 0), Transform* parent = nullptr);
GameObject* Instantiate(const std::string& path, Transform* parent);

// Runs fn as a build: objects it creates get their hooks only when it returns.
void BuildBatch(const std::function<void()>& fn);

}  // namespace eng

#define PG_SCENE_CAT2(a, b) a##b
#define PG_SCENE_CAT(a, b) PG_SCENE_CAT2(a, b)
// Registers a scene builder at start-up: PG_SCENE("Main", BuildMainScene);
#define PG_SCENE(name, fn) \
    static const bool PG_SCENE_CAT(pgSceneRegistered_, __LINE__) = (::eng::SceneManager::Register(name, fn), true)
#define PG_TEMPLATE(path, fn) \
    static const bool PG_SCENE_CAT(pgTemplateRegistered_, __LINE__) = (::eng::Templates::Register(path, fn), true)
