// The dog's yard with its five play items, a log of what the items ask of
// the yard's buttons, and the pet's hand-over state.
#pragma once

#include <string>
#include <vector>

#include "engine/audio/microphone.h"
#include "engine/core/game_object.h"
#include "engine/services/permissions.h"
#include "engine/tween/tweens.h"
#include "game/core/props/move_item_ball.h"
#include "game/core/props/move_item_bone.h"
#include "game/core/props/move_item_dog.h"
#include "game/core/props/move_item_fris_bee.h"
#include "game/core/props/move_item_lighting.h"
#include "game/core/props/move_item_tornado.h"
#include "game/core/props/yard_action_buttons.h"
#include "tests/game/core/pet/pet_yard_fixture.h"

// ButtonLog takes the place of the yard's buttons and writes each request down as a short string,
// so tests can compare both the requests and their order. PlayItemsTest builds the dog's yard,
// hangs the log on the coordinator's DragSet and offers helpers to press an action and to check
// that the pet has been given back. A test presses, runs the engine and then reads the log and the
// pet's state.
class ButtonLog : public YardActionButtons {
    PG_COMPONENT(ButtonLog, YardActionButtons)
public:
    void HideButton(const std::string& name) override { calls.push_back("Hide " + name); }
    void ShowButton(const std::string& name) override { calls.push_back("Show " + name); }
    void ShowProgerss() override { calls.push_back("ShowProgress"); }
    void HideProgerss() override { calls.push_back("HideProgress"); }
    void SetProgress(float v) override { progress = v; }
    int Count(const std::string& call) const {
        int n = 0;
        // Each match adds 1. The whole string must be equal, so "Hide Item5_1" does not count as
        // "Hide Item5".
        for (const auto& c : calls) n += c == call;
        return n;
    }
    std::vector<std::string> calls;
    // Stays at -1 until an item first reports its progress.
    float progress = -1;
};

class PlayItemsTest : public PetYardTest {
protected:
    void SetUp() override {
        PetYardTest::SetUp();
        // With the microphone the voice repeat really goes back to Idle.
        eng::Permissions::Set(eng::Permissions::kMicrophone, eng::PermissionState::Granted);
        eng::ScriptedMicrophone::Install();
        Build(PlayerType::Dog);
        dog = eng::FindObjectOfType<MoveItemDog>();
        ASSERT_NE(dog, nullptr);
        buttons = eng::GameObject::Create("ButtonLog")->AddComponent<ButtonLog>();
        // Attached before the next frame, so requests from then on reach the log.
        dog->DragSet = buttons;
        engine->Step();
    }

    void Press(int action) {
        pet->ClickAniButton(std::to_string(action));
        // One frame passes, so callers see the item already started.
        engine->Step();
    }

    bool Running() const { return pet->IsMove; }
    bool TreeOn() const { return pet->PlayerTree && pet->PlayerTree->enabled(); }
    RepeatStateMachine::RepeatStates VoiceState() const { return pet->repeatSet->currentState(); }

    // The pet is back with its owner: touchable, its tree and voice running.
    void ExpectGivenBack() {
        EXPECT_FALSE(pet->IsMove);
        EXPECT_TRUE(TreeOn());
        EXPECT_EQ(VoiceState(), RepeatStateMachine::RepeatStates::Idle);
    }

    template <class T>
    T* Item() const {
        // The items are components of the coordinator's own object, so switching that object off
        // stops them together.
        return dog->gameObject()->GetComponent<T>();
    }

    // Both pointers are set anew by SetUp; after a test restarts the fixture, items fetched
    // earlier must be fetched again.
    MoveItemDog* dog = nullptr;
    ButtonLog* buttons = nullptr;
};
