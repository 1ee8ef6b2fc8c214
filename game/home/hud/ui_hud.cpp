/*
 * Runs the home's HUD: need bars, coins and level, the shop menu, and the buttons that change
 * room, open panels or leave for another scene. A room change goes through OpenScene, which
 * records the target in CurrentRoom and may put an ad first; ChangeRoom then reads CurrentRoom and
 * sets cameras, panels and buttons, at once or from the ad's end callback. Need values come from
 * playerstatemanager and are drawn as tweened fills with a percent label. Rewards for watched ads
 * are paid in the end callbacks, not when the ad starts.
 */
#include "game/home/hud/ui_hud.h"

#include <charconv>
#include <cmath>

#include "engine/data/number_text.h"
#include "engine/core/system.h"
#include "engine/log/log.h"
#include "engine/scenes/scenes.h"
#include "engine/store/store.h"
#include "engine/time/random.h"
#include "engine/time/time.h"
#include "engine/ui/ui_label.h"
#include "engine/ui/ui_sprite.h"
#include "engine/ui/ui_tweener.h"
#include "game/core/pet/pet_links.h"
#include "game/core/state/player_prefs_key.h"
#include "game/core/voice/repeat_state_machine.h"
#include "game/home/hud/hud_links.h"
#include "game/services/ads/mobile_ads_manager.h"

eng::Ptr<UIHUD> UIHUD::instance;

// ChangeLevelValue starts DelayLevelValue by its name through Invoke, so renaming that method
// means changing both this entry and the string there.
PG_METHODS(UIHUD) {
    PG_METHOD(UIHUD, OpenOutDoorScene);
    PG_METHOD(UIHUD, OpenLivingRoomScene);
    PG_METHOD(UIHUD, OpenKitchenScene);
    PG_METHOD(UIHUD, OpenBedRoomScene);
    PG_METHOD(UIHUD, OpenBathScene);
    PG_METHOD(UIHUD, OpenDressScene);
    PG_METHOD(UIHUD, OpenSelectScene);
    PG_METHOD(UIHUD, ButtonShop);
    PG_METHOD(UIHUD, ButtonFood);
    PG_METHOD(UIHUD, ButtonDecoration);
    PG_METHOD(UIHUD, ButtonDress);
    PG_METHOD(UIHUD, ButonCoin);
    PG_METHOD(UIHUD, SmallGames);
    PG_METHOD(UIHUD, WalkScene);
    PG_METHOD(UIHUD, ButtonSnapSleepFood);
    PG_METHOD(UIHUD, ButtonAdsGetSleep);
    PG_METHOD(UIHUD, ButtonLevelShow);
    PG_METHOD(UIHUD, WatchAds);
    PG_METHOD(UIHUD, CloseAdsPanel);
    PG_METHOD(UIHUD, ShowMoreApp);
    PG_METHOD(UIHUD, CloseMoreApp);
    PG_METHOD(UIHUD, ShowAdsPanel);
    PG_METHOD(UIHUD, OnFinshTextValueChange);
    PG_METHOD(UIHUD, DelayLevelValue);
}

namespace {

using Room = UIHUD::Room;
using Repeat = RepeatStateMachine::RepeatStates;

// The needs model asks the HUD of the loaded home, and the pet asks whether
// a HUD panel keeps touches off it.
HudRefresh* FindHud() { return UIHUD::instance.get(); }
bool HomePanelOpen() { return UIHUD::instance && UIHUD::instance->IsHomePanelOpen(); }
// Wanted for the initialiser's effect alone. Both functions look at UIHUD::instance when they are
// called, so they answer null or false until OnCreate has set it.
[[maybe_unused]] const bool g_links = [] {
    StateLinks::SetHudFinder(FindHud);
    PetLinks::SetHomePanelTest(HomePanelOpen);
    return true;
}();

bool Shown(const eng::Ptr<eng::GameObject>& go) { return go && go->activeSelf(); }
void SetShown(const eng::Ptr<eng::GameObject>& go, bool shown) {
    if (go && go->activeSelf() != shown) go->SetActive(shown);
}
void SetShown(const eng::Ptr<eng::Transform>& t, bool shown) {
    if (t && t->gameObject()->activeSelf() != shown) t->gameObject()->SetActive(shown);
}

template <class T>
T* PanelOf(const eng::Ptr<eng::GameObject>& go) {
    return go ? go->GetComponent<T>() : nullptr;
}

template <class T>
T* ChildOf(eng::Transform* t, const char* name) {
    if (!t) return nullptr;
    eng::Transform* c = t->Find(name);
    return c ? c->gameObject()->GetComponent<T>() : nullptr;
}

// "57%" for a fill of 0.579. A fill that should read a whole number can land
// one float step below it after a tween, so the product is nudged before it
// is cut.
std::string PercentText(float fill) {
    // A fill of 0.57 may arrive as 0.5699999, which gives 56.99999; adding 0.001 lifts it over 57
    // before the floor. A fill of 0.579 gives 57.901 and still reads 57.
    return eng::IntText(static_cast<int>(std::floor(fill * 100.0f + 1e-3f))) + "%";
}

void PlayOnce(eng::UITweener* tween, float duration) {
    tween->style = eng::UITweener::Style::Once;
    tween->duration = duration;
    tween->ResetToBeginning();
    tween->PlayForward();
}

void FillTween(eng::TweenFill* tween, float from, float to, float duration) {
    tween->SetEnabled(true);
    tween->from = from;
    tween->to = to;
    PlayOnce(tween, duration);
}

// The more-apps button is hidden in the yard, the dress room and the map.
bool MoreAppsHiddenIn(Room room) {
    // 0x51 is binary 1010001, so bits 0, 4 and 6 are set. Room 4 gives 0x51 >> 4 = 5, lowest bit
    // 1: hidden. Room 3 gives 10, lowest bit 0: shown. A negative room turns into a huge unsigned
    // number and fails the range test.
    constexpr unsigned kNoMoreAppsRooms = 0x51;  // a bit per room number 0..6
    const unsigned number = static_cast<unsigned>(room);
    return number <= 6 && ((kNoMoreAppsRooms >> number) & 1u);
}

// The bedroom's snack button: a "SyrupEnergy" in stock and sleep of 60 or less.
bool SnackOffered() {
    return PlayerPrefsKey::GetCurrentFoodNum(UIHUD::kSleepSnack) >= 1 &&
           PlayerPrefsKey::GetStateSleepData() <= 60.0f;
}

}  // namespace

// --- lifecycle ---------------------------------------------------------------------

void UIHUD::OnCreate() {
    instance = this;
    // Program wiring that a test may have cleared: the HUD of the loaded home answers.
    StateLinks::SetHudFinder(FindHud);
    if (!playerstatemanager) playerstatemanager = eng::FindObjectOfType<PlayerStateManager>(true);
    if (PlayerPrefsKey::CurrentRoomNumber == -2) PlayerPrefsKey::CurrentRoomNumber = IsSelectMode ? -1 : 0;
}

// The need bars are filled first, without tweens. The room is then opened with is_first_load true,
// because it is usually the manager's current room already, and OpenScene would otherwise see no
// change and leave the cameras and panels unset.
void UIHUD::OnStart() {
    InitPanelData(true);
    const Room room = playerstatemanager ? playerstatemanager->GetCurrentRoom()
                                         : PlayerStateManager::SavedRoom().value_or(CurrentRoom);
    OpenScene(room, true);
}

void UIHUD::OnDestroy() { UnsubscribeAds(); }

// Takes all three ad handlers off, subscribed or not, because an ad that closes after the HUD is
// gone would otherwise call into it. The manager may itself be gone by then, hence the test.
void UIHUD::UnsubscribeAds() {
    if (MobileAdsManager* ads = MobileAdsManager::Instance.get()) {
        ads->InterstitialClosed.Remove(this, &UIHUD::AdsCallBack);
        ads->RewardAdClosed.Remove(this, &UIHUD::SleedRewardAdCall);
        ads->RewardAdClosed.Remove(this, &UIHUD::RewardAdCall);
    }
}

ScreenShotState* UIHUD::ScreenShot() const { return GetComponent<ScreenShotState>(); }

bool UIHUD::IsHomePanelOpen() const {
    if (MoreAppPanel2 && MoreAppPanel2->activeInHierarchy()) return true;
    const ScreenShotState* shot = ScreenShot();
    return shot && shot->IsPanelOpen();
}

// --- bars, coins, level ------------------------------------------------------------------

void UIHUD::InitPanelData(bool _is_first) {
    ChangeCurrentLevelData();
    ChangeValueOutDoor(_is_first);
    ChangevalueInDoor(_is_first);
    ChangevalueBathRoom(_is_first);
    ChangeValueBedRoom(_is_first);
    ChangeValuekithenRoom(_is_first);
    ChangeCurrentCoin();
    ChangeButtonBgFront(button_shop.get());
}

void UIHUD::ChangeValueOutDoor(bool _is_first) {
    if (playerstatemanager)
        ChangePlayerStateValue(button_outdoor.get(), playerstatemanager->PlayerValueHappy(), _is_first);
}
void UIHUD::ChangevalueInDoor(bool _is_first) {
    if (playerstatemanager)
        ChangePlayerStateValue(button_indoor.get(), playerstatemanager->PlayerValueIntelligence(), _is_first);
}
void UIHUD::ChangevalueBathRoom(bool _is_first) {
    if (playerstatemanager)
        ChangePlayerStateValue(button_bathroom.get(), playerstatemanager->PlayerValueClean(), _is_first);
}
void UIHUD::ChangeValueBedRoom(bool _is_first) {
    if (playerstatemanager)
        ChangePlayerStateValue(button_bedroom.get(), playerstatemanager->PlayerValueSleep(), _is_first);
}
void UIHUD::ChangeValuekithenRoom(bool _is_first) {
    if (playerstatemanager)
        ChangePlayerStateValue(button_kitchenroom.get(), playerstatemanager->PlayerValueHunger(), _is_first);
}

void UIHUD::ChangeButtonBgFront(eng::Transform* _obj) {
    if (auto* front = ChildOf<eng::UISprite>(_obj, "SpriteFront"))
        front->spriteName = "DownBgFront" + PlayerPrefsKey::GetPlayerkeyWords();
}

// Turns a need of 0 to 100 into sprite fills of 0 to 1, so a need of 45 gives a front fill of
// 0.45. The first call sets both fills directly; later calls tween them, and only the front bar
// drives the percent label.
void UIHUD::ChangePlayerStateValue(eng::Transform* _button, float _value, bool _is_first) {
    if (!_button) return;
    ChangeButtonBgFront(_button);
    if (eng::Transform* bg = _button->Find("SpriteProgressBg"))
        bg->gameObject()->SetActive(_value <= kWarningNeed);
    const float f = _value / 100.0f;
    auto* front = ChildOf<eng::UISprite>(_button, "SpriteProgress");
    auto* back = ChildOf<eng::UISprite>(_button, "SpriteProgress1");
    if (_is_first) {
        if (front) front->fillAmount = f;
        if (back) back->fillAmount = f + kBackBarLead;
        return;
    }
    if (front) ChangeValue(front->transform(), front->fillAmount, f, false);
    if (back) ChangeValue(back->transform(), back->fillAmount + kBackBarLead, f + kBackBarLead, true);
}

// The time grows with the distance, at 10 seconds for a full bar or 5 with _is_level. A front bar
// going from 0.4 to 0.7 takes 3 seconds; the same distance with _is_level takes 1.5. _is_level
// also leaves out the percent label, which is why the back bar passes true.
void UIHUD::ChangeValue(eng::Transform* _button, float _current_value, float _next_value, bool _is_level) {
    auto* tween = _button->gameObject()->GetComponent<eng::TweenFill>();
    if (!tween) return;
    const float perFull = _is_level ? 5.0f : 10.0f;
    FillTween(tween, _current_value, _next_value, std::fabs(_current_value - _next_value) * perFull);
    if (_is_level) return;
    // An older label routine for this bar is stopped before a new one starts, or both would write
    // the same label, the older one chasing an outdated target. Entries whose bar is gone are
    // dropped on the way.
    for (auto it = labelRuns_.begin(); it != labelRuns_.end();) {
        if (!it->bar || it->bar.get() == _button) {
            if (it->run.IsRunning()) StopRoutine(it->run);
            it = labelRuns_.erase(it);
        } else {
            ++it;
        }
    }
    labelRuns_.push_back({_button, StartRoutine(ChangeLabelValue(_button, _next_value))});
}

// Copies the bar's running fill into its sibling label "CurrentValue" every waitsecond until the
// fill arrives, waits half a second, then starts the label's fade. The Ptr comes by value because
// the coroutine lives on after ChangeValue returns.
eng::Routine UIHUD::ChangeLabelValue(eng::Ptr<eng::Transform> _button, float _next_value) {
    if (!_button || !_button->parent()) co_return;
    auto* label = ChildOf<eng::UILabel>(_button->parent(), "CurrentValue");
    auto* front = _button->gameObject()->GetComponent<eng::UISprite>();
    auto* tween = _button->gameObject()->GetComponent<eng::TweenFill>();
    if (!label || !front) co_return;
    eng::Ptr<eng::UILabel> text = label;
    eng::Ptr<eng::UISprite> bar = front;
    eng::Ptr<eng::TweenFill> fill = tween;
    // An earlier fade may have left the label switched off or transparent, so both are undone
    // before the first text.
    text->gameObject()->SetActive(true);
    text->SetAlpha(1.0f);
    for (;;) {
        if (!text || !bar) co_return;
        text->text = PercentText(bar->fillAmount);
        // Done once the fill reached the target (within a float step) or its tween stopped.
        const bool reached = std::fabs(bar->fillAmount - _next_value) <= 1e-4f;
        // The text is written before this test, so the final percentage is on the label when the
        // loop ends. The tween test stops the loop when the fill was halted short of its target.
        if (reached || !fill || !fill->enabled()) break;
        co_await eng::WaitForSeconds(waitsecond);
    }
    co_await eng::WaitForSeconds(0.5f);
    if (!text) co_return;
    if (auto* fade = text->gameObject()->GetComponent<eng::TweenAlpha>()) {
        fade->SetEnabled(true);
        PlayOnce(fade, fade->duration);
    }
}

void UIHUD::OnFinshTextValueChange(eng::GameObject* label) {
    if (label) label->SetActive(false);
}

void UIHUD::ChangeCurrentLevelData() {
    if (!playerstatemanager) return;
    if (current_level) current_level->text = eng::IntText(playerstatemanager->CurrentLevel());
    if (pro_currentExp) {
        // The bar shows experience as a share of what the level needs: 30 of 120 fills 0.25. A
        // need of 0 or less gives an empty bar instead of a division by zero.
        const float need = playerstatemanager->GetLevelExp();
        const float n = need > 0 ? playerstatemanager->CurrentExp() / need : 0.0f;
        ChangeLevelValue(pro_currentExp.get(), pro_currentExp->fillAmount, n);
    }
}

// Compares the fill on screen with the new one, at 5 seconds for a full bar. From 0.8 to 0.2 it
// fills to 1 in 1 second, then DelayLevelValue runs 0 to 0.2 in another. From 0.2 to 0.5 it goes
// straight there in 1.5 seconds. A full bar starts again from 0.
void UIHUD::ChangeLevelValue(eng::UISprite* _button, float _current_value, float _next_value) {
    auto* tween = _button->gameObject()->GetComponent<eng::TweenFill>();
    if (!tween) return;
    tween->SetEnabled(true);
    // Kept in members because DelayLevelValue is started by name and gets no arguments; it reads
    // the latest target when it fires.
    value_next = _next_value;
    LevelFill = tween;
    const float c = _current_value;
    const float n = _next_value;
    if (c < 1.0f && c > n) {
        // A level was gained: fill up, then start again from empty.
        const float up = (1.0f - c) * 5.0f;
        FillTween(tween, c, 1.0f, up);
        // A call still waiting from an earlier gain is removed, or it would cut into this fill and
        // restart it from empty too soon.
        CancelInvoke("DelayLevelValue");
        Invoke("DelayLevelValue", up);
    } else if (c < 1.0f) {
        FillTween(tween, c, n, std::fabs(c - n) * 5.0f);
    } else {
        FillTween(tween, 0.0f, n, n * 5.0f);
    }
}

void UIHUD::DelayLevelValue() {
    if (LevelFill) FillTween(LevelFill.get(), 0.0f, value_next, value_next * 5.0f);
}

void UIHUD::ChangeCurrentCoin() {
    if (labelcoin) labelcoin->text = eng::IntText(PlayerPrefsKey::GetGameCoins());
}

// --- show / hide --------------------------------------------------------------------------

void UIHUD::Show() {
    if (instance) instance->_Show();
}
void UIHUD::Hide() {
    if (instance) instance->_Hide();
}

void UIHUD::_Show() {
    SetShown(_game_obj, true);
    // The button comes back with the HUD only where the room allows it. _Hide needs no such test,
    // as it takes the button away in every room.
    if (MoreAppsButton* more = HudLinks::MoreApps())
        if (!MoreAppsHiddenIn(CurrentRoom)) more->ShowButton();
}

void UIHUD::_Hide() {
    SetShown(_game_obj, false);
    if (MoreAppsButton* more = HudLinks::MoreApps()) more->HideButton();
}

// --- rooms --------------------------------------------------------------------------------

void UIHUD::OpenOutDoorScene() {
    if (!PlayerPrefsKey::IsMouseOverUGUI()) OpenScene(Room::OutDoor, false);
}
void UIHUD::OpenLivingRoomScene() {
    if (!PlayerPrefsKey::IsMouseOverUGUI()) OpenScene(Room::LivingRoom, false);
}
void UIHUD::OpenKitchenScene() {
    if (!PlayerPrefsKey::IsMouseOverUGUI()) OpenScene(Room::Kitchenroom, false);
}
void UIHUD::OpenBedRoomScene() {
    if (!PlayerPrefsKey::IsMouseOverUGUI()) OpenScene(Room::BedRoom, false);
}
void UIHUD::OpenSelectScene() {
    if (PlayerPrefsKey::IsMouseOverUGUI()) return;
    eng::Log::Info("OpenSelectScene");
    OpenScene(Room::SelectRoom, false);
}
void UIHUD::OpenDressScene() {
    // The room being left is stored before OpenScene, because ChangeRoom may run inside that call
    // and overwrite the manager's current room.
    if (playerstatemanager) PlayerPrefsKey::BeforeRoom = playerstatemanager->GetCurrentRoom();
    OpenScene(Room::DressRoom, false);
}
void UIHUD::OpenBathScene() {
    if (playerstatemanager) PlayerPrefsKey::BeforeRoom = playerstatemanager->GetCurrentRoom();
    OpenScene(Room::BathRoom, false);
}

// Decides when the switch happens. Asking for the room on show only refreshes the bars, and a
// first load goes straight to ChangeRoom. Otherwise a ready interstitial is tried first, then a
// video, then the promotion window. After an interstitial or a started video, ChangeRoom waits for
// the end callback.
void UIHUD::OpenScene(Room _room, bool is_first_load) {
    const Room shown = playerstatemanager ? playerstatemanager->GetCurrentRoom() : CurrentRoom;
    if (_room == shown && !is_first_load) {
        InitPanelData(false);
        return;
    }
    // Set before any ad starts: AdsCallBack and OnRoomVideoEnded carry no room, so ChangeRoom
    // finds the target here.
    CurrentRoom = _room;
    MobileAdsManager* ads = MobileAdsManager::Instance.get();
    if (!is_first_load) {
        ++PlayerPrefsKey::changeRoomNumber;
        if (ads && ads->IsInterstitialReady() && PlayerPrefsKey::CanShowAds()) {
            ++PlayerPrefsKey::changeRoomShowAdsNumber;
            PlayerPrefsKey::changeRoomNumber = 0;
            // The ads service raises InterstitialClosed after a failed show
            // too, so the switch never waits for an ad that does not come.
            ads->InterstitialClosed.Remove(this, &UIHUD::AdsCallBack);
            // Removing first keeps the handler in the list once; two entries would call ChangeRoom
            // twice for one ad.
            ads->InterstitialClosed.Add(this, &UIHUD::AdsCallBack);
            ads->ShowInterstitial();
            return;
        }
        eng::VideoAdsService* video = eng::AdsServices::Video();
        if (ads && video && ads->IsVideoReady() && PlayerPrefsKey::CanShowAds()) {
            // OnRoomVideoEnded sets PreviousTime, so the gap runs from the end of the last room
            // video. Inside the gap the room changes at once and changeRoomNumber is not reset.
            if (eng::Time::time() - PlayerPrefsKey::PreviousTime >= kRoomVideoGap) {
                ++PlayerPrefsKey::changeRoomShowAdsNumber;
                PlayerPrefsKey::changeRoomNumber = 0;
                video->Show(eng::kVideoPlacement,
                            eng::WhileAlive(*this, [this](eng::ShowResult r) { OnRoomVideoEnded(r); }));
            } else {
                ChangeRoom();
            }
            if (!ads->IsInterstitialReady()) ads->RequestInterstitial();
            return;
        }
        if (PlayerPrefsKey::IsFirstMore) {
            PromoWindow* promo = HudLinks::Promo();
            if (promo && promo->CanShowAds(12)) {
                promo->ShowPromoWindow();
                if (ads && !ads->IsInterstitialReady()) ads->RequestInterstitial();
            }
        }
    }
    ChangeRoom();
}

void UIHUD::AdsCallBack() {
    // The handler takes itself off so that a later interstitial, such as the one before the small
    // games, does not trigger another room change.
    if (MobileAdsManager* ads = MobileAdsManager::Instance.get())
        ads->InterstitialClosed.Remove(this, &UIHUD::AdsCallBack);
    ChangeRoom();
}

void UIHUD::OnRoomVideoEnded(eng::ShowResult) {
    PlayerPrefsKey::PreviousTime = eng::Time::time();
    ChangeRoom();
}

// The int must be a value of HudLinks::Common: the cast does not check it, and CommonPanel uses it
// as an array index.
void UIHUD::SetRoomPanel(int which, bool shown) {
    if (eng::GameObject* panel = HudLinks::CommonPanel(static_cast<HudLinks::Common>(which)))
        if (panel->activeSelf() != shown) panel->SetActive(shown);
}

// Puts CurrentRoom on screen. The cameras and the kitchen and bedroom controls are all switched
// off first, then the room's case switches its own on, so no case has to know which camera was
// showing.
void UIHUD::ChangeRoom() {
    const Room room = CurrentRoom;
    if (MoreAppsButton* more = HudLinks::MoreApps()) {
        if (MoreAppsHiddenIn(room))
            more->HideButton();
        else
            more->ShowButton();
    }

    for (auto* cam : {&outdoor_camera, &livingroom_camera, &kitchen_camera, &bedroom_camera1,
                      &bedroom_camera2, &dress_camera, &bath_camera})
        SetShown(*cam, false);
    // The map is left behind in either mode: a map opened through OpenSelectScene
    // without select mode would otherwise stay over the next room.
    SetShown(select_camera, false);
    SetShown(select_panel, false);
    // Outside select mode the five need buttons are left as they are. In select mode they all go
    // off here, and selectButton below brings back the one that belongs to the room, if there is
    // one.
    if (IsSelectMode)
        for (auto* b : {&button_outdoor, &button_indoor, &button_bathroom, &button_kitchenroom, &button_bedroom})
            SetShown(*b, false);

    SetShown(_panelfoodcount, false);
    SetShown(_buttonsleep, false);
    SetShown(_buttonsnapsleepfood, false);
    SetShown(_buttonsleepAds, false);

    if (playerstatemanager)
        playerstatemanager->SetCurrentRoom(room);
    else
        PlayerStateManager::SaveRoom(room);

    constexpr int kYard = static_cast<int>(HudLinks::Common::Yard);
    constexpr int kLiving = static_cast<int>(HudLinks::Common::LivingRoom);
    constexpr int kDress = static_cast<int>(HudLinks::Common::Dress);
    auto label = [this](const char* text) {
        if (labelDeco && labelDeco->gameObject()->activeInHierarchy()) labelDeco->text = text;
    };
    auto selectButton = [this](eng::Ptr<eng::Transform>& b) {
        if (IsSelectMode) SetShown(b, true);
    };
    switch (room) {
        case Room::OutDoor:
            SetRoomPanel(kYard, true);
            SetRoomPanel(kLiving, false);
            SetShown(outdoor_camera, true);
            selectButton(button_outdoor);
            label("OutDoor");
            break;
        case Room::LivingRoom:
            SetRoomPanel(kYard, false);
            SetRoomPanel(kLiving, true);
            SetShown(livingroom_camera, true);
            selectButton(button_indoor);
            label("LivingRoom");
            break;
        case Room::Kitchenroom:
            SetRoomPanel(kYard, false);
            SetRoomPanel(kLiving, false);
            SetShown(kitchen_camera, true);
            SetShown(_panelfoodcount, true);
            selectButton(button_kitchenroom);
            label("Kitchen");
            break;
        case Room::BedRoom:
            SetRoomPanel(kYard, false);
            SetRoomPanel(kLiving, false);
            SetShown(UseSecondBedroomCamera ? bedroom_camera2 : bedroom_camera1, true);
            SetShown(_buttonsleep, true);
            BedRoomButtons();
            selectButton(button_bedroom);
            label("BedRoom");
            break;
        case Room::DressRoom:
            SetRoomPanel(kYard, false);
            SetRoomPanel(kLiving, false);
            SetRoomPanel(kDress, true);
            ButtonShopHide();
            _Hide();
            SetShown(dress_camera, true);
            label("DressRoom");
            if (HomePanel* deco = HudLinks::DecorationPanel()) deco->_Show();
            break;
        case Room::BathRoom:
            SetRoomPanel(kYard, false);
            SetRoomPanel(kLiving, false);
            SetShown(bath_camera, true);
            SetRoomPanel(kDress, false);
            selectButton(button_bathroom);
            label("BathRoom");
            break;
        case Room::SelectRoom:
            SetRoomPanel(kYard, false);
            SetShown(select_camera, true);
            SetShown(select_panel, true);
            break;
    }
}

// Without the snack, a rewarded ad buys sleep once sleep is 30 or less.
void UIHUD::BedRoomButtons() {
    // The snack comes first, so this method never leaves both buttons on. Sleep of 50 with a snack
    // shows the snack button; 50 without one is too high for the ad and shows neither; 25 without
    // one shows the ad button if a reward can be shown.
    if (SnackOffered()) {
        SetShown(_buttonsnapsleepfood, true);
        SetShown(_buttonsleepAds, false);
        return;
    }
    SetShown(_buttonsnapsleepfood, false);
    MobileAdsManager* ads = MobileAdsManager::Instance.get();
    SetShown(_buttonsleepAds,
             ads && ads->IsCanShowReward() && PlayerPrefsKey::GetStateSleepData() <= kWarningNeed);
}

// --- shop sub-panel -------------------------------------------------------------------------

namespace {
// The open menu uses 10, 11 and 12, the closed one 1, 2 and 3: the button and its two child
// sprites move up or down as a group while the order within it stays.
void SetDepths(eng::Transform* shop, int own, int sprite, int front) {
    if (!shop) return;
    if (auto* s = shop->gameObject()->GetComponent<eng::UISprite>()) s->depth = own;
    if (auto* s = ChildOf<eng::UISprite>(shop, "Sprite")) s->depth = sprite;
    if (auto* s = ChildOf<eng::UISprite>(shop, "SpriteFront")) s->depth = front;
}
}  // namespace

void UIHUD::ButtonShop() {
    if (PlayerPrefsKey::IsMouseOverUGUI()) return;
    if (Shown(_panelshop)) {
        ButtonShopHide();
        return;
    }
    SetShown(_panelshop, true);
    SetDepths(button_shop.get(), 10, 11, 12);
}

void UIHUD::ButtonShopHide() {
    SetShown(_panelshop, false);
    SetDepths(button_shop.get(), 1, 2, 3);
}

void UIHUD::ButtonFood() {
    HomePanel* shop = PanelOf<HomePanel>(FoodShop);
    if (!shop) return;  // the food shop is not in this build yet
    SetShown(FoodShop, true);
    shop->_Show();
    SetVoiceRepeat(static_cast<int>(Repeat::Pause));
    HudLinks::ButtonClick();
    ButtonShopHide();
    Hide();
    SetRoomPanel(static_cast<int>(HudLinks::Common::Yard), false);
    SetRoomPanel(static_cast<int>(HudLinks::Common::LivingRoom), false);
}

void UIHUD::ButtonDecoration() {
    HomePanel* deco = HudLinks::DecorationPanel();
    if (!deco) return;  // the decoration panel is not in this build yet
    SetVoiceRepeat(static_cast<int>(Repeat::Pause));
    HudLinks::ButtonClick();
    ButtonShopHide();
    Hide();
    deco->_Show();
}

void UIHUD::ButtonDress() {
    // The dress room hands the screen to the decoration panel, the only way back.
    if (!HudLinks::DecorationPanel()) return;
    HudLinks::ButtonClick();
    // The switch may still be waiting for an ad when this returns, so the menu and the HUD are
    // hidden here as well and not left to ChangeRoom alone.
    OpenDressScene();
    ButtonShopHide();
    Hide();
}

// --- leaving the home --------------------------------------------------------------------------

void UIHUD::SmallGames() {
    if (PlayerPrefsKey::IsMouseOverUGUI()) return;
    eng::Prefs::SetString(kPreviousSceneKey, eng::SceneManager::GetActiveScene().name);
    MobileAdsManager* ads = MobileAdsManager::Instance.get();
    if (ads) ads->HideBannerAds();
    // The first visit clears the flag and loads the menu with no ad. Later an interstitial comes
    // first when the draw is 1 and one is ready; ShowInterstitialAds then gets the scene name in
    // place of a load here.
    if (PlayerPrefsKey::IsFirstGameAds) {
        PlayerPrefsKey::IsFirstGameAds = false;
        eng::SceneManager::LoadScene(kMenuScene);
        return;
    }
    const int r = eng::Random::Range(0, 3);
    if (ads && r == 1 && ads->IsInterstitialReady())
        ads->ShowInterstitialAds(kMenuScene);
    else
        eng::SceneManager::LoadScene(kMenuScene);
}

void UIHUD::WalkScene() {
    if (PlayerPrefsKey::IsMouseOverUGUI()) return;
    eng::Prefs::SetString(kPreviousSceneKey, eng::SceneManager::GetActiveScene().name);
    if (MobileAdsManager* ads = MobileAdsManager::Instance.get()) ads->HideBannerAds();
    eng::SceneManager::LoadScene(kWalkLoadingScene);
}

// --- bedroom -----------------------------------------------------------------------------------

void UIHUD::ButtonSnapSleepFood() {
    {
        // The food count and the sleep value change inside one SavedSet, so the snack and its gain
        // are committed together. The block ends before the carousel is rebuilt from the saved
        // stock.
        PlayerPrefsKey::SavedSet set;  // the snack eaten and the sleep it gives
        PlayerPrefsKey::AddCurrentFood(kSleepSnack, -1, 5);
        if (playerstatemanager) playerstatemanager->ChangeValueSleep(100, true);
        set.Commit();
    }
    if (FoodCarousel* carousel = HudLinks::Carousel()) carousel->Rebuild();
    if (SnackOffered()) {
        SetShown(_buttonsnapsleepfood, true);
        SetShown(_buttonsleepAds, false);
    } else {
        SetShown(_buttonsnapsleepfood, false);
    }
}

// Tries the video service first, then the ads manager's rewarded ad. The video passes its result
// to OnSleepVideoEnded; the ad raises RewardAdClosed and leaves its outcome in IsRewardFinished.
// With neither ready the press does nothing.
void UIHUD::ButtonAdsGetSleep() {
    MobileAdsManager* ads = MobileAdsManager::Instance.get();
    if (!ads) return;
    eng::VideoAdsService* video = eng::AdsServices::Video();
    if (video && ads->IsRewardedVideoReady()) {
        video->Show(eng::kRewardedVideoPlacement,
                    eng::WhileAlive(*this, [this](eng::ShowResult r) { OnSleepVideoEnded(r); }));
    } else if (ads->IsRewardedAdReady()) {
        ads->RewardAdClosed.Remove(this, &UIHUD::SleedRewardAdCall);
        ads->RewardAdClosed.Add(this, &UIHUD::SleedRewardAdCall);
        ads->ShowRewardedAd();
    }
}

void UIHUD::OnSleepVideoEnded(eng::ShowResult result) {
    if (result == eng::ShowResult::Finished) SleepAdsFished();
}

void UIHUD::SleedRewardAdCall() {
    MobileAdsManager* ads = MobileAdsManager::Instance.get();
    if (!ads) return;
    // The sleep ad and the coin ad close through the same event, so the handler takes itself off
    // at once; left on, it would also give sleep for a coin ad.
    ads->RewardAdClosed.Remove(this, &UIHUD::SleedRewardAdCall);
    if (ads->IsRewardFinished) SleepAdsFished();
}

void UIHUD::SleepAdsFished() {
    if (playerstatemanager) playerstatemanager->ChangeValueSleep(50, true);
    if (FoodCarousel* carousel = HudLinks::Carousel()) carousel->Rebuild();
    // Tested after the gain: the button stays on only while sleep is still at or below
    // kWarningNeed.
    SetShown(_buttonsleepAds, PlayerPrefsKey::GetStateSleepData() <= kWarningNeed);
}

// --- coins for an ad -----------------------------------------------------------------------------

void UIHUD::ShowAdsPanel() { SetShown(AdsPanel, true); }

// Looks the state machine up at each call and does nothing when none is found. The int must be a
// RepeatStates value.
void UIHUD::SetVoiceRepeat(int state) {
    if (auto* repeat = eng::FindObjectOfType<RepeatStateMachine>())
        repeat->SetCurrentState(static_cast<Repeat>(state));
}

void UIHUD::WatchAds() {
    MobileAdsManager* ads = MobileAdsManager::Instance.get();
    eng::VideoAdsService* video = eng::AdsServices::Video();
    if (ads && video && ads->IsRewardedVideoReady()) {
        SetVoiceRepeat(static_cast<int>(Repeat::Pause));
        video->Show(eng::kRewardedVideoPlacement,
                    eng::WhileAlive(*this, [this](eng::ShowResult r) { OnCoinVideoEnded(r); }));
    } else if (ads && ads->IsRewardedAdReady()) {
        ads->RewardAdClosed.Remove(this, &UIHUD::RewardAdCall);
        ads->RewardAdClosed.Add(this, &UIHUD::RewardAdCall);
        ads->ShowRewardedAd();
    }
    // The panel closes at once, whether or not an ad was ready; the coins follow later from the
    // end callback.
    SetShown(AdsPanel, false);
}

// Coins come only with a finished video, but the voice repeat goes back to Idle after any result,
// because WatchAds paused it before the video.
void UIHUD::OnCoinVideoEnded(eng::ShowResult result) {
    if (result == eng::ShowResult::Finished) {
        PlayerPrefsKey::AddGameCoins(kAdsPanelCoins);
        ChangeCurrentCoin();
    }
    SetVoiceRepeat(static_cast<int>(Repeat::Idle));
}

void UIHUD::RewardAdCall() {
    MobileAdsManager* ads = MobileAdsManager::Instance.get();
    if (!ads) return;
    // Unsubscribing comes before the reward test, so an ad closed early does not leave the handler
    // behind for the next one.
    ads->RewardAdClosed.Remove(this, &UIHUD::RewardAdCall);
    if (!ads->IsRewardFinished) return;
    PlayerPrefsKey::AddGameCoins(kAdsPanelCoins);
    ChangeCurrentCoin();
    SetVoiceRepeat(static_cast<int>(Repeat::Idle));
}

void UIHUD::CloseAdsPanel() {
    SetShown(AdsPanel, false);
    SetVoiceRepeat(static_cast<int>(Repeat::Idle));
}

// --- more apps, level panel ------------------------------------------------------------------------

void UIHUD::ShowMoreApp() {
    if (PlayerPrefsKey::IsMouseOverUGUI()) return;
    // Ignored while a screenshot is being taken or its preview is open, so the page does not open
    // over either.
    if (const ScreenShotState* shot = ScreenShot(); shot && (shot->IsTakeShot() || shot->IsPanelOpen())) return;
    SetShown(MoreAppPanel2, true);
}

void UIHUD::CloseMoreApp() {
    SetShown(DownLoadPanel, false);
    SetShown(MoreAppPanel2, false);
}

// Without a HomePanel component on panellevel the press does nothing, and the object is not
// switched on.
void UIHUD::ButtonLevelShow() {
    HomePanel* level = PanelOf<HomePanel>(panellevel);
    if (!level) return;
    level->_Show();
    SetShown(panellevel, true);
}
