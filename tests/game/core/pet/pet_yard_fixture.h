// A pet in the yard scene on a 480 x 800 screen, with scripted touches and a
// log of the controller's events.
#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/physics3d/physics.h"
#include "engine/render/camera.h"
#include "engine/scenes/scenes.h"
#include "engine/time/time.h"
#include "game/core/pet/player_ani_controller.h"
#include "game/core/state/player_prefs_key.h"
#include "game/core/state/player_state_manager.h"
#include "game/core/voice/repeat_state_machine.h"
#include "scenes/pet_yard.h"
#include "tests/support/engine_fixture.h"

// Builds a yard scene with one pet, turns points of that scene into screen touches and logs what
// the controller raises in reply. Build creates the scene, finds the pet, hooks a recorder onto
// five of its events and empties the log once the pet is idle, so a test starts with nothing
// recorded. Touches go from yard space to the world, through the main camera to a pixel, and then
// into scripted input with engine steps between. The pet pointer is null until Build has run, and
// the helpers that read the pet rely on it.
struct PetEvent {
    std::string event;  // "MoveComplete", "TouchCall", "ListenCall", "MoveCall", "DragEvent"
    int code = 0;
    float time = 0;
    // Leaves the time out, so a test can compare a log with a plain list such as {"MoveComplete",
    // -2}.
    bool operator==(const PetEvent& o) const { return event == o.event && code == o.code; }
};

// gtest uses this to print events when a comparison fails.
inline std::ostream& operator<<(std::ostream& os, const PetEvent& e) { return os << e.event << " " << e.code; }

class PetYardTest : public EngineTest {
protected:
    using Room = PlayerAniController::SceneType;

    eng::EngineConfig Config() override {
        eng::EngineConfig c;
        c.width = 480;
        c.height = 800;
        return c;
    }

    // Builds the yard with a pet of `kind` in `room` and waits until it has entered.
    void Build(PlayerType kind, Room room = Room::OutDoor) {
        eng::BuildBatch([&] { BuildPetYard(kind, room); });
        // This step comes before the recorders are added, so events raised during it are not
        // logged.
        engine->Step();
        pet = eng::FindObjectOfType<PlayerAniController>();
        ASSERT_NE(pet, nullptr);
        for (const char* name : {"MoveComplete", "TouchCall", "ListenCall", "MoveCall", "DragEvent"}) {
            PlayerAniController::EventHandler& ev = EventOf(name);
            // The handler outlives the loop, so it captures its own copy of the name.
            std::string n = name;
            ev.Add([this, n](eng::Object*, int code) { events.push_back({n, code, eng::Time::time()}); });
        }
        WaitIdle();
        // Drops whatever was logged while the pet was entering.
        events.clear();
    }

    // Returns a reference, so that Add reaches the pet's own event. A name that matches none of
    // the four tests gives DragEvent.
    PlayerAniController::EventHandler& EventOf(const std::string& name) {
        if (name == "MoveComplete") return pet->MoveComplete;
        if (name == "TouchCall") return pet->TouchCall;
        if (name == "ListenCall") return pet->ListenCall;
        if (name == "MoveCall") return pet->MoveCall;
        return pet->DragEvent;
    }

    eng::Animator* Anim() const { return pet->playerAni.get(); }
    eng::AudioSource* Voice() const { return pet->AudioSet.get(); }
    bool InState(const std::string& name) const { return Anim()->GetCurrentAnimatorStateInfo(0).IsName(name); }

    // Goes by the tag, so a state of any name tagged Idle will do, and waits for the blend to end.
    // ASSERT needs a void function and returns from this helper alone, not from the test that
    // called it.
    void WaitIdle() {
        ASSERT_TRUE(engine->RunUntil(
            [&] { return Anim()->GetCurrentAnimatorStateInfo(0).IsTag("Idle") && !Anim()->IsInTransition(0); },
            600));
    }
    // Stricter than InState, which is already true while the state is blending out.
    void WaitState(const std::string& name) {
        ASSERT_TRUE(engine->RunUntil([&] { return InState(name) && !Anim()->IsInTransition(0); }, 600)) << name;
    }

    // A point of the yard's own space (the pet's place at its origin, the
    // camera toward -z) in the world.
    glm::vec3 InYard(glm::vec3 local) const {
        // Without a Yard object the point is taken as a world point already.
        eng::GameObject* yard = eng::GameObject::Find("Yard");
        return yard ? yard->transform()->TransformPoint(local) : local;
    }
    // For offsets: the yard's rotation applies but its position doesn't, so the result can be
    // added to a world position.
    glm::vec3 YardDirection(glm::vec3 local) const {
        eng::GameObject* yard = eng::GameObject::Find("Yard");
        return yard ? yard->transform()->TransformDirection(local) : local;
    }

    // Where a body collider shows on the screen (checked by a ray); the
    // offset is in the yard's space.
    glm::vec2 ScreenOf(const std::string& collider, glm::vec3 offset = glm::vec3(0)) {
        eng::Transform* t = pet->transform()->Find(collider);
        EXPECT_NE(t, nullptr) << collider;
        // ASSERT can't be used in a function that returns a value, so the missing collider is
        // reported above and the null is left alone here.
        if (!t) return {};
        return ScreenOfWorld(t->position() + YardDirection(offset), collider);
    }
    // With a collider name the pixel is also checked by a ray; without one, as for taps on the
    // ground, it is returned unchecked.
    glm::vec2 ScreenOfWorld(glm::vec3 world, const std::string& expectHit = "") {
        eng::Camera* cam = eng::Camera::main();
        glm::vec3 s = cam->WorldToScreenPoint(world);
        glm::vec2 p(s.x, s.y);
        if (!expectHit.empty()) {
            eng::RaycastHit hit;
            EXPECT_TRUE(eng::Physics::Raycast(cam->ScreenPointToRay(p), hit, 800,
                                              eng::Layers::GetMask({"PlayerAni"})));
            // The hit has to be the named part itself, so a part covered by another on this layer
            // is reported here and not as a puzzling missed touch.
            EXPECT_EQ(hit.name, expectHit);
        }
        return p;
    }

    // Press and release fall into separate steps, so a tap advances the scene by two steps.
    void Tap(glm::vec2 p) {
        eng::ScriptedInput::PointerDown(p);
        engine->Step();
        eng::ScriptedInput::PointerUp(p);
        engine->Step();
    }
    void Drag(glm::vec2 from, glm::vec2 to) {
        eng::ScriptedInput::PointerDown(from);
        engine->Step();
        eng::ScriptedInput::PointerMove(to);
        engine->Step();
        eng::ScriptedInput::PointerUp(to);
        engine->Step();
    }

    // Events of the given names, in order.
    std::vector<PetEvent> Only(std::initializer_list<const char*> names) const {
        std::vector<PetEvent> out;
        // The log is the outer loop, so the result keeps the order of the events, whatever the
        // order of the names.
        for (const PetEvent& e : events)
            for (const char* n : names)
                if (e.event == n) out.push_back(e);
        return out;
    }

    // Everything but the voice repeat's ListenCall.
    std::vector<PetEvent> Moves() const { return Only({"MoveComplete", "TouchCall", "MoveCall", "DragEvent"}); }

    float Happy() const { return PlayerStateManager::instance->PlayerValueHappy(); }
    float Intelligence() const { return PlayerStateManager::instance->PlayerValueIntelligence(); }

    PlayerAniController* pet = nullptr;
    std::vector<PetEvent> events;
};
