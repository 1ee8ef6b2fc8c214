// "GameMath": the arithmetic quiz as build data. The menu, the play panel
// with its question, four coloured answer buttons and the time bar, and the
// exit-confirm panel are canvas interface; the result panel is retained-mode.
//
// Placeholder art: flat panels and buttons; the tick and the four sounds are
// generated tones.
#include <string>

#include <glm/glm.hpp>

#include "engine/audio/audio_clips.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "engine/scenes/scenes.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "game/minigames/puzzle/math/game_math_controller.h"
#include "game/minigames/puzzle/math/sound_controller.h"
#include "scenes/placeholder_widgets.h"

namespace {

using eng::Color;
using eng::GameObject;
using GameMath::GameMathController;

// Lays out the whole quiz and wires it to one GameMathController. The controller receives the
// windows, texts, slider and answer captions as fields, and button taps come back to it as method
// calls. Canvas buttons use closures over a checked pointer, while the result panel's buttons name
// their method as a string. A SoundController beside it holds the clips and shares the
// controller's tick source.
constexpr Color kSky{0.16f, 0.20f, 0.32f};
// Zero alpha: a panel in this colour only gives a caption its place and size.
constexpr Color kClear{0, 0, 0, 0};
constexpr Color kBar{0.10f, 0.12f, 0.18f};
constexpr Color kBarFill{0.98f, 0.78f, 0.25f};
constexpr Color kPlay{0.30f, 0.70f, 0.40f};
constexpr Color kButton{0.30f, 0.55f, 0.85f};
constexpr Color kExit{0.75f, 0.33f, 0.30f};
constexpr Color kDim{0.0f, 0.0f, 0.0f, 0.6f};
constexpr Color kDialog{0.12f, 0.14f, 0.20f};
// Indexed by answer slot when the buttons are built, so there must be at least
// GameMath::kAnswerCount entries.
constexpr Color kAnswerColors[] = {
    {0.93f, 0.42f, 0.35f}, {0.30f, 0.65f, 0.90f}, {0.40f, 0.75f, 0.40f}, {0.95f, 0.68f, 0.25f}};

constexpr const char* kMoreGamesUrl = "https://petgame.example/more-games";

// The canvas is laid out for a 1080-wide screen: the answer sizes are in those units.
constexpr glm::vec2 kReference{1080.0f, 1920.0f};

// Text on the canvas needs a panel to sit in, so this makes a transparent one and returns the text
// inside it, which the caller can restyle or keep.
eng::Text* Words(GameObject* parent, const std::string& name, const std::string& text, glm::vec2 size,
                 glm::vec2 pos, int fontSize) {
    eng::Text* t = placeholder::Caption(placeholder::Panel(parent, name, size, pos, kClear)->gameObject(), text,
                                        fontSize);
    return t;
}

// Returns the button's caption rather than the button, because the captions are what the
// controllers keep. CanvasButton takes no font size, so the caption is looked up afterwards and
// resized; the lookup result is used unchecked and relies on CanvasButton having made a text
// child.
eng::Text* Button(GameObject* parent, const std::string& name, const std::string& caption, glm::vec2 size,
                  glm::vec2 pos, Color color, int fontSize, std::function<void()> onClick) {
    eng::Button* b = placeholder::CanvasButton(parent, name, caption, size, pos, color, std::move(onClick));
    eng::Text* t = b->gameObject()->GetComponentInChildren<eng::Text>(true);
    t->fontSize = fontSize;
    return t;
}

// An empty parent stretched over the canvas, so that everything in one window can be switched on
// or off together.
GameObject* Window(GameObject* canvas, const std::string& name) {
    GameObject* go = GameObject::Create(name, canvas->transform());
    eng::RectTransform::Of(go)->Stretch();
    return go;
}

// A caption over a number, the number returned.
eng::Text* Counter(GameObject* parent, const std::string& name, const std::string& caption, glm::vec2 pos) {
    // The caption goes 45 above pos and the number 20 below it: for the score at y 800 they land
    // at 845 and 780.
    Words(parent, name + "Caption", caption, {320, 60}, pos + glm::vec2(0, 45), 44);
    return Words(parent, name, "0", {320, 90}, pos - glm::vec2(0, 20), 72);
}

// The retained-mode twin of Counter, in that panel's smaller units: at y 80 the caption lands at
// 102 and the number at 66.
eng::UILabel* ResultCounter(GameObject* parent, const std::string& name, const std::string& caption,
                            glm::vec2 pos) {
    placeholder::Label(parent, name + "Caption", caption, {140, 30}, pos + glm::vec2(0, 22), 20, 2);
    return placeholder::Label(parent, name, "0", {140, 44}, pos - glm::vec2(0, 14), 34, 2);
}

// The slider serves as a display only: it takes no input, and with no transition it keeps its
// colours although it is not interactable. It starts full.
eng::Slider* TimeBar(GameObject* parent, glm::vec2 size, glm::vec2 pos) {
    eng::Image* back = placeholder::Panel(parent, "TimeBar", size, pos, kBar);
    eng::Image* fill = placeholder::FullPanel(back->gameObject(), "Fill", kBarFill);
    auto* slider = back->gameObject()->AddComponent<eng::Slider>();
    slider->fillRect = eng::RectTransform::Of(fill->gameObject());
    slider->interactable = false;
    slider->transition = eng::Selectable::Transition::None;
    slider->SetValue(1.0f, false);
    return slider;
}

void BuildMathScene() {
    GameObject* cam = GameObject::Create("Main Camera");
    cam->tag = "MainCamera";
    auto* camera = cam->AddComponent<eng::Camera>();
    camera->orthographic = true;
    camera->clearFlags = eng::CameraClearFlags::SolidColor;
    camera->backgroundColor = kSky;

    GameObject* controllerGo = GameObject::Create("GameMathController");
    auto* game = controllerGo->AddComponent<GameMathController>();
    // The tick plays from the controller's own object, apart from the source on SoundController's
    // object, which is why it is handed over explicitly through quizSources below.
    auto* tick = controllerGo->AddComponent<eng::AudioSource>();
    tick->SetPlayOnAwake(false);
    tick->SetClip(eng::AudioClips::Load("math/tick"));
    // The controller gets the same colours that the answer buttons start with.
    for (const Color& c : kAnswerColors) game->randomColors.push_back(c);

    GameObject* soundGo = GameObject::Create("SoundController");
    auto* sound = soundGo->AddComponent<GameMath::SoundController>();
    soundGo->AddComponent<eng::AudioSource>()->SetPlayOnAwake(false);
    sound->wrong = eng::AudioClips::Load("math/wrong");
    sound->levelUp = eng::AudioClips::Load("math/level_up");
    sound->bestScore = eng::AudioClips::Load("math/best_score");
    sound->gameover = eng::AudioClips::Load("math/game_over");
    sound->quizSources.push_back(tick);

    const eng::Ptr<GameMathController> quiz = game;
    const eng::Ptr<GameMath::SoundController> sounds = sound;
    // Turns a controller method into a click handler. Both the pointer and the method are captured
    // by value, since the handler outlives this builder, and a tap does nothing once the
    // controller is gone.
    const auto call = [quiz](void (GameMathController::*op)()) {
        return [quiz, op] {
            if (quiz) (quiz.get()->*op)();
        };
    };

    GameObject* canvas = placeholder::CanvasRoot("Canvas");
    // Every canvas size and position below assumes this resolution. The result panel is not under
    // this canvas, so its numbers are on another scale.
    canvas->GetComponent<eng::CanvasScaler>()->referenceResolution = kReference;

    // The quiz's own menu.
    GameObject* menu = Window(canvas, "MenuWindow");
    Words(menu, "Title", "Quick Maths", {1000, 160}, {0, 560}, 120)->fontStyle = eng::FontStyle::Bold;
    Words(menu, "Hint", "Answer before the bar runs out", {1000, 80}, {0, 420}, 48);
    Button(menu, "PlayButton", "Play", {620, 200}, {0, 120}, kPlay, 90, call(&GameMathController::StartPlay));
    // The caption is kept as soundIcon, so SoundController can reach the note sign without knowing
    // the button.
    sound->soundIcon = Button(menu, "SoundButton", "\u266A", {220, 200}, {-300, -180}, kButton, 100, [sounds] {
        if (sounds) sounds->switchSound();
    });
    Button(menu, "MoreButton", "More games", {440, 200}, {130, -180}, kButton, 56, [quiz] {
        if (quiz) quiz->goToUrl(kMoreGamesUrl);
    });
    // The play window's Back button calls this same method, so a change to it affects both
    // windows.
    Button(menu, "BackButton", "Back", {400, 150}, {0, -520}, kExit, 64, call(&GameMathController::ButtonIsExitGame));
    // None of the four windows is switched off in this builder, so which one shows is not settled
    // here.
    game->menuWindow = menu;

    // Play: score, coins, best; the time bar; the question and its four answers.
    GameObject* play = Window(canvas, "GameWindow");
    game->scoreValue = Counter(play, "Score", "Score", {-340, 800});
    game->coinValue = Counter(play, "Coin", "Coins", {0, 800});
    game->bestScoreValue = Counter(play, "Best", "Best", {340, 800});
    // 960 wide in a 1080 layout leaves 60 free on each side.
    game->slider = TimeBar(play, {960, 60}, {0, 640});
    game->expression = Words(play, "Expression", "", {1000, 260}, {0, 400}, 170);
    game->expression->fontStyle = eng::FontStyle::Bold;
    for (int i = 0; i < GameMath::kAnswerCount; ++i) {
        // Even slots go left and odd ones right, with the first two on the upper row: slot 1 is at
        // (250, 20) and slot 2 at (-250, -390). Buttons of 470 by 380 then have gaps of 30 both
        // ways. Any slot past 3 would fall on top of the lower row.
        const glm::vec2 pos{i % 2 == 0 ? -250.0f : 250.0f, i < 2 ? 20.0f : -390.0f};
        // The slot number ties three things together: the caption kept in answers, the colour, and
        // the index passed to CheckAnswer. The handler reports the slot, not the number written on
        // it, so they must stay in step.
        game->answers[static_cast<std::size_t>(i)] =
            Button(play, "Answer" + std::to_string(i), "", {470, 380}, pos, kAnswerColors[i], 200, [quiz, i] {
                if (quiz) quiz->CheckAnswer(i);
            });
    }
    Button(play, "BackButton", "Back", {300, 120}, {0, -760}, kExit, 56, call(&GameMathController::ButtonIsExitGame));
    game->gameWindow = play;

    // Leave the round? Yes ends it (and pays it), No goes on.
    GameObject* isExit = Window(canvas, "IsExitWindow");
    // The dimming covers the whole window, beyond the box, so the round behind it stays visible
    // but darkened.
    placeholder::FullPanel(isExit, "Dim", kDim);
    placeholder::Panel(isExit, "Box", {860, 520}, {0, 0}, kDialog);
    Words(isExit, "Question", "End this round?", {800, 120}, {0, 130}, 72);
    Button(isExit, "YesButton", "Yes", {320, 150}, {-190, -110}, kExit, 64, call(&GameMathController::ButtonYes));
    Button(isExit, "NoButton", "No", {320, 150}, {190, -110}, kPlay, 64, call(&GameMathController::ButtonNo));
    game->isexitWindow = isExit;

    // The result (retained-mode).
    GameObject* fail = placeholder::RetainedRoot("FailWindow", 5);
    placeholder::Sprite(fail, "Box", {420, 460}, {0, 0}, kDialog, 1);
    placeholder::Label(fail, "Title", "Time's up!", {380, 60}, {0, 170}, 40, 2)->bold = true;
    game->ResultScoreValue = ResultCounter(fail, "ResultScore", "Score", {-130, 80});
    game->ResultCoinValue = ResultCounter(fail, "ResultCoin", "Coins", {0, 80});
    game->ResultHigthScoreValue = ResultCounter(fail, "ResultBest", "Best", {130, 80});
    // The three buttons below name their controller method as text, so the compiler does not check
    // the spelling against GameMathController. Renaming a method there means changing the string
    // here too, odd capitals included.
    placeholder::RetainedButton(fail, "ButtonRestart", "Play again", {300, 60}, {0, -20}, kPlay,
                                eng::EventDelegate(game, "Restart"), 2);
    placeholder::RetainedButton(fail, "ButtonMenu", "Menu", {140, 60}, {-80, -100}, kButton,
                                eng::EventDelegate(game, "gotoMenu"), 2);
    placeholder::RetainedButton(fail, "ButtonExit", "Exit", {140, 60}, {80, -100}, kExit,
                                eng::EventDelegate(game, "BackTOSelectGameScene"), 2);
    game->failWindow = fail;
}

}  // namespace

// Other scenes open the quiz by this name, so it must stay the same as the one they pass to the
// scene manager.
PG_SCENE("GameMath", BuildMathScene);
