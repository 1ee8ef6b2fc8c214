/*
 * Hands the HUD a click callback that tests the static Instance on each click, so clicks stay
 * silent while no manager exists. Each sound needs both the audio source and its own clip,
 * otherwise nothing is played.
 */
#include "game/home/panels/sounds_manager.h"

#include "engine/audio/audio_source.h"
#include "game/home/hud/hud_links.h"

eng::Ptr<SoundsManager> SoundsManager::Instance;

namespace {
const bool kLinked = [] {
    HudLinks::SetClickSound([] {
        if (SoundsManager::Instance) SoundsManager::Instance->ButtonClick();
    });
    return true;
}();
}  // namespace

void SoundsManager::OnCreate() { Instance = this; }
void SoundsManager::OnDestroy() {
    if (Instance.get() == this) Instance.reset();
}

void SoundsManager::ButtonClick() {
    if (AudioSet && ClickButton) AudioSet->PlayOneShot(ClickButton);
}

void SoundsManager::BuyFoodClick() {
    if (AudioSet && BuyFood) AudioSet->PlayOneShot(BuyFood);
}

void SoundsManager::PlayBuy() {
    if (Instance) Instance->BuyFoodClick();
}
