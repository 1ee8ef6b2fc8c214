/*
 * Drives three panels that hand over to each other through their static instances. The level panel
 * opens the naming panel and shows any level's goods in the reward panel; the naming panel writes
 * the new name back to the level panel's label when it closes. The reward panel also opens by
 * itself when UpGradeBehavior finds the IsUpGrade flag set, and only then pays coins.
 * UIPanelLevel::is_on is shared: the reward panel reads it on closing to decide whether the
 * banner, the more-apps button and the voice may come back.
 */
#include "game/home/panels/level_panels.h"

#include <charconv>

#include "engine/audio/audio_source.h"
#include "engine/log/log.h"
#include "engine/services/screen_anchor.h"
#include "engine/store/store.h"
#include "engine/ui/ui_input.h"
#include "engine/ui/ui_label.h"
#include "engine/ui/ui_scroll_view.h"
#include "engine/ui/ui_sprite.h"
#include "engine/ui/ui_tweener.h"
#include "game/core/state/needs_rules.h"
#include "game/core/state/player_prefs_key.h"
#include "game/core/state/player_state_manager.h"
#include "game/core/voice/repeat_state_machine.h"
#include "game/home/furniture/furniture_data.h"
#include "game/services/ads/mobile_ads_manager.h"

PG_METHODS(UIPanelLevel) {
    PG_METHOD(UIPanelLevel, ShowMiddlePanle);
    PG_METHOD(UIPanelLevel, HideMiddlePanel);
    PG_METHOD(UIPanelLevel, ClosePanelLevel);
    PG_METHOD(UIPanelLevel, ShowLevel);
}
PG_METHODS(UIPanelLoadName) {
    PG_METHOD(UIPanelLoadName, SureName);
    PG_METHOD(UIPanelLoadName, InputTextEnd);
}
PG_METHODS(UIUpgrade) { PG_METHOD(UIUpgrade, ButtonClose); }
PG_STATE_BEHAVIOUR(UpGradeBehavior);

eng::Ptr<UIPanelLevel> UIPanelLevel::instance;
// Set and cleared together with the panel's root. UIUpgrade::_Hide relies on it to know that the
// level panel is still open underneath.
bool UIPanelLevel::is_on = false;
eng::Ptr<UIPanelLoadName> UIPanelLoadName::instance;
bool UIPanelLoadName::is_on = false;
eng::Ptr<UIUpgrade> UIUpgrade::instance;

namespace {

using Repeat = RepeatStateMachine::RepeatStates;
using Room = PlayerStateManager::Room;

void SetVoiceRepeat(Repeat state) {
    if (auto* repeat = eng::FindObjectOfType<RepeatStateMachine>()) repeat->SetCurrentState(state);
}
void SetShown(const eng::Ptr<eng::GameObject>& go, bool shown) {
    if (go) go->SetActive(shown);
}
// Gives null both for a missing parent and for a missing child, so callers test only the result.
eng::GameObject* Child(eng::GameObject* go, const char* name) {
    if (!go) return nullptr;
    eng::Transform* t = go->transform()->Find(name);
    return t ? t->gameObject() : nullptr;
}
void HideBanners() {
    if (MobileAdsManager* ads = MobileAdsManager::Instance.get()) ads->HideBannerAds();
}
void ShowTopBanner() {
    if (MobileAdsManager* ads = MobileAdsManager::Instance.get()) ads->ShowBannerAds(eng::ScreenAnchor::UpperCenter);
}
// The button list and the payouts go by this saved level, while the labels in PlayAnimation take
// theirs from PlayerStateManager.
int SavedLevel() { return PlayerPrefsKey::GetGameCurrentLevelData(); }

}  // namespace

std::string AgeWord(int level) {
    if (level <= 1) return "Baby";
    if (level <= 10) return "Child";
    if (level <= 18) return "Big Child";
    return "Adult";
}

// --- level panel ---------------------------------------------------------------------------

void UIPanelLevel::OnCreate() { instance = this; }
void UIPanelLevel::OnDestroy() {
    // If another panel has taken over the instance, its pointer and its open state must survive
    // the end of this one.
    if (instance.get() == this) {
        instance.reset();
        is_on = false;
    }
}
void UIPanelLevel::OnStart() {
    SureName();
    KeepRestingPosition();
}

// The root starts hidden, so the first show comes before OnStart.
void UIPanelLevel::KeepRestingPosition() {
    // Taken once only: a later reading could catch the top part while it is moved away, and
    // PlayAnimation would then return it to the wrong place.
    if (restingPositionKept || !panel_top) return;
    last_position = panel_top->transform()->localPosition();
    restingPositionKept = true;
}
void UIPanelLevel::Show() {
    if (instance) instance->_Show();
}
void UIPanelLevel::Hide() {
    if (instance) instance->_Hide();
}

void UIPanelLevel::_Show() {
    // A repeated show while the panel is open leaves the list and the slide alone and only stops
    // the voice again.
    if (_game_obj && !is_on) {
        HideBanners();
        _game_obj->SetActive(true);
        SureName();
        is_on = true;
        ButtonLevelVisible();
        PlayAnimation(true);
    }
    SetVoiceRepeat(Repeat::Stop);
}

void UIPanelLevel::_Hide() {
    ShowTopBanner();
    SetShown(_game_obj, false);
    is_on = false;
    // Folds the top part back as well, so the next opening begins at the first stage of
    // ShowMiddlePanle.
    HideMiddlePanel();
    SetVoiceRepeat(Repeat::Restart);
}

void UIPanelLevel::SureName() {
    if (input_text) input_text->text = PlayerPrefsKey::GetGamePetNameData();
}

void UIPanelLevel::ButtonLevelVisible() {
    const int level = SavedLevel();
    // The first four levels need no scrolling. With 10 buttons, level 4 gives -1, level 5 gives
    // index 4 and level 20 gives index 9.
    const int buttons = static_cast<int>(buttonlevel.size());
    // A level past the last button centres on the last one.
    if (level - 1 > 3 && buttons > 0) centredButton = std::min(level - 1, buttons - 1);
    else centredButton = -1;
    if (centredButton >= 0 && scrollview)
        if (auto* centre = scrollview->GetComponentInChildren<eng::UICenterOnChild>(true))
            if (eng::GameObject* button = buttonlevel[static_cast<std::size_t>(centredButton)].get())
                centre->CenterOn(button->transform());
    buttonSprites.assign(buttonlevel.size(), "");
    // Index i stands for level i + 1. At level 3, indices 0 and 1 become "LevelUnLock", index 2
    // "LevelSelect", and index 3 onwards "LevelLock" with the child lock shown. A null button
    // keeps its empty entry in buttonSprites, so the indices of both lists stay matched.
    for (int i = 0; i < buttons; ++i) {
        eng::GameObject* button = buttonlevel[static_cast<std::size_t>(i)].get();
        if (!button) continue;
        std::string sprite;
        if (i > level - 1) {
            sprite = "LevelLock";
            if (eng::GameObject* lock = Child(button, "Sprite")) lock->SetActive(true);
        } else {
            if (eng::GameObject* lock = Child(button, "Sprite")) lock->SetActive(false);
            sprite = i + 1 == level ? "LevelSelect" : "LevelUnLock";
        }
        buttonSprites[static_cast<std::size_t>(i)] = sprite;
        if (auto* look = button->GetComponent<eng::UISprite>()) {
            look->spriteName = sprite;
            look->color = sprite == "LevelLock"     ? eng::Color(0.35f, 0.35f, 0.4f, 1.0f)
                          : sprite == "LevelSelect" ? eng::Color(1.0f, 0.8f, 0.3f, 1.0f)
                                                    : eng::Color(0.4f, 0.7f, 0.45f, 1.0f);
        }
    }
}

// Works in two stages: the first press shows buttonhide and slides the top part out, and a press
// while buttonhide is showing opens the naming panel.
void UIPanelLevel::ShowMiddlePanle() {
    if (buttonhide && buttonhide->activeSelf()) {
        SetShown(LoadName, true);
        if (UIPanelLoadName::instance) UIPanelLoadName::instance->_Show();
        return;
    }
    SetShown(buttonhide, true);
    PlayAnimation(false);
}

void UIPanelLevel::HideMiddlePanel() {
    SetShown(buttonhide, false);
    PlayAnimation(true);
}

// Refreshes the level labels, then slides the top part. True brings it to the resting position
// from wherever it is now, so a half-finished slide turns round without a jump; false starts at
// the resting position and goes to panel_top_move, or stays put if there is none. The labels are
// updated even when there is nothing to slide.
void UIPanelLevel::PlayAnimation(bool _ishide) {
    if (PlayerStateManager::instance) {
        const int level = PlayerStateManager::instance->CurrentLevel();
        if (current_level) current_level->text = std::to_string(level);
        if (current_size) current_size->text = AgeWord(level);
    }
    if (!panel_top) return;
    KeepRestingPosition();
    auto* tween = panel_top->GetComponent<eng::TweenPosition>();
    if (!tween) return;
    tween->SetEnabled(true);
    if (_ishide) {
        tween->from = panel_top->transform()->localPosition();
        tween->to = last_position;
    } else {
        tween->from = last_position;
        tween->to = panel_top_move ? panel_top_move->transform()->localPosition() : last_position;
    }
    tween->ResetToBeginning();
    tween->PlayForward();
}

void UIPanelLevel::ButtonShowLevelInfo(eng::UILabel* _label) {
    if (!_label) return;
    int level = 0;
    const std::string& text = _label->text;
    // Reads the digits at the start of the label: "12" opens level 12, while a text that starts
    // with a letter is ignored.
    if (std::from_chars(text.data(), text.data() + text.size(), level).ec != std::errc()) return;
    ShowLevel(level);
}

void UIPanelLevel::ShowLevel(int level) {
    if (level < 2) return;
    SetShown(UpGrade, true);
    if (UIUpgrade::instance) UIUpgrade::instance->_Show(false, level);
}

// --- naming panel --------------------------------------------------------------------------

void UIPanelLoadName::OnCreate() { instance = this; }
void UIPanelLoadName::OnDestroy() {
    if (instance.get() == this) {
        instance.reset();
        is_on = false;
    }
}
void UIPanelLoadName::OnStart() {
    if (eng::Prefs::GetInt(kOfferedKey, 0) != 1) {
        // Marked before the panel is shown, so a run that ends with the panel still open does not
        // bring the offer back.
        eng::Prefs::SetInt(kOfferedKey, 1);
        _Show();
    }
}
void UIPanelLoadName::Show() {
    if (instance) instance->_Show();
}
void UIPanelLoadName::Hide() {
    if (instance) instance->_Hide();
}

void UIPanelLoadName::_Show() {
    if (!_game_obj) return;
    if (input_text) {
        // The limit is set at every opening, before the saved name is filled in.
        input_text->characterLimit = kNameLength;
        input_text->SetValue(PlayerPrefsKey::GetGamePetNameData());
    }
    _game_obj->SetActive(true);
    is_on = true;
}

void UIPanelLoadName::SureName() {
    // Must come before Hide, which makes the level panel read the saved name again.
    if (input_text) PlayerPrefsKey::SetGamePetNameData(input_text->value());
    Hide();
}

void UIPanelLoadName::_Hide() {
    SetShown(_game_obj, false);
    is_on = false;
    if (UIPanelLevel::instance) UIPanelLevel::instance->SureName();
}

// --- level-reward panel --------------------------------------------------------------------

void UIUpgrade::OnCreate() { instance = this; }
void UIUpgrade::OnDestroy() {
    if (instance.get() == this) instance.reset();
}

void UIUpgrade::OnStart() {
    // A save from before the payouts were kept starts paid up to its level.
    if (!eng::Prefs::HasKey(kPaidKey)) eng::Prefs::SetInt(kPaidKey, SavedLevel());
    // Level-ups the last run did not pay: the next marked state pays them.
    if (eng::Prefs::GetInt(kPaidKey, 0) < SavedLevel()) PlayerPrefsKey::IsUpGrade = true;
}

void UIUpgrade::Show(bool is_current_level, int _level) {
    if (instance) instance->_Show(is_current_level, _level);
}
void UIUpgrade::Hide() {
    if (instance) instance->_Hide();
}

// For a level-up the passed level is ignored and the saved one used, which is why such callers
// pass 0. Otherwise the given level is only displayed, with no sound and no payment.
void UIUpgrade::_Show(bool is_current_level, int _level) {
    HideBanners();
    if (MoreAppsButton* more = HudLinks::MoreApps()) more->HideButton();
    SetShown(_game_obj, true);
    if (is_current_level) {
        SetVoiceRepeat(Repeat::Stop);
        if (_audiosource && _audioclip) _audiosource->PlayOneShot(_audioclip);
        ShowPanelInfo(SavedLevel(), true);
    } else {
        ShowPanelInfo(_level, false);
    }
}

int UIUpgrade::PayUnpaidLevelUps(int level) {
    // With no mark saved, the level before this one counts as paid, so a single level-up is due. A
    // mark at or above the level pays nothing, which keeps a second opening from paying again.
    const int paid = eng::Prefs::GetInt(kPaidKey, level - 1);
    if (paid >= level) return 0;
    int coins = 0;
    // Starts at level 2 at the earliest, even for a mark of 0. With level 3 paid and level 5
    // reached, the loop runs for 4 and 5 and adds LevelReward(3) and LevelReward(4).
    for (int reached = std::max(paid, 1) + 1; reached <= level; ++reached) coins += needs::LevelReward(reached - 1);
    PlayerPrefsKey::SavedSet set;  // the coins and the paid mark
    PlayerPrefsKey::AddGameCoins(coins);
    eng::Prefs::SetInt(kPaidKey, level);
    // Coins are reported only when the set was committed, so the panel does not announce a payment
    // that was not saved.
    if (!set.Commit()) return 0;
    return coins;
}

void UIUpgrade::ShowPanelInfo(int _level, bool _is_add_coin) {
    // These three lists run in parallel, one entry per row. Each of the four calls below adds at
    // most one entry to all of them, so there are at most four rows.
    furinturetypename.clear();
    furinturescenename.clear();
    furinturename.clear();
    GetFurinTureList(_replaceFurniturereaction_bedroom, _level);
    GetFurinTureList(_replaceFurniturereaction_livingroom, _level);
    GetFurinTureList(_replaceFurniturereaction_kitchenroom, _level);
    GetFurinTureList(_replaceFurniturereaction_dressroom, _level);
    const std::size_t rows = furinturename.size();
    for (std::size_t i = 0; i < unlocked.size(); ++i) {
        eng::GameObject* row = unlocked[i].get();
        if (!row) continue;
        // Rows without goods are hidden, as they may still show the goods of the level opened
        // before.
        row->SetActive(i < rows);
        if (i >= rows) continue;
        if (auto* icon = Child(row, "SpriteIcon"))
            if (auto* s = icon->GetComponent<eng::UISprite>()) s->spriteName = furinturetypename[i];
        if (auto* scene = Child(row, "ButtonScene"))
            if (auto* s = scene->GetComponent<eng::UISprite>()) s->spriteName = furinturescenename[i];
        if (auto* label = Child(row, "Label"))
            if (auto* l = label->GetComponent<eng::UILabel>())
                l->text = furinturename[i];
    }
    if (BGDown) {
        BGDown->gameObject()->SetActive(rows > 0);
        static const float heights[] = {300, 370, 465, 540};
        // With no rows the index below would wrap round, since it is unsigned. Two rows give k =
        // 1, a height of 370 and y = 87; four give k = 3, a height of 540 and y = 160.
        if (rows > 0) {
            const std::size_t k = std::min<std::size_t>(rows, 4) - 1;
            BGDown->height = heights[k];
            BGDown->transform()->SetLocalPosition({0, k == 3 ? 160.0f : 87.0f, 0});
        }
    }
    int reward = 0;
    if (_is_add_coin) reward = PayUnpaidLevelUps(_level);
    else reward = needs::LevelReward(_level);
    if (_currentLevelReward) _currentLevelReward->text = "+" + std::to_string(reward);
    if (_currentlock) _currentlock->text = SavedLevel() < _level ? "Locked" : "UnLocked";
    if (_currentLevel) _currentLevel->text = std::to_string(_level);
}

// Looks through one room's goods for those unlocked at exactly this level and adds a single row
// for the room. The first match names the row; further matches are counted but not shown.
void UIUpgrade::GetFurinTureList(const std::vector<eng::Ptr<ReactionCollection>>& _reaction_list, int _level) {
    int count = 0;
    std::string typeName, sceneName, itemName;
    for (const auto& collection : _reaction_list) {
        if (!collection || collection->reactions.empty()) continue;
        // Only the first reaction of a collection is looked at, so the goods category has to stand
        // at the front.
        auto* reaction = dynamic_cast<ReplacFurnitureReaction*>(collection->reactions.front().get());
        if (!reaction) {
            eng::Log::Error("UIUpgrade: a goods collection on " + collection->gameObject()->name +
                            " does not start with a goods category; skipped");
            continue;
        }
        for (auto& item : reaction->furnituredatas) {
            if (!item) continue;
            item->SpecificInit();
            if (item->furniture_unlocklevel != _level) continue;
            if (count++ == 0) {
                typeName = ReplacFurnitureReaction::GetFurntureTypeName(static_cast<int>(reaction->currentFurnitureType));
                sceneName = ReplacFurnitureReaction::GetFurntureSceneName(static_cast<int>(reaction->room));
                itemName = item->furniture_name;
            }
        }
    }
    // A room without matches adds nothing to any list, which keeps the three at equal length.
    if (count == 0) return;
    furinturetypename.push_back(typeName);
    furinturescenename.push_back(sceneName);
    furinturename.push_back(itemName);
}

// Closing over an open level panel removes only this panel: the banner stays hidden, the more-apps
// button is not shown and the voice stays stopped until the level panel itself closes.
void UIUpgrade::_Hide() {
    if (!UIPanelLevel::is_on) ShowTopBanner();
    SetShown(_game_obj, false);
    // With no saved room the pet counts as outdoors, so the more-apps button is not shown.
    const Room room = PlayerStateManager::SavedRoom().value_or(Room::OutDoor);
    if (!UIPanelLevel::is_on && room != Room::OutDoor && room != Room::DressRoom && room != Room::SelectRoom)
        if (MoreAppsButton* more = HudLinks::MoreApps()) more->ShowButton();
    if (!UIPanelLevel::is_on) SetVoiceRepeat(Repeat::Restart);
}

void UpGradeBehavior::OnStateEnter(eng::Animator&, const eng::AnimatorStateInfo&, int) {
    // The flag stays set while there is no PlayerStateManager, so a later entry into the marked
    // state can still open the panel.
    if (!PlayerPrefsKey::IsUpGrade || !PlayerStateManager::instance) return;
    // Cleared before the panel opens, so entering the state again does not open it a second time
    // for the same level-up.
    PlayerPrefsKey::IsUpGrade = false;
    if (!UIUpgrade::instance) return;
    SetShown(UIUpgrade::instance->_game_obj, true);
    UIUpgrade::instance->_Show(true, 0);
}
