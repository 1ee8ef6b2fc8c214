// The yard pet with a tree of the test's own: a JSON tree loaded onto the
// pet's behaviour tree, and quick access to its variables, agent and voice.
#pragma once

#include <string>

#include "engine/ai/behavior_tree.h"
#include "engine/nav/nav_mesh_agent.h"
#include "game/core/pet/player_sound_control.h"
#include "tests/game/core/pet/pet_yard_fixture.h"

class PetTreeTest : public PetYardTest {
protected:
    using Repeat = RepeatStateMachine::RepeatStates;

    eng::BehaviorTree* Tree() const { return pet->PlayerTree.get(); }
    eng::NavMeshAgent* Agent() const { return pet->GetComponent<eng::NavMeshAgent>(); }
    PlayerSoundControl* Sounds() const { return pet->GetComponent<PlayerSoundControl>(); }
    Repeat VoiceState() const { return pet->repeatSet->currentState(); }
    bool& Flag(const char* name) { return Tree()->GetVariable<eng::SharedBool>(name)->Value; }
    float& Need(const char* name) { return Tree()->GetVariable<eng::SharedFloat>(name)->Value; }

    // Replaces the pet's tree by one task run once: `task` is the node's JSON.
    void RunOnce(const std::string& task, const std::string& variables = "[]") {
        ASSERT_TRUE(Tree()->LoadTreeFromText(
            R"({"restart": false, "variables": )" + variables + R"(, "root": )" + task + "}", "test tree"));
    }
    bool Finished() const { return Tree()->lastStatus() != eng::TaskStatus::Running; }

    // A tap on the yard's ground at a world point.
    // A tap on the ground at a point of the yard's own space.
    void TapGround(glm::vec3 local) { Tap(ScreenOfWorld(InYard(local))); }
    float FlatDistanceTo(glm::vec3 p) const {
        glm::vec3 d = pet->transform()->position() - p;
        return std::sqrt(d.x * d.x + d.z * d.z);
    }
};
