#include "game/core/pet/player_sleep.h"

#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/log/log.h"
#include "engine/render/materials.h"
#include "engine/render/mesh_renderer.h"
#include "engine/rig/eye_blink.h"
#include "engine/store/store.h"
#include "game/core/pet/player_express_cat.h"
#include "game/core/state/player_prefs_key.h"
#include "game/core/state/player_state_manager.h"
#include "game/core/state/saved_value.h"

PG_METHODS(PlayerSleepControl) {
    PG_METHOD(PlayerSleepControl, SetRenderState);
    PG_METHOD(PlayerSleepControl, SetState);
}
PG_METHODS(PlayerSleepCat) { PG_METHOD(PlayerSleepCat, SetState); }

namespace {

using P = PlayerType;

void Shape(eng::SkinnedMeshRenderer* mesh, int shape, bool closed) {
    if (mesh && shape >= 0) mesh->SetBlendShapeWeight(shape, closed ? 100.0f : 0.0f);
}

void Blink(eng::EyeBlinkRandomizer* eyes, bool on) {
    if (eyes) eyes->SetBlinkEnabled(on);
}

void Show(eng::GameObject* go, bool shown) {
    if (go && go->activeSelf() != shown) go->SetActive(shown);
}

void Play(eng::AudioSource* source, const PlayerSleepReaction::Clip& clip) {
    if (!source || !clip) return;
    source->SetClip(clip);
    source->Play();
}

bool TwoPets(P kind) { return kind == P::PuppyAndChick || kind == P::HuskyDog; }

bool Usable(eng::Animator* a) { return a && a->isActiveAndEnabled(); }

// Puts a material in a mesh's eye slot: the second when it has more than one.
void PutEyeMaterial(eng::SkinnedMeshRenderer* mesh, const std::string& path) {
    auto materials = mesh->sharedMaterials();
    materials[materials.size() > 1 ? 1 : 0] = eng::Materials::Load(path);
    mesh->SetSharedMaterials(std::move(materials));
}

}  // namespace

bool PlayerSleepReaction::DogHasClosedEyes(const std::string& name) {
    // "Sichu" and "Shihtzu" are two spellings of one breed.
    for (const char* breed : {"BullDog", "Cocker", "Malamute", "Sichu", "Shihtzu"})
        if (name.find(breed) != std::string::npos) return true;
    return false;
}

void PlayerSleepReaction::ImmediateReaction(const PlayerReactionRun& run) {
    PlayerPrefsKey::SetStatePLayerIsSleepData(!PlayerPrefsKey::GetStatePLayerIsSleepData());
    if (PlayerStateManager* needs = PlayerStateManager::instance.get()) needs->ChangePlayerIsSleep();
    Play(run.audiosource.get(), _clip);
    PlayerSleepChange(run.audiosource.get());
}

void PlayerSleepReaction::PlayerSleepChange(eng::AudioSource* source) {
    const bool asleep = PlayerPrefsKey::GetStatePLayerIsSleepData();
    Blink(eyeRandomiser.get(), !asleep);
    Blink(eyeRandomiser2.get(), !asleep);
    if (!asleep) {
        // The run flag follows the saved state even when the bedroom pet's
        // animator is off, so no room keeps showing a sleeping pet.
        PlayerPrefsKey::PlayerIsSleep = false;
        if (Usable(PlayerAni.get()) && PlayerAni->isInitialized()) PlayerAni->SetBool("Sleep", false);
        if (TwoPets(CurrentType) && Usable(PlayerAni2.get())) PlayerAni2->SetBool("Sleep", false);
        if (skinnedmeshrender) SleepSet(false);
        Show(hidebg.get(), false);
        Show(zzzz.get(), false);
        return;
    }
    if (skinnedmeshrender) SleepSet(true);
    PlayerPrefsKey::PlayerIsSleep = true;
    if (PlayerAni && PlayerAni->isInitialized()) PlayerAni->SetBool("Sleep", true);
    if (TwoPets(CurrentType) && PlayerAni2) PlayerAni2->SetBool("Sleep", true);
    Show(hidebg.get(), true);
    Show(zzzz.get(), true);
    Play(source ? source : audiosource.get(), _clipsleep);
}

void PlayerSleepReaction::SleepSet(bool EnterSleep) {
    eng::SkinnedMeshRenderer* mesh = skinnedmeshrender.get();
    switch (CurrentType) {
        case P::Monkey: case P::Dragon: case P::Rabbit: case P::Sheep:
        case P::Pig: case P::Pony: case P::Calf: case P::Tiger:
            Shape(mesh, 7, EnterSleep);
            break;
        case P::Puppy: case P::Mouse: Shape(mesh, 18, EnterSleep); break;
        case P::Chick: case P::Snake: case P::Dinosaur: break;
        case P::Cat:
            PlayerPrefsKey::PlayerIsSleep = EnterSleep;
            if (auto* cat = eng::FindObjectOfType<PlayerSleepCat>()) cat->SetState();
            break;
        case P::PuppyAndChick:
            Shape(mesh, 18, EnterSleep);
            Shape(skinnedmeshrender2.get(), 8, EnterSleep);
            break;
        case P::HuskyDog:
            Shape(mesh, 18, EnterSleep);
            Shape(skinnedmeshrender2.get(), 18, EnterSleep);
            break;
        case P::Bird: case P::Parrot: case P::Unicorn:
            PlayerPrefsKey::PlayerIsSleep = EnterSleep;
            if (auto* control = eng::FindObjectOfType<PlayerSleepControl>()) control->SetRenderState();
            break;
        case P::Dog:
            if (PlayerAni && DogHasClosedEyes(PlayerAni->gameObject()->name)) Shape(mesh, 0, EnterSleep);
            break;
        case P::Basset: Shape(mesh, 10, EnterSleep); break;
    }
}

// --- PlayerSleepControl ---------------------------------------------------------------

void PlayerSleepControl::OnEnable() {
    IsSleep = PlayerPrefsKey::PlayerIsSleep;
    if (EyeRandomiserSet) EyeRandomiserSet->SetBlinkEnabled(!IsSleep);
    CancelInvoke();
    if (PlayerType == P::Bird || PlayerType == P::Parrot) {
        SetRenderState();
    } else if (playerAni) {
        if (playerAni->isInitialized()) playerAni->SetBool("Sleep", IsSleep);
        else Invoke("SetState", 0.5f);
    }
    int shape = -1;
    switch (PlayerType) {
        case P::PuppyAndChick: shape = gameObject()->name.find("Puppy") != std::string::npos ? 18 : 8; break;
        case P::HuskyDog: shape = 18; break;
        case P::Dog:
            if (playerAni && PlayerSleepReaction::DogHasClosedEyes(playerAni->gameObject()->name)) shape = 0;
            break;
        case P::Basset: shape = 10; break;
        default: break;
    }
    Shape(EyeRender.get(), shape, IsSleep);
}

void PlayerSleepControl::SetState() {
    if (playerAni) playerAni->SetBool("Sleep", PlayerPrefsKey::PlayerIsSleep);
}

void PlayerSleepControl::SetRenderState() {
    std::string eye = ReadSavedText("PlayerEye", "", kSavedNameChars);
    if (!EyeRender) return;
    std::string path = PlayerPrefsKey::PlayerIsSleep ? "Eye/Eye_Sleep" : eye.empty() ? "Eye/Eye_1" : eye;
    PutEyeMaterial(EyeRender.get(), path);
}

// --- PlayerSleepCat -----------------------------------------------------------------

void PlayerSleepCat::SetState() {
    std::string skin = ReadSavedText("PlayerSkin", "", kSavedNameChars);
    const bool asleep = PlayerPrefsKey::PlayerIsSleep;
    if (meshRender) {
        std::string path;
        if (skin.empty()) {
            path = asleep ? "SkinSleep/Skin_1" : "Skin/Skin_1";
        } else if (!asleep) {
            path = skin;
        } else if (size_t slash = skin.find('/'); slash != std::string::npos) {
            path = "SkinSleep/" + skin.substr(slash + 1);
        } else {
            eng::Log::Warning("PlayerSleepCat: saved skin \"" + skin + "\" has no sleeping form; the skin is kept");
        }
        if (!path.empty()) {
            auto materials = meshRender->sharedMaterials();
            materials[0] = eng::Materials::Load(path);
            meshRender->SetSharedMaterials(std::move(materials));
        }
    }
    if (CatExpress && !asleep) CatExpress->ChangeExpress();
}
