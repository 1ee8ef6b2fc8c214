/*
 * Replaces the pet model under the room anchors and points the room parts at the new one. Growth
 * by level and change of breed both end in RebuildAll, which calls Replace for each room and
 * passes the parts found on the copy to whatever works on that room's pet. The dress-room preview
 * takes a shorter way through ReplaceDress and leaves the other rooms, PlayerName and current_ as
 * they were. A model id is an index into every room's template list, so the lists must keep the
 * same order.
 */
#include "game/core/pet/player_change_set.h"

#include <algorithm>

#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/log/log.h"
#include "engine/render/materials.h"
#include "engine/render/mesh_renderer.h"
#include "engine/rig/eye_blink.h"
#include "engine/scenes/scenes.h"
#include "engine/store/store.h"
#include "game/core/pet/pet_room_links.h"
#include "game/core/pet/player_ani_controller.h"
#include "game/core/pet/player_dress.h"
#include "game/core/pet/player_reaction.h"
#include "game/core/pet/player_sleep.h"
#include "game/core/state/player_prefs_key.h"
#include "game/core/state/saved_value.h"

PG_METHODS(PlayerChangeSet) {
    PG_METHOD(PlayerChangeSet, ChangePlayer);
    PG_METHOD(PlayerChangeSet, UpGrade);
}

namespace {

PlayerChangeSet*& TheInstance() {
    static PlayerChangeSet* set = nullptr;
    return set;
}

// Registered once: the needs model finds the swap of the running home.
const bool kUpgradeLinked = [] {
    // Looks the instance up at each call instead of capturing it, so the finder follows whichever
    // home is running and gives null when there is none.
    StateLinks::SetPetUpgradeFinder([]() -> PetUpgrade* { return PlayerChangeSet::instance(); });
    return true;
}();

// Null and an empty string differ here: SetSuffixes skips a null suffix but hands on an empty one,
// as it does for the biggest Bird.
struct Suffixes {
    const char* hat;      // null: unchanged
    const char* glasses;  // null: unchanged
    float bubbles;
};

// Dress suffixes and bath bubbles of a Dog model id.
Suffixes DogSuffixes(int id) {
    // Ids are those of GetPlayerId. "Malamute" is 3, so it takes "_Malamute" hats but "_BullDog"
    // glasses; "Corgi" is 6 and shares "_Third" with 5, 7 and 8. The default also serves 0, the id
    // of a name not in the breed list.
    switch (id) {
        case 1: return {"_BullDog", "_BullDog", 0.01f};
        case 2: return {"_Cocker", "_Cocker", 0.01f};
        case 3: return {"_Malamute", "_BullDog", 0.01f};
        case 4: return {"_Shihtzu", "_Cocker", 0.01f};
        case 5: case 6: case 7: case 8: return {"_Third", "_Third", 0.5f};
        case 9: return {nullptr, nullptr, 0.01f};
        default: return {nullptr, nullptr, 0.05f};
    }
}

template <class T>
T* Found(eng::GameObject* go) {
    return go ? go->GetComponentInChildren<T>(true) : nullptr;
}

// A null model gives a PetRoomModel with null parts instead of stopping, so RebuildAll can pass on
// the result of Replace without a check for each room.
PetRoomModel ModelParts(eng::GameObject* go) {
    PetRoomModel m;
    m.model = go;
    m.controller = Found<PlayerAniController>(go);
    m.animator = Found<eng::Animator>(go);
    m.skin = Found<eng::SkinnedMeshRenderer>(go);
    return m;
}

void Hold(eng::Component* target, const PetRoomModel& pet) {
    if (auto* h = LinkOf<PetModelHolder>(target)) h->HoldPet(pet);
}

DressCategoryLink* Category(const eng::Ptr<eng::Component>& c) { return LinkOf<DressCategoryLink>(c.get()); }

}  // namespace

eng::Transform* PetRoomModel::Child(const std::string& path) const {
    return model ? model->transform()->Find(path) : nullptr;
}

eng::AudioSource* PetRoomModel::ChildAudio(const std::string& path) const {
    eng::Transform* t = Child(path);
    return t ? t->gameObject()->GetComponent<eng::AudioSource>() : nullptr;
}

PlayerChangeSet* PlayerChangeSet::instance() { return TheInstance(); }

void PlayerChangeSet::OnDestroy() {
    // Clears the pointer only while it is still this one. If a new home registers before the old
    // one is destroyed, the new registration stays.
    if (TheInstance() == this) TheInstance() = nullptr;
}

void PlayerChangeSet::OnCreate() {
    TheInstance() = this;
    if (PlayerType == ::PlayerType::Dog) {
        const std::string breed = ReadSavedText("PlayerSkinName", "Shihtzu", kSavedNameChars);
        // With nothing saved the breed is "Shihtzu". ChangePlayerDogAll returns at once if
        // PlayerName already holds that breed, and the scene's model then stays.
        if (!breed.empty()) ChangePlayerDogAll(breed, "");
    } else if (PlayerType == ::PlayerType::Bird) {
        const int level = PlayerPrefsKey::GetGameCurrentLevelData();
        // Goes from the highest model down and stops at the first threshold reached, which needs
        // ChangeLevel in rising order. With {0, 5, 10} and level 7, 10 is too high and 5 fits, so
        // model 1 is shown. Model 0 is not tried: below ChangeLevel[1] the scene's starting model
        // stays. An empty list starts at -1 and skips the loop.
        for (int i = static_cast<int>(ChangeLevel.size()) - 1; i >= 1; --i) {
            if (ChangeLevel[static_cast<size_t>(i)] <= level) {
                ChangePlayer(i);
                break;
            }
        }
    }
}

// The id is the place in the list plus one, so "Cocker" at index 1 gives 2. The match is exact,
// and 0 is left for names outside the list.
int PlayerChangeSet::GetPlayerId(const std::string& dogName) {
    static const char* const kBreeds[] = {"BullDog", "Cocker", "Malamute", "Shihtzu", "Bigear",
                                          "Corgi", "Shiba", "Big muzzle", "Shihtzu Gray"};
    for (int i = 0; i < 9; ++i)
        if (dogName == kBreeds[i]) return i + 1;
    return 0;
}

void PlayerChangeSet::UpGrade() {
    if (PlayerType != ::PlayerType::Bird) return;
    const int level = PlayerPrefsKey::GetGameCurrentLevelData();
    // Tests for equality, unlike the range search in OnCreate, so the rooms are rebuilt at the
    // threshold level and not again at each later one: with {0, 5, 10}, level 5 swaps to model 1
    // and level 6 does nothing.
    for (size_t i = 1; i < ChangeLevel.size(); ++i)
        if (ChangeLevel[i] == level) ChangePlayer(static_cast<int>(i));
}

void PlayerChangeSet::ChangePlayer(int playerid) {
    if (playerid < 0 || playerid >= static_cast<int>(ChangeLevel.size())) return;
    RebuildAll(playerid, false);
}

void PlayerChangeSet::ChangePlayerDogAll(const std::string& dogName, const std::string& /*path*/) {
    if (dogName == PlayerName) return;
    PlayerName = dogName;
    RebuildAll(GetPlayerId(dogName), true);
}

// The id and its template are checked before anything is removed, so an id without a template
// leaves the old model standing and returns null.
eng::GameObject* PlayerChangeSet::Replace(eng::Transform* anchor, const std::vector<std::string>& templates, int id) {
    if (!anchor) return nullptr;
    if (id < 0 || id >= static_cast<int>(templates.size()) || templates[static_cast<size_t>(id)].empty()) {
        eng::Log::Warning("PlayerChangeSet: no template for model " + std::to_string(id) + " under " +
                          anchor->gameObject()->name);
        return nullptr;
    }
    // Switched off and detached at once, so lookups below never find the old
    // model and it neither shows nor acts until it is gone.
    std::vector<eng::Transform*> old = anchor->children();
    // Runs over a copied list, because SetParent takes each child away from the anchor during the
    // loop.
    for (eng::Transform* c : old) {
        c->gameObject()->SetActive(false);
        c->SetParent(nullptr, false);
        eng::Destroy(c->gameObject());
    }
    eng::GameObject* copy = eng::Instantiate(templates[static_cast<size_t>(id)], anchor);
    if (!copy) return nullptr;
    copy->SetLayer(anchor->gameObject()->layer());
    // Position, turn and scale stored in the template are overwritten, so the anchor alone decides
    // where and how large the pet stands.
    copy->transform()->SetLocalPosition(glm::vec3(0));
    copy->transform()->SetLocalRotation(glm::quat(1, 0, 0, 0));
    copy->transform()->SetLocalScale(glm::vec3(1));
    // Switched on last, so a template stored switched off appears already on its layer and in
    // place.
    copy->SetActive(true);
    return copy;
}

// The eyes too, on every rebuild: a category left on the destroyed model
// would preview nothing.
void PlayerChangeSet::HoldDress(PlayerDressPoint* points) {
    // Without a template the old dress-room model is still there and points is null; returning
    // here keeps the categories on that model.
    if (!points) return;
    if (auto* c = Category(HatReaction)) c->SetDressHolder(points->HatCollect.get());
    if (auto* c = Category(GlassesReaction)) c->SetDressHolder(points->GlassesCollect.get());
    if (auto* c = Category(SkinReaction)) c->SetDressHolder(points->SkinCollect.get());
    if (auto* c = Category(EyeReaction)) c->SetDressHolder(points->EyeCollect.get());
}

PlayerDressPoint* PlayerChangeSet::ReplaceDress(int id) {
    eng::GameObject* model = Replace(DressPos.get(), DressPlayers, id);
    // Runs for the preview as well as for a full rebuild, and before the search for
    // PlayerDressPoint, so the listener hears of a model that has none.
    if (model && DressRebuilt) DressRebuilt(model);
    return Found<PlayerDressPoint>(model);
}

void PlayerChangeSet::RebuildAll(int id, bool dog) {
    current_ = id;
    // Yard.
    const PetRoomModel yard = ModelParts(Replace(OutDoorPos.get(), OutDoorPlayers, id));
    Hold(UIOut.get(), yard);
    if (dog) Hold(DragPlayer.get(), yard);
    // Living room: nothing refers to its pet.
    Replace(LivingPos.get(), LivingPlayers, id);
    // Bedroom: the sleep toggle works on the new pet (its eyes too, or the
    // new model would keep blinking in its sleep).
    const PetRoomModel bed = ModelParts(Replace(BedPos.get(), BedPlayers, id));
    if (SleepReaction && !SleepReaction->reactions.empty())
        if (auto* sleep = dynamic_cast<PlayerSleepReaction*>(SleepReaction->reactions.front().get())) {
            sleep->skinnedmeshrender = bed.skin;
            sleep->PlayerAni = bed.animator;
            sleep->eyeRandomiser = Found<eng::EyeBlinkRandomizer>(bed.model);
        }
    // Kitchen.
    const PetRoomModel kitchen = ModelParts(Replace(KitchenPos.get(), KitchenPlayers, id));
    Hold(MouseSet.get(), kitchen);
    Hold(AimSet.get(), kitchen);
    // Bathroom: the Bird keeps the bath pet where the bath had put it.
    glm::vec3 bathAt(0);
    glm::quat bathTurn(1, 0, 0, 0);
    // Must be read before Replace, which detaches and destroys the old model. The placement
    // belongs to the animator's transform, not to the model root that Replace resets. With no old
    // pet, zero and no turn are used.
    if (!dog && BathPos && BathPos->childCount() > 0)
        if (auto* old = Found<eng::Animator>(BathPos->GetChild(0)->gameObject())) {
            bathAt = old->transform()->localPosition();
            bathTurn = old->transform()->localRotation();
        }
    const PetRoomModel bath = ModelParts(Replace(BathPos.get(), BathPlayers, id));
    if (bath.model) Hold(BathControl.get(), bath);
    Hold(ClickControl.get(), bath);
    if (!dog && bath.animator) {
        bath.animator->transform()->SetLocalPosition(bathAt);
        bath.animator->transform()->SetLocalRotation(bathTurn);
    }
    // Dress room.
    HoldDress(ReplaceDress(id));
    SetSuffixes(id, dog, true);
}

// The Bird has three sizes, ids 0 to 2, and only its hats vary by size. For a Dog, bath is false
// in the preview, so trying on a breed does not alter the bubbles of the pet in the bath.
void PlayerChangeSet::SetSuffixes(int id, bool dog, bool bath) {
    DressCategoryLink* hat = Category(HatReaction);
    if (!dog) {
        static const char* const kBird[] = {"_Small", "_Middle", ""};
        if (hat && id >= 0 && id < 3) hat->SetAddHat(kBird[id]);
        return;
    }
    const Suffixes s = DogSuffixes(id);
    if (s.hat && hat) hat->SetAddHat(s.hat);
    if (s.glasses)
        if (auto* glasses = Category(GlassesReaction)) glasses->SetAddGlasses(s.glasses);
    if (bath)
        if (auto* b = LinkOf<BathPetHolder>(BathControl.get())) b->SetBubbleScale(s.bubbles);
}

void PlayerChangeSet::ChangePlayerDogDresss(const std::string& dogName, const std::string& furniture_material,
                                            bool IsMark) {
    const int id = GetPlayerId(dogName);
    PlayerDressPoint* points = ReplaceDress(id);
    if (!points) return;
    if (IsMark) {
        // The mark becomes a second child of the dress anchor, so the next successful Replace
        // there removes it together with the model.
        eng::Instantiate(QuestionMark, DressPos.get());
        if (auto* skin = Found<eng::Renderer>(points->gameObject())) skin->material()->SetColor("_Color", eng::Color(0, 0, 0, 1));
    }
    HoldDress(points);
    // Names outside the breed list share model 0 and differ by the material loaded here. Only the
    // first slot is changed; the other materials are put back as they were.
    if (id == 0) {
        eng::MaterialPtr m = eng::Materials::Load(furniture_material);
        eng::Renderer* skin = points->SkinCollect ? points->SkinCollect->GetComponent<eng::Renderer>() : nullptr;
        if (m && skin) {
            std::vector<eng::MaterialPtr> slots = skin->sharedMaterials();
            if (slots.empty()) slots.push_back(m);
            else slots.front() = m;
            skin->SetSharedMaterials(std::move(slots));
        } else {
            eng::Log::Warning("PlayerChangeSet: no skin material \"" + furniture_material + "\" for the preview");
        }
    } else if (id <= 8) {
        // Id 9 is left out because both its suffixes are null and bath is false, so the call would
        // change nothing.
        SetSuffixes(id, true, false);
    }
}
