/*
 * Checks that the change set puts the right pet model into every room and tells the room parts
 * about it. The Bird's model follows the saved level against a list of thresholds, the Dog's
 * follows a breed name, and other kinds swap nothing. Small registered templates stand in for the
 * models of five rooms, while the dress room uses the game's own. Fake parts record what they are
 * handed, so each test saves its state, builds, swaps, runs a frame and then compares names and
 * records.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/core/game_object.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scenes/scenes.h"
#include "engine/store/store.h"
#include "game/core/pet/pet_room_links.h"
#include "game/core/pet/player_change_set.h"
#include "game/core/pet/player_dress.h"
#include "game/core/pet/player_reaction.h"
#include "game/core/pet/player_sleep.h"
#include "game/core/state/player_prefs_key.h"
#include "game/core/state/state_links.h"
#include "game/build_settings.h"
#include "tests/support/engine_fixture.h"

namespace {

using eng::GameObject;

// A room model of one id: an animator and a skin on the root, children the
// bathroom and kitchen look for.
const bool kTemplates = [] {
    // Runs during static initialisation, before the first test, so the templates exist by the time
    // a swap asks for them. A model's name carries its id but not its room, so equal names across
    // rooms mean equal ids. The id is captured by value because the factories are called long
    // after this loop has ended.
    for (int id = 0; id < 10; ++id)
        for (const char* room : {"Yard", "Living", "Kitchen", "Bed", "Bath"})
            eng::Templates::Register(std::string("SwapTest/") + room + "/" + std::to_string(id), [id] {
                GameObject* go = GameObject::Create("Model" + std::to_string(id));
                go->AddComponent<eng::Animator>();
                go->AddComponent<eng::SkinnedMeshRenderer>();
                GameObject::Create("PunchPin", go->transform());
                GameObject::Create("Player_Pos", go->transform());
                return go;
            });
    return true;
}();

// A room part as the rooms will build it: records what it was handed.
class FakeHolder : public eng::Component, public BathPetHolder, public DressCategoryLink {
    PG_COMPONENT(FakeHolder, eng::Component)
public:
    std::vector<std::string> held;
    // No bubble scale handed out is negative, so -1 means that nothing was set.
    float bubbles = -1;
    eng::Ptr<GameObject> holder;
    // "unset" is kept apart from the empty string because empty is a real suffix: the Bird's third
    // model sets it. A test can thus tell a cleared suffix from one that was never passed on.
    std::string addHat = "unset", addGlasses = "unset";
    void HoldPet(const PetRoomModel& pet) override {
        held.push_back(pet.model ? pet.model->name : "");
        // The missing child is written into the recorded name, so a plain comparison with "Model1"
        // also proves that PunchPin was found.
        if (pet.Child("PunchPin") == nullptr) held.back() += " without pin";
    }
    void SetBubbleScale(float s) override { bubbles = s; }
    void SetDressHolder(GameObject* h) override { holder = h; }
    void SetAddHat(const std::string& s) override { addHat = s; }
    void SetAddGlasses(const std::string& s) override { addGlasses = s; }
};

class PetModelSwapTest : public EngineTest {
protected:
    PlayerChangeSet* swap = nullptr;
    FakeHolder *yard = nullptr, *drag = nullptr, *mouth = nullptr, *bath = nullptr, *hat = nullptr,
               *glasses = nullptr;
    std::shared_ptr<PlayerSleepReaction> sleep = std::make_shared<PlayerSleepReaction>();

    void TearDown() override {
        // The chosen edition outlives the fixture, so it is put back here, or the next test would
        // start with this one's dog or bird.
        BuildSettings::Select("puppy");
        EngineTest::TearDown();
    }
    // Whatever the start-up reads, such as the level or the saved breed, has to be saved before
    // this call. A failed ASSERT in here leaves Build but not the test that called it.
    void Build(PlayerType kind, bool withParts = true) {
        // The dress room's templates build the edition's kind.
        ASSERT_TRUE(BuildSettings::Select(kind == PlayerType::Dog ? "dog" : kind == PlayerType::Bird ? "bird" : "puppy"));
        eng::BuildBatch([&] {
            auto anchor = [](const char* name) { return GameObject::Create(name)->transform(); };
            GameObject* parts = GameObject::Create("Parts");
            // Each part is a holder of its own, so what one room was handed never mixes with
            // another's record.
            auto part = [&] { return GameObject::Create("Part", parts->transform())->AddComponent<FakeHolder>(); };
            auto* bed = GameObject::Create("Bed")->AddComponent<PLayerReactionCollection>();
            // The swap reaches the sleep reaction through the bed's list, and the fixture keeps
            // the same pointer so that a test can look at the animator it was given.
            bed->reactions.push_back(sleep);
            GameObject* go = GameObject::Create("PlayerChangeSet");
            swap = go->AddComponent<PlayerChangeSet>();
            swap->PlayerType = kind;
            swap->OutDoorPos = anchor("OutDoorPos");
            swap->LivingPos = anchor("LivingPos");
            swap->KitchenPos = anchor("KitchenPos");
            swap->BedPos = anchor("BedPos");
            swap->DressPos = anchor("DressPos");
            swap->BathPos = anchor("BathPos");
            swap->SleepReaction = bed;
            swap->QuestionMark = "Pet/QuestionMark";
            // A level takes the last threshold it has reached: 7 gives model 1 (5 to 9), 10 and 11
            // give model 2. Level 4 reaches the 0 but selects nothing, and the current model stays
            // -1.
            swap->ChangeLevel = {0, 5, 10};
            if (withParts) {
                swap->UIOut = yard = part();
                swap->DragPlayer = drag = part();
                swap->MouseSet = mouth = part();
                swap->BathControl = bath = part();
                swap->HatReaction = hat = part();
                swap->GlassesReaction = glasses = part();
            }
            for (int id = 0; id < 10; ++id) {
                const std::string n = "/" + std::to_string(id);
                swap->OutDoorPlayers.push_back("SwapTest/Yard" + n);
                swap->LivingPlayers.push_back("SwapTest/Living" + n);
                swap->KitchenPlayers.push_back("SwapTest/Kitchen" + n);
                swap->BedPlayers.push_back("SwapTest/Bed" + n);
                swap->BathPlayers.push_back("SwapTest/Bath" + n);
                swap->DressPlayers.push_back("Pet/DressRoom" + n);
            }
        });
        // The first models are put in place during this frame, so tests can read the anchors right
        // after Build.
        engine->Step();
    }
    // The model names under the room anchors, and under the dress room's.
    std::vector<std::string> Models() const {
        // Covers five anchors; DressPos is not among them, and tests that need it read it
        // themselves. An old model left behind would appear as an extra name.
        std::vector<std::string> out;
        for (auto* a : {swap->OutDoorPos.get(), swap->LivingPos.get(), swap->KitchenPos.get(), swap->BedPos.get(),
                        swap->BathPos.get()})
            for (eng::Transform* c : a->children()) out.push_back(c->gameObject()->name);
        return out;
    }
    // One name for each anchor that Models() reads, so equality means exactly one model per room,
    // all with the same id.
    static std::vector<std::string> All(const std::string& name) { return std::vector<std::string>(5, name); }
};

TEST_F(PetModelSwapTest, TheBirdShowsTheModelOfItsLevelAndGrowsAtTheThresholdsOnly) {
    PlayerPrefsKey::SetGameCurrentLevelData(7);
    Build(PlayerType::Bird);
    EXPECT_EQ(Models(), All("Model1"));
    EXPECT_EQ(hat->addHat, "_Middle");
    EXPECT_EQ(glasses->addGlasses, "unset");  // the Bird's glasses keep theirs
    ASSERT_EQ(StateLinks::PetUpgrader(), swap);

    // The level rise of the needs model calls the swap.
    PlayerPrefsKey::SetGameCurrentLevelData(10);
    StateLinks::PetUpgrader()->UpGrade();
    engine->Step();
    EXPECT_EQ(Models(), All("Model2"));
    EXPECT_EQ(hat->addHat, "");
    // Going from 10 to 11 crosses no threshold, so nothing is rebuilt and the yard's record still
    // has two entries.
    PlayerPrefsKey::SetGameCurrentLevelData(11);
    swap->UpGrade();
    engine->Step();
    EXPECT_EQ(swap->currentModel(), 2);
    EXPECT_EQ(yard->held, (std::vector<std::string>{"Model1", "Model2"}));
    EXPECT_TRUE(drag->held.empty()) << "the yard drag button is the Dog's";
    // The sleep toggle works on the bedroom's new pet.
    EXPECT_EQ(sleep->PlayerAni->gameObject(), swap->BedPos->GetChild(0)->gameObject());
    // An id past the thresholds does nothing.
    swap->ChangePlayer(3);
    EXPECT_EQ(swap->currentModel(), 2);
}

TEST_F(PetModelSwapTest, ABirdBelowEveryThresholdKeepsTheStartingModel) {
    PlayerPrefsKey::SetGameCurrentLevelData(4);
    Build(PlayerType::Bird);
    EXPECT_EQ(swap->currentModel(), -1);
    PlayerPrefsKey::SetGameCurrentLevelData(5);
    // Level 5 meets its threshold exactly, which is enough to leave the starting model.
    swap->UpGrade();
    engine->Step();
    EXPECT_EQ(Models(), All("Model1"));
    EXPECT_EQ(hat->addHat, "_Middle");
}

TEST_F(PetModelSwapTest, TheDogWearsTheSavedBreedAndSwapsOnlyOnANewOne) {
    Build(PlayerType::Dog);  // nothing saved: the Shihtzu
    EXPECT_EQ(Models(), All("Model4"));
    EXPECT_EQ(swap->PlayerName, "Shihtzu");
    EXPECT_EQ(hat->addHat, "_Shihtzu");
    EXPECT_EQ(glasses->addGlasses, "_Cocker");
    EXPECT_FLOAT_EQ(bath->bubbles, 0.01f);
    EXPECT_EQ(drag->held, std::vector<std::string>{"Model4"});
    EXPECT_EQ(mouth->held, std::vector<std::string>{"Model4"});

    swap->ChangePlayerDogAll("Shiba", "");
    engine->Step();
    EXPECT_EQ(Models(), All("Model7"));
    EXPECT_EQ(hat->addHat, "_Third");
    EXPECT_FLOAT_EQ(bath->bubbles, 0.5f);
    // The object itself is kept, not its name: a rebuild with the same breed would give an equal
    // name but another object.
    GameObject* yardModel = swap->OutDoorPos->GetChild(0)->gameObject();
    swap->ChangePlayerDogAll("Shiba", "");
    engine->Step();
    EXPECT_EQ(swap->OutDoorPos->GetChild(0)->gameObject(), yardModel);

    // A name outside the table: model 0, suffixes as they were.
    swap->ChangePlayerDogAll("Poodle", "");
    engine->Step();
    EXPECT_EQ(Models(), All("Model0"));
    EXPECT_EQ(hat->addHat, "_Third");
    // The bubble scale does change for an unknown name, from Shiba's 0.5 to 0.05, unlike the hat
    // suffix.
    EXPECT_FLOAT_EQ(bath->bubbles, 0.05f);
}

TEST_F(PetModelSwapTest, TheBreedChosenInTheDressRoomComesBackDressed) {
    eng::Prefs::SetString("PlayerSkinName", "Cocker");
    eng::Prefs::SetString("PlayerHat", "Hat/Cap");
    Build(PlayerType::Dog);
    auto dressed = [&] {
        auto* dress = swap->DressPos->gameObject()->GetComponentInChildren<PlayerDressControl>();
        // Anything but exactly one hat gives an empty string, so a second hat stacked on the first
        // fails the check too.
        return dress && dress->HatPoint->childCount() == 1 ? dress->HatPoint->GetChild(0)->gameObject()->name : "";
    };
    EXPECT_EQ(Models(), All("Model2"));
    EXPECT_EQ(dressed(), "Cap");
    swap->ChangePlayerDogAll("Corgi", "");
    engine->Step();
    // The Cocker's model must be gone, since the lookups below search all of DressPos and could
    // find the old one first.
    ASSERT_EQ(swap->DressPos->childCount(), 1);
    EXPECT_EQ(swap->DressPos->GetChild(0)->gameObject()->name, "Player Corgi");
    EXPECT_EQ(dressed(), "Cap");
    // The hat part needs the holder on the new model, because the old one went away with its
    // model.
    EXPECT_EQ(hat->holder.get(), swap->DressPos->gameObject()->GetComponentInChildren<PlayerDressPoint>()->HatCollect.get());
}

TEST_F(PetModelSwapTest, ALockedPreviewChangesTheDressRoomAlone) {
    Build(PlayerType::Dog);
    // The last argument marks the breed as locked: the dress room shows it beside a question mark,
    // while the other rooms and PlayerName stay with the Shihtzu.
    swap->ChangePlayerDogDresss("Malamute", "", true);
    engine->Step();
    EXPECT_EQ(Models(), All("Model4"));
    EXPECT_EQ(swap->PlayerName, "Shihtzu");
    std::vector<std::string> dress;
    for (eng::Transform* c : swap->DressPos->children()) dress.push_back(c->gameObject()->name);
    EXPECT_EQ(dress, (std::vector<std::string>{"Player Malamute", "QuestionMark"}));
    EXPECT_EQ(glasses->addGlasses, "_BullDog");
    EXPECT_FLOAT_EQ(bath->bubbles, 0.01f) << "the preview leaves the bath alone";
}

TEST_F(PetModelSwapTest, WithoutTheRoomPartsTheSwapStillRebuildsEveryRoom) {
    Build(PlayerType::Dog, /*withParts=*/false);
    EXPECT_EQ(Models(), All("Model4"));
    // With every part link left null the swap still has to run through. A breed outside the table
    // gives a dress room model named just "Player".
    swap->ChangePlayerDogDresss("Nameless", "Skin/Skin_3", false);
    engine->Step();
    EXPECT_EQ(swap->DressPos->GetChild(0)->gameObject()->name, "Player");
}

TEST_F(PetModelSwapTest, OtherKindsSwapNothing) {
    Build(PlayerType::Puppy);
    EXPECT_TRUE(Models().empty());
    // Neither the start-up nor a later upgrade may fill an anchor for this kind.
    swap->UpGrade();
    EXPECT_TRUE(Models().empty());
}

}  // namespace
