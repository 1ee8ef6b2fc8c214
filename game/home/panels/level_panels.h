// The pet's growth on the home HUD: the level panel (name, level, age word,
// a button per level), the naming panel (offered once on the first run and
// from the level panel), the level-reward panel (after a level-up it pays
// the level's coins and lists the goods the level unlocks; from the level
// panel it shows any level's list without paying) and UpGradeBehavior, which
// opens the reward panel when the pet enters a marked animation state.
//
// A level-up is paid once: "LevelRewardPaid" holds the last level whose
// reward was paid, and the payout moves it in the same saved set as the
// coins. Level-ups not yet paid when the run ended are paid at the next
// level-up panel, each once.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/state_behaviour.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ptr.h"
#include "game/core/state/player_prefs_key.h"
#include "game/home/furniture/reaction.h"
#include "game/home/hud/hud_links.h"

namespace eng {
class AudioClip;
class AudioSource;
class UIInput;
class UILabel;
class UISprite;
}  // namespace eng

// Age words: 1 or less "Baby", 2..10 "Child", 11..18 "Big Child", then "Adult".
std::string AgeWord(int level);

class UIPanelLevel : public eng::Component, public HomePanel {
    PG_COMPONENT(UIPanelLevel, eng::Component)
public:
    static eng::Ptr<UIPanelLevel> instance;
    static bool is_on;

    eng::Ptr<eng::GameObject> _game_obj;
    eng::Ptr<eng::UILabel> input_text;
    eng::Ptr<eng::UILabel> current_level;
    eng::Ptr<eng::UILabel> current_size;
    eng::Ptr<eng::GameObject> panel_top;       // the sliding top part, with a position tween
    eng::Ptr<eng::GameObject> panel_top_move;  // where it slides to
    std::vector<eng::Ptr<eng::GameObject>> buttonlevel;  // level 1 first; each with a child "Sprite"
    glm::vec3 last_position{0};
    bool restingPositionKept = false;
    eng::Ptr<eng::GameObject> buttonhide;
    // The scroll view of the level buttons, with a centre-on-child component among its children.
    eng::Ptr<eng::GameObject> scrollview;
    eng::Ptr<eng::GameObject> LoadName;  // the naming panel's object
    eng::Ptr<eng::GameObject> UpGrade;   // the level-reward panel's object
    // The level button the list is centred on (-1: not scrolled).
    int centredButton = -1;
    // Each level button's normal sprite, as last set.
    std::vector<std::string> buttonSprites;

    static void Show();
    static void Hide();
    void _Show() override;
    void _Hide() override;
    void SureName();
    void ShowMiddlePanle();
    void HideMiddlePanel();
    void ClosePanelLevel() { Hide(); }
    void ButtonShowLevelInfo(eng::UILabel* _label);
    void ShowLevel(int level);
    void PlayAnimation(bool _ishide);
    void ButtonLevelVisible();
    void KeepRestingPosition();

    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;
};

class UIPanelLoadName : public eng::Component, public HomePanel {
    PG_COMPONENT(UIPanelLoadName, eng::Component)
public:
    static eng::Ptr<UIPanelLoadName> instance;
    static bool is_on;
    static constexpr const char* kOfferedKey = "TheNameIsLoad";
    static constexpr int kNameLength = PlayerPrefsKey::kPetNameLength;

    eng::Ptr<eng::GameObject> _game_obj;
    eng::Ptr<eng::UIInput> input_text;

    static void Show();
    static void Hide();
    void _Show() override;
    void _Hide() override;
    void SureName();
    void InputTextEnd() { SureName(); }

    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;
};

class UIUpgrade : public eng::Component, public HomePanel {
    PG_COMPONENT(UIUpgrade, eng::Component)
public:
    static eng::Ptr<UIUpgrade> instance;
    static constexpr const char* kPaidKey = "LevelRewardPaid";

    eng::Ptr<eng::GameObject> _game_obj;
    std::vector<eng::Ptr<ReactionCollection>> _replaceFurniturereaction_bedroom, _replaceFurniturereaction_livingroom,
        _replaceFurniturereaction_kitchenroom, _replaceFurniturereaction_dressroom;
    std::vector<eng::Ptr<eng::GameObject>> unlocked;  // rows with "SpriteIcon", "ButtonScene", "Label"
    eng::Ptr<eng::UISprite> BGDown;
    eng::Ptr<eng::AudioSource> _audiosource;
    std::shared_ptr<eng::AudioClip> _audioclip;
    std::vector<std::string> furinturetypename, furinturescenename, furinturename;
    eng::Ptr<eng::UILabel> _currentLevel, _currentLevelReward, _currentlock;

    static void Show(bool is_current_level, int _level);
    static void Hide();
    void _Show() override { _Show(true, 0); }
    void _Show(bool is_current_level, int _level);
    void _Hide() override;
    void ButtonClose() { Hide(); }
    // Fills the rows for a level; with `_is_add_coin` pays the unpaid level-ups.
    void ShowPanelInfo(int _level, bool _is_add_coin);
    void GetFurinTureList(const std::vector<eng::Ptr<ReactionCollection>>& _reaction_list, int _level);
    // Pays every level-up above the last paid one; the coins paid.
    static int PayUnpaidLevelUps(int level);

    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;
};

class UpGradeBehavior : public eng::StateMachineBehaviour {
public:
    void OnStateEnter(eng::Animator&, const eng::AnimatorStateInfo&, int) override;
};
