// The pack's services that live on a scene object kept across scene loads:
// the first component becomes the instance, a later copy removes itself, and
// first use makes the object and loads its saved record (saving an empty one
// when there is none).
#pragma once

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/ptr.h"
#include "game/minigames/action/rocket/game_serializer.h"

namespace Rocket {

// From T::OnCreate: true when `self` became the instance.
template <class T>
bool ClaimInstance(eng::Ptr<T>& instance, T* self) {
    if (instance && instance.get() != self) {
        eng::Destroy(self);
        return false;
    }
    instance = self;
    return true;
}

template <class T>
T& KeptInstance(eng::Ptr<T>& instance, const char* objectName, const char* key) {
    if (!instance) {
        eng::GameObject* go = eng::GameObject::Create(objectName);
        eng::DontDestroyOnLoad(go);
        T* self = go->AddComponent<T>();
        instance = self;
        if (auto saved = GameSerializer::Instance().GetElement<decltype(self->data)>(key)) {
            self->data = std::move(*saved);
        } else {
            self->data.clear();
            GameSerializer::Instance().SaveElement(self->data, key);
        }
    }
    return *instance;
}

}  // namespace Rocket
