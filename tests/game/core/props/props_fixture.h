// A pet in the yard with props added by the test, and the event codes the
// pet controller raises, sent straight to the props.
#pragma once

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/scenes/scenes.h"
#include "engine/tween/tweens.h"
#include "game/core/props/action_prop.h"
#include "tests/game/core/pet/pet_yard_fixture.h"

class PropsTest : public PetYardTest {
protected:
    static constexpr int kEnterRoom = -1, kWalk = -2, kStop = -3;

    // A prop on its own object, set up by `setup` before its first hook.
    template <class P, class F>
    P* AddProp(F setup) {
        P* prop = nullptr;
        eng::BuildBatch([&] {
            prop = eng::GameObject::Create("Prop")->AddComponent<P>();
            setup(*prop);
        });
        engine->Step();
        return prop;
    }
    // A hidden item.
    eng::GameObject* Item(const char* name = "Item") {
        eng::GameObject* go = eng::GameObject::Create(name);
        go->SetActive(false);
        return go;
    }
    PathPoints* Path(std::vector<glm::vec3> points) {
        // In the yard's own space, where the props stand in the home.
        eng::GameObject* yard = eng::GameObject::Find("Yard");
        auto* p = eng::GameObject::Create("Path", yard ? yard->transform() : nullptr)->AddComponent<PathPoints>();
        p->points = std::move(points);
        return p;
    }
    void Send(int code) { pet->MoveComplete.Invoke(pet, code); }
    void Drag() { pet->DragEvent.Invoke(pet, 1); }
    glm::vec3 PetAt() const { return pet->transform()->position(); }
    glm::vec3 Anchor() const { return pet->PlayerPos->position(); }
    bool Tweening() const { return eng::tween::IsTweening(pet->transform()); }
    void MovePetAway() { pet->transform()->SetPosition(Anchor() + glm::vec3(2, 0, 1)); }
};
