#include "game/minigames/puzzle/guitar/guitar_menus.h"

#include "engine/input/input.h"
#include "engine/scenes/scenes.h"
#include "game/minigames/puzzle/guitar/guitar_gameplay.h"
#include "game/minigames/puzzle/guitar/song_player.h"
#include "game/services/ads/mobile_ads_manager.h"

namespace Guitar {

PG_METHODS(MainMenu) {
    PG_METHOD(MainMenu, PlayStartGame);
    PG_METHOD(MainMenu, RestartGame);
    PG_METHOD(MainMenu, ExitLittleGame);
    PG_METHOD(MainMenu, EndLittleGame);
    PG_METHOD(MainMenu, SmartBanner);
    PG_METHOD(MainMenu, ShowFinishMenu);
}
PG_METHODS(BaseMenu) {
    PG_METHOD(BaseMenu, ShowMenu);
    PG_METHOD(BaseMenu, HideMenu);
}

void MainMenu::OnStart() {
    if (play_panel) play_panel->SetActive(true);
}

void MainMenu::PlayStartGame() {
    auto* play = GetComponent<GuitarGameplay>();
    if (!play || play->GetPlaylist().empty()) return;
    play->StartPlaying(static_cast<int>(play->GetPlaylist().size()) - 1);
    if (play_panel) play_panel->SetActive(false);
}

void MainMenu::RestartGame() {
    if (leaving_) return;
    leaving_ = true;
    eng::SceneManager::LoadScene(kSceneName);
}

void MainMenu::ExitLittleGame() {
    // Asked once: a second click before the menu is up would start another ad or load.
    if (leaving_) return;
    leaving_ = true;
    if (MobileAdsManager* ads = MobileAdsManager::Instance.get()) ads->ShowInterstitialAds(kExitScene);
    else eng::SceneManager::LoadScene(kExitScene);
}

void MainMenu::EndLittleGame() { ExitLittleGame(); }

void MainMenu::ShowFinishMenu() {
    if (finished_panel) finished_panel->SetActive(true);
}

void BaseMenu::ShowMenu() {
    isVisible = true;
    OnShowMenu();
}

void BaseMenu::HideMenu() {
    isVisible = false;
    OnHideMenu();
}

eng::GUISkin& BaseMenu::ApplySkin() {
    if (CustomSkin) eng::GUI::skin = CustomSkin;
    return *eng::GUI::skin;
}

void BaseMenu::Back() {
    if (auto* menu = GetComponent<MainMenu>()) menu->ExitLittleGame();
}

void BaseMenu::ResumeSong() {
    HideMenu();
    if (auto* player = GetComponent<SongPlayer>()) player->Play();
}

void InGameMenu::OnShowMenu() {
    if (auto* player = GetComponent<SongPlayer>()) player->Pause();
}

void InGameMenu::OnGUI() {
    if (!isVisible) return;
    const eng::GUIStyle& button = ApplySkin().button;
    const float height = 2.0f * button.fixedHeight + static_cast<float>(button.margin.vertical());
    const float w = static_cast<float>(eng::Screen::width()), h = static_cast<float>(eng::Screen::height());
    eng::GUILayout::BeginArea({w / 2.0f - kWidth / 2.0f, h / 2.0f - height / 2.0f, kWidth, height});
    if (eng::GUILayout::Button("Resume")) ResumeSong();
    if (eng::GUILayout::Button("Back")) Back();
    eng::GUILayout::EndArea();
}

void EndOfSongMenu::OnGUI() {
    if (!isVisible) return;
    eng::GUISkin& skin = ApplySkin();
    const float w = static_cast<float>(eng::Screen::width()), h = static_cast<float>(eng::Screen::height());
    eng::GUILayout::BeginArea({w / 2.0f - kWidth / 2.0f, h / 2.0f - 20.0f, kWidth, kHeight});
    skin.button.fontSize = _songBtnFontSize;
    skin.button.fixedHeight = static_cast<float>(_songBtnHeight);
    if (eng::GUILayout::Button("RePlay")) ResumeSong();
    if (eng::GUILayout::Button("Back", {eng::GUILayout::Height(static_cast<float>(_songBtnHeight))})) Back();
    eng::GUILayout::EndArea();
}

}  // namespace Guitar
