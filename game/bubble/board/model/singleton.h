// Singleton<T>: one scene-surviving instance of a manager component T (T
// derives from Singleton<T>), found in the scene or created on first use.
//
// A destroyed instance is simply found or made again on the next lookup;
// lookups answer none only once the app is quitting, so nothing is created
// while the world is torn down.
#pragma once

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <mutex>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/app/engine.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/log/log.h"

namespace bubble {

template <class T>
class Singleton : public eng::Component {
    PG_COMPONENT(Singleton, eng::Component)

public:
    static T* Instance() {
        (void)registered_;
        if (applicationIsQuitting) {
            eng::Log::Warning("[Singleton] Instance '" + TypeLabel() +
                              "' already destroyed on application quit. Won't create again - returning null.");
            return nullptr;
        }
        std::lock_guard<std::recursive_mutex> hold(Lock());
        if (!_instance) {
            std::vector<T*> found = eng::FindObjectsOfType<T>();
            if (!found.empty()) {
                _instance = found.front();
                if (found.size() > 1)
                    eng::Log::Error(
                        "[Singleton] Something went really wrong  - there should never be more than 1 singleton! "
                        "Reopenning the scene might fix it.");
            } else if (eng::Engine::Current()) {
                eng::GameObject* go = eng::GameObject::Create("(singleton) " + TypeLabel());
                _instance = go->AddComponent<T>();
                eng::DontDestroyOnLoad(go);
            }
        }
        return _instance.get();
    }

    void OnApplicationQuit() override { applicationIsQuitting = true; }

    static bool IsQuitting() { return applicationIsQuitting; }

private:
    static std::recursive_mutex& Lock() {
        static std::recursive_mutex m;
        return m;
    }

    // The class name without its namespace.
    static std::string TypeLabel() {
        std::string name = typeid(T).name();
        int status = 0;
        std::unique_ptr<char, void (*)(void*)> d(abi::__cxa_demangle(name.c_str(), nullptr, nullptr, &status), std::free);
        if (status == 0 && d) name = d.get();
        size_t colon = name.rfind("::");
        return colon == std::string::npos ? name : name.substr(colon + 2);
    }

    static inline eng::Ptr<T> _instance;
    static inline bool applicationIsQuitting = false;
    static inline const bool registered_ = eng::RegisterRunStaticReset([] {
        _instance.reset();
        applicationIsQuitting = false;
    });
};

}  // namespace bubble
