// The goal icon, the goal counter, the two booster counters and the
// three-digit score pop of the pots.
#pragma once

#include <array>
#include <string>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ptr.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/sprite.h"
#include "engine/ui/ui_label.h"

namespace bubble {

class BubbleManager;

// One half of the goal counter: two digits, zero-padded below 10. Numbers
// of 100 and more are written in full (a two-digit field would show a
// stale value), negatives as 00.
std::string GoalCounterHalf(int n);
// "reached/goal", reached capped at the goal.
std::string GoalCounterText(int reached, int goal);
// The score pop's three digits (hundreds, tens, units) for num; above 999
// (or below 0) the digits shown before stay.
std::array<int, 3> ScoreDigits(int num, std::array<int, 3> shown);

// target: shows the goal icon of the game type, and only that one.
class target : public eng::Component {
    PG_COMPONENT(target, eng::Component)
public:
    eng::Ptr<eng::GameObject> topTarget, saveTarget, xhuanzhuanTarget, diaoluoTarget, energy, diaoluoTiger,
        diaoluoDragon;
    int currentGameType = 0;

    void changgeAcivae();
};

// numChanged: the goal counter "reached/goal"; hidden in game types 1 and 6.
class numChanged : public eng::Component {
    PG_COMPONENT(numChanged, eng::Component)
public:
    eng::Ptr<eng::GameObject> score;
    eng::Ptr<eng::UILabel> score_text;
    eng::Ptr<BubbleManager> BubleManager;
    int currentGameType = 0;
    int number_1 = 0;
    std::string num_string1 = "00", num_string2 = "00";

    void OnCreate() override;
    void OnStart() override;
    // Chooses shown or hidden for the current game type, then writes the label.
    void ChooseForLevel();
    void ChangeNumLabel();
    void setImageVisible(bool show);
};

// Propsscript: the colour-ball ("Image_clour") or clean-ball ("Image_clean") stock.
class Propsscript : public eng::Component {
    PG_COMPONENT(Propsscript, eng::Component)
public:
    eng::Ptr<eng::UILabel> bullemanage01;

    void OnStart() override;
    void ChangeTextnum();
};

// FractionScript: the score pop, three digit sprites that rise and go.
class FractionScript : public eng::Component {
    PG_COMPONENT(FractionScript, eng::Component)
public:
    eng::Ptr<eng::SpriteRenderer> bullemanage01, bullemanage02, bullemanage03;
    std::array<eng::SpritePtr, 10> sprite_array{};
    int fraction_num = 0;
    // The digits shown (hundreds, tens, units).
    std::array<int, 3> digits{0, 0, 0};

    void setNumber(int num);
};

}  // namespace bubble
