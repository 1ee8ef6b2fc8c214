// The block-tap race of the rocket's pack: a tower of rows of three blocks;
// in the bottom row one block breaks. A correct press sends the tower a row
// down, scores and adds a row on top; a wrong press, or the end of the
// 61-second clock that starts with the first correct press, ends the race.
// The best score shares the "lastScore" record with the rocket's best height.
// The race's messages go to the HUD object "GUIManager" (RaceHUD).
#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ptr.h"
#include "engine/render/color.h"
#include "engine/ui/graphic.h"

namespace Rocket {

inline constexpr float kRaceSeconds = 61.0f;

// "{0:00}:{01:00}" of whole minutes and whole seconds (each cut): 61 → "01:01".
std::string RaceTimeText(float seconds);

class BlockManager : public eng::Component {
    PG_COMPONENT(BlockManager, eng::Component)
public:
    static constexpr const char* kObjectName = "BlockCreator";

    int currentPoints = 0;
    int pointsPerBlock = 1;
    std::vector<std::string> rightBlocks, wrongBlocks;  // templates
    float currentTime = kRaceSeconds;
    bool isGameOver = false;
    bool started = false;
    std::vector<eng::Color> colors;
    int currentColor = 0;
    std::string adTemplateRare, adTemplate;  // one is made at the end (1 in 10: the rare one)

    void OnBlockBreak();
    void OnGameOver();

    void OnStart() override;
    void OnUpdate() override;

private:
    void Message(const std::string& method);
    void Message(const std::string& method, int value);
    void Message(const std::string& method, const std::string& text);
};

class BlockBehavior : public eng::Component {
    PG_COMPONENT(BlockBehavior, eng::Component)
public:
    bool canBeBroken = false;
    int startY = 0;
    int currentPos = 0;
    std::string soundClip;
    eng::Color usedMaterial{0.4f, 0.4f, 0.4f, 1.0f};
    eng::Color wrongMaterial{0.9f, 0.2f, 0.2f, 1.0f};
    bool isInitial = false;

    int level() const { return startY + currentPos; }
    void MoveDown();
    // A press on the block (pointer down on its collider).
    void Press();

    void OnUpdate() override;
    void OnMouseDown() override { Press(); }

private:
    void SetLook(const eng::Color& c);
    void UpdateCollider();
};

// Receives the final score of a race (the share button itself does nothing).
class ShareFacebook : public eng::Component {
    PG_COMPONENT(ShareFacebook, eng::Component)
public:
    float score = 0.0f;
    void Share() {}
};

// The race's HUD on "GUIManager": time, points, the final score and the best,
// and a hint until the first correct press.
class RaceHUD : public eng::Component {
    PG_COMPONENT(RaceHUD, eng::Component)
public:
    eng::Ptr<eng::Text> timeLabel, pointsLabel, bestLabel, hintLabel;
    eng::Ptr<eng::GameObject> gameOverPanel;
    eng::Ptr<eng::Text> totalScoreLabel;
    std::string floatingScoreTemplate;  // the final points rising over the tower
    float floatingScoreSeconds = 2.5f;

    void CheckShowTutorial();
    void CurrentPoints(int points);
    void TimeLabel(std::string text);
    void TotalScore(int points);
    void ShowBestScore();
    void UpdateBestScore(int best);
};

}  // namespace Rocket
