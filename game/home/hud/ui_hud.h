// The one HUD of the home scene: the five need bars on the room buttons,
// the coins, the pet level with its experience fill; the switch between the
// rooms of the home (camera set-ups of one scene) with the room-change ad
// pacing; and the home's shortcuts (shop sub-panel, mini-game menu, walk,
// the bedroom's snack and sleep-by-ad buttons, the coin-by-ad panel, the
// more-apps panel, the level panel).
//
// The needs model and the coin facade push every change in through
// HudRefresh. The room shown is held in three places that ChangeRoom keeps
// equal: CurrentRoom, the needs model's room and the run-wide
// PlayerPrefsKey::CurrentRoomNumber, which outlives the scene, so a trip to
// the menu or the walk comes back to the same room.
//
// Between OpenScene and ChangeRoom the HUD may wait for an interstitial or a
// video: CurrentRoom already holds the new room while the old camera is on.
#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ptr.h"
#include "engine/routines/routine.h"
#include "engine/services/ads_provider.h"
#include "game/core/state/player_state_manager.h"
#include "game/core/state/state_links.h"

namespace eng {
class TweenFill;
class UILabel;
class UISprite;
}  // namespace eng

class ScreenShotState;

class UIHUD : public eng::Component, public HudRefresh {
    PG_COMPONENT(UIHUD, eng::Component)

public:
    using Room = PlayerStateManager::Room;

    // The HUD of the loaded home scene.
    static eng::Ptr<UIHUD> instance;

    // --- settings (build data) ---------------------------------------------------
    // The home uses the room map: only the current room's need button shows.
    bool IsSelectMode = false;
    // The edition's bedroom is seen through the second bedroom camera.
    bool UseSecondBedroomCamera = false;
    eng::Ptr<PlayerStateManager> playerstatemanager;  // looked up when empty
    eng::Ptr<eng::GameObject> _game_obj;              // root of the HUD
    eng::Ptr<eng::Transform> button_shop;
    eng::Ptr<eng::Transform> button_outdoor, button_indoor, button_bathroom, button_kitchenroom,
        button_bedroom;
    eng::Ptr<eng::UILabel> labelcoin;
    eng::Ptr<eng::UILabel> labelDeco;  // name of the current room
    eng::Ptr<eng::UILabel> current_level;
    eng::Ptr<eng::UISprite> pro_currentExp;  // experience fill, with a TweenFill
    eng::Ptr<eng::GameObject> select_panel, select_camera;
    eng::Ptr<eng::GameObject> outdoor_camera, livingroom_camera, kitchen_camera, bedroom_camera1,
        bedroom_camera2, dress_camera, bath_camera;
    eng::Ptr<eng::GameObject> _panelfoodcount;
    eng::Ptr<eng::GameObject> _buttonsleep, _buttonsleepAds, _buttonsnapsleepfood;
    eng::Ptr<eng::GameObject> _panelshop, _buttonshop;
    // Panels of other parts; each carries a HomePanel once it is built.
    eng::Ptr<eng::GameObject> panellevel, UpGrade, LoadName, FoodShop;
    eng::Ptr<eng::GameObject> AdsPanel;  // 50 coins for a rewarded ad
    eng::Ptr<eng::GameObject> MoreAppPanel2, DownLoadPanel;

    // The room asked for last.
    Room CurrentRoom = Room::OutDoor;
    // A pending second half of a level-up fill.
    float value_next = 0.0f;
    eng::Ptr<eng::TweenFill> LevelFill;
    // The percentage labels refresh at this pace.
    static constexpr float waitsecond = 0.2f;

    static constexpr float kWarningNeed = 30.0f;   // at or below: the warning look
    static constexpr float kBackBarLead = 0.02f;   // the back bar sits this far above the front
    static constexpr float kRoomVideoGap = 10.0f;  // seconds between room-change videos
    static constexpr int kAdsPanelCoins = 50;
    static constexpr const char* kSleepSnack = "SyrupEnergy";
    static constexpr const char* kPreviousSceneKey = "PreviousScene";
    static constexpr const char* kMenuScene = "Games";
    static constexpr const char* kWalkLoadingScene = "LoadingWalk";

    // The screenshot feature on this object, or null.
    ScreenShotState* ScreenShot() const;
    // The more-apps page or the screenshot preview is showing (touches stay off the pet).
    bool IsHomePanelOpen() const;

    // --- refreshes (HudRefresh) -------------------------------------------------------
    void ChangeValueOutDoor(bool _is_first) override;     // happiness
    void ChangevalueInDoor(bool _is_first) override;      // intelligence
    void ChangevalueBathRoom(bool _is_first) override;    // cleanliness
    void ChangeValueBedRoom(bool _is_first) override;     // sleep
    void ChangeValuekithenRoom(bool _is_first) override;  // hunger
    void ChangeCurrentLevelData() override;
    void ChangeCurrentCoin() override;

    static void Show();
    static void Hide();
    void _Show();
    void _Hide();
    void ShowAdsPanel();

    // --- bound to buttons ---------------------------------------------------------------
    void OpenOutDoorScene();
    void OpenLivingRoomScene();
    void OpenKitchenScene();
    void OpenBedRoomScene();
    void OpenBathScene();
    void OpenDressScene();
    void OpenSelectScene();
    void ButtonShop();
    void ButtonFood();
    void ButtonDecoration();
    void ButtonDress();
    void ButonCoin() {}
    void SmallGames();
    void WalkScene();
    void ButtonSnapSleepFood();
    void ButtonAdsGetSleep();
    void ButtonLevelShow();
    void WatchAds();
    void CloseAdsPanel();
    void ShowMoreApp();
    void CloseMoreApp();
    // The end of a percentage label's fade.
    void OnFinshTextValueChange(eng::GameObject* label);
    // The second half of a level-up fill (a delayed call).
    void DelayLevelValue();

    // --- the room switch ------------------------------------------------------------------
    void InitPanelData(bool _is_first);
    void OpenScene(Room _room, bool is_first_load);
    void ChangeRoom();

    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    void AdsCallBack();
    void ChangeButtonBgFront(eng::Transform* _obj);
    void ChangePlayerStateValue(eng::Transform* _button, float _value, bool _is_first);
    void ChangeValue(eng::Transform* _button, float _current_value, float _next_value, bool _is_level);
    eng::Routine ChangeLabelValue(eng::Ptr<eng::Transform> _button, float _next_value);
    void ChangeLevelValue(eng::UISprite* _button, float _current_value, float _next_value);
    void ButtonShopHide();
    void BedRoomButtons();
    void SleedRewardAdCall();
    void SleepAdsFished();
    void RewardAdCall();
    void OnRoomVideoEnded(eng::ShowResult result);
    void OnSleepVideoEnded(eng::ShowResult result);
    void OnCoinVideoEnded(eng::ShowResult result);
    void SetRoomPanel(int which, bool shown);
    void SetVoiceRepeat(int state);
    void UnsubscribeAds();

    // One label routine per bar: a new change of a bar takes over its label.
    struct LabelRun {
        eng::Ptr<eng::Transform> bar;
        eng::RoutineHandle run;
    };
    std::vector<LabelRun> labelRuns_;
};
