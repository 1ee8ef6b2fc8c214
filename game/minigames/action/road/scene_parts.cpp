/*
 * Runs the small behaviours that scene objects carry: timed and distance removal, colour blending,
 * random looks, sounds, the volume toggle, buttons and scene changes. The components work alone
 * and act through engine lookups, by tag or by type, or through object pointers set on them.
 * Methods listed in the PG_METHODS blocks are registered by name, and RCGButtonFunction sends such
 * a name to its target. The volume lives in the preferences, so it carries over from one scene to
 * the next, and scene changes go through SceneLoader::LoadLevel.
 */
#include "game/minigames/action/road/scene_parts.h"

#include <algorithm>

#include "engine/audio/audio_source.h"
#include "engine/input/input.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_mesh.h"
#include "engine/scenes/scenes.h"
#include "engine/services/url_opener.h"
#include "engine/store/store.h"
#include "engine/time/random.h"
#include "engine/time/time.h"
#include "engine/ui/graphic.h"
#include "engine/ui/pointer_events.h"
#include "game/minigames/action/road/rcg_game_controller.h"

namespace RoadCrossing {

PG_METHODS(RCGAnimateColors) { PG_METHOD(RCGAnimateColors, SetColor); }
PG_METHODS(RCGPlaySound) {
    // One message name serves both ways of playing: without an argument a random clip is chosen,
    // otherwise the argument is converted to a list index.
    RCGPlaySound::ClassMethods().Add("PlaySound", [](eng::Component& c, const eng::Arg& a) {
        auto& self = static_cast<RCGPlaySound&>(c);
        if (std::holds_alternative<std::monostate>(a)) self.PlaySound();
        else self.PlaySoundAt(eng::ArgToInt(a));
    });
}
PG_METHODS(RCGToggleSound) {
    PG_METHOD(RCGToggleSound, SetSound);
    PG_METHOD(RCGToggleSound, ToggleSound);
    PG_METHOD(RCGToggleSound, StartSound);
}
PG_METHODS(RCGButtonFunction) { PG_METHOD(RCGButtonFunction, ExecuteFunction); }
PG_METHODS(SceneLoader) {
    PG_METHOD(SceneLoader, LoadURL);
    PG_METHOD(SceneLoader, LoadLevel);
    PG_METHOD(SceneLoader, RestartLevel);
}
PG_METHODS(RCGLoadLevel) { PG_METHOD(RCGLoadLevel, ShowOver); }

void RCGRemoveAfter::OnUpdate() {
    removeAfter -= eng::Time::deltaTime();
    if (removeAfter <= 0) eng::Destroy(gameObject());
}

// --- colours ----------------------------------------------------------------------

void RCGAnimateColors::SetColor() {
    // An index outside the list leaves the present colours as they are, which also covers an empty
    // list.
    if (colorIndex < 0 || colorIndex >= static_cast<int>(colorList.size())) return;
    const eng::Color c = colorList[static_cast<std::size_t>(colorIndex)];
    if (auto* text = GetComponent<eng::TextMesh>()) text->color = c;
    if (auto* sprite = GetComponent<eng::SpriteRenderer>()) sprite->color = c;
}

void RCGAnimateColors::OnUpdate() {
    // While paused there is no blend: the text and sprite take the current entry at once, so a
    // colorIndex set from outside shows on the next update.
    if (isPaused) {
        SetColor();
        return;
    }
    if (colorList.empty()) return;
    // A changeTime of 0 or less holds the index still, while the blend below goes on towards that
    // one colour.
    if (changeTime > 0) {
        counter_ += eng::Time::deltaTime();
        if (counter_ >= changeTime) {
            counter_ = 0;
            // Without looping the index stops at the last entry.
            if (colorIndex < static_cast<int>(colorList.size()) - 1) ++colorIndex;
            else if (isLooping) colorIndex = 0;
        }
    }
    // The index is public and may be out of range, so it is clamped here. The empty check above
    // has to stay, since std::clamp needs an upper bound that is not below 0.
    const eng::Color to = colorList[static_cast<std::size_t>(std::clamp(colorIndex, 0, int(colorList.size()) - 1))];
    // The step is a share of the remaining difference: changeSpeed 1 and a frame of 0.02 s close
    // 2% of it. The cap of 1 keeps a long frame from overshooting the target.
    const float t = std::clamp(changeSpeed * eng::Time::deltaTime(), 0.0f, 1.0f);
    if (auto* text = GetComponent<eng::TextMesh>()) text->color = eng::Color::Lerp(text->color, to, t);
    if (auto* sprite = GetComponent<eng::SpriteRenderer>()) sprite->color = eng::Color::Lerp(sprite->color, to, t);
    if (auto* r = GetComponent<eng::Renderer>(); r && r->sharedMaterial())
        r->sharedMaterial()->color = eng::Color::Lerp(r->sharedMaterial()->color, to, t);
}

namespace {

void PutRandomColor(eng::GameObject* go, const std::vector<eng::Color>& colors) {
    if (colors.empty()) return;
    // Drawn once, before the loop, so that all renderers of the object get the same colour.
    const eng::Color c = PickRandom(colors);
    for (auto* r : go->GetComponentsInChildren<eng::Renderer>(true))
        if (const auto& m = r->material()) m->color = c;
}

float Draw(glm::vec2 range) { return eng::Random::Range(range.x, range.y); }

}  // namespace

void RCGRandomizeColor::OnStart() { PutRandomColor(gameObject(), colorList); }

void RCGRandomizeTransform::OnStart() {
    transform()->SetLocalEulerAngles({Draw(rotationRangeX), Draw(rotationRangeY), Draw(rotationRangeZ)});
    if (uniformScale) scaleRangeY = scaleRangeZ = scaleRangeX;
    transform()->SetLocalScale({Draw(scaleRangeX), Draw(scaleRangeY), Draw(scaleRangeZ)});
    PutRandomColor(gameObject(), colorList);
}

// --- sound --------------------------------------------------------------------------

void RCGPlaySound::PlaySound() {
    if (!audioSourceTag.empty()) PlayRandomOnTag(audioSourceTag, audioList);
}

void RCGPlaySound::PlaySoundAt(int index) {
    // An index outside the list plays nothing.
    if (index < 0 || index >= static_cast<int>(audioList.size())) return;
    PlayOnTag(audioSourceTag, audioList[static_cast<std::size_t>(index)]);
}

void RCGToggleSound::OnCreate() {
    auto* source = soundObject ? soundObject->GetComponent<eng::AudioSource>() : nullptr;
    // The saved value wins, then the source's own volume, then the field's default. Writing it
    // back makes sure the preference exists from now on, and SetSound applies it to the icon and
    // the source.
    currentState = eng::Prefs::GetFloat(playerPref, source ? source->volume() : currentState);
    eng::Prefs::SetFloat(playerPref, currentState);
    SetSound();
}

void RCGToggleSound::SetSound() {
    eng::Prefs::SetFloat(playerPref, currentState);
    // Only a state of exactly 1 shows the icon at full strength; 0 and values between show it half
    // transparent.
    if (eng::Widget* image = ButtonFace(gameObject())) image->color.a = currentState == 1.0f ? 1.0f : 0.5f;
    if (auto* source = soundObject ? soundObject->GetComponent<eng::AudioSource>() : nullptr)
        source->SetVolume(currentState);
}

void RCGToggleSound::ToggleSound() {
    // Mirrors the volume around one half: 1 and 0 swap, while a saved 0.7 would alternate with
    // 0.3.
    currentState = 1.0f - currentState;
    SetSound();
}

void RCGToggleSound::StartSound() {
    if (auto* source = soundObject ? soundObject->GetComponent<eng::AudioSource>() : nullptr) source->Play();
}

// --- controls -------------------------------------------------------------------------

void RCGButtonFunction::ExecuteFunction() {
    // The click does not depend on the message: a button with no function or target still sounds.
    if (soundClick && soundSource)
        if (auto* source = soundSource->GetComponent<eng::AudioSource>()) source->PlayOneShot(soundClick);
    if (!functionName.empty() && functionTarget) functionTarget->SendMessage(functionName, functionParameter);
}

void RCGButtonFunction::OnMouseOver() {
    // Frames with no elapsed game time send nothing, so the button is dead while the time scale is
    // 0.
    if (eng::Input::GetMouseButton(0) && eng::Time::deltaTime() > 0) ExecuteFunction();
}

void SceneLoader::LoadURL(std::string url) { eng::UrlOpener::OpenURL(url); }

void SceneLoader::LoadLevel(std::string scene) {
    // The time scale is global, so a scene left while paused would otherwise hand its frozen time
    // to the next one.
    eng::Time::SetTimeScale(1.0f);
    eng::SceneManager::LoadScene(scene);
}

void SceneLoader::RestartLevel() { LoadLevel(eng::SceneManager::GetActiveScene().name); }

void RCGLoadLevel::ShowOver() {
    // Only the first controller found is told; with none in the scene nothing happens.
    for (auto* controller : eng::FindObjectsOfType<RCGGameController>()) {
        controller->GameOverSet();
        return;
    }
}

void RCGSelectButton::OnEnable() {
    if (selectedButton) eng::EventSystem::SetSelectedGameObject(selectedButton.get());
}

void RCGTextByPlatform::OnStart() {
    // This program runs on desktop systems.
    SetText(gameObject(), computerText);
}

}  // namespace RoadCrossing

// Looked up once; if no camera carries the tag at this point, the object is never removed by
// distance.
void RCGRemoveAfterDistance::OnStart() { camera_ = eng::GameObject::FindWithTag("MainCamera"); }

void RCGRemoveAfterDistance::OnUpdate() {
    // Only x counts, the road's forward axis: with the camera at x 30 and distance 20, the object
    // goes once its x is below 10.
    if (camera_ && transform()->position().x < camera_->transform()->position().x - distance)
        eng::Destroy(gameObject());
}
