// "GameDrawLineScreens": the line-drawing game's level-select screens as
// build data — the mission list with locks, the level table of the chosen
// mission with stars and locks (from the saved progress "draw-lines"), the
// volume sliders, the "well done" and leave-confirm dialogs and the back
// button. Nothing of the play flow opens it and a level button starts no
// level: an unlocked one shows its stars burst.
// "GameDrawLineLogo": the logo screen that moves on to "Main".
//
// Placeholder art: flat panels; a star is a small yellow square, an unlit
// one grey.
#include <string>

#include <glm/glm.hpp>

#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/data/number_text.h"
#include "engine/scenes/scenes.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "game/minigames/puzzle/drawline/audio_source_slider.h"
#include "game/minigames/puzzle/drawline/audio_sources.h"
#include "game/minigames/puzzle/drawline/awesome_dialog.h"
#include "game/minigames/puzzle/drawline/confirm_dialog.h"
#include "game/minigames/puzzle/drawline/data_manager.h"
#include "game/minigames/puzzle/drawline/escape_event.h"
#include "game/minigames/puzzle/drawline/levels_table.h"
#include "game/minigames/puzzle/drawline/logo.h"
#include "game/minigames/puzzle/drawline/mission.h"
#include "game/minigames/puzzle/drawline/missions.h"
#include "game/minigames/puzzle/drawline/stars_effect.h"
#include "game/minigames/puzzle/drawline/table_level.h"
#include "scenes/placeholder_widgets.h"

namespace {

using eng::Color;
using eng::GameObject;
using placeholder::CanvasButton;
using placeholder::Panel;

// Used both to register the scene and to tell AudioSources which scene it is kept in, so the two
// cannot drift apart.
constexpr const char* kSceneName = "GameDrawLineScreens";
constexpr const char* kLevelTemplate = "GameDrawLine/TableLevel";
constexpr const char* kStarsBurstTemplate = "GameDrawLine/StarsBurst";
// Shared by the stars burst, the dark overlay and the "well done" box; a change to this state
// machine shows in all three.
constexpr const char* kRunningPanel = "anim/drawline_running_panel.json";

constexpr Color kBack{0.13f, 0.15f, 0.21f};
constexpr Color kBox{0.20f, 0.23f, 0.31f};
constexpr Color kButton{0.30f, 0.55f, 0.85f};
constexpr Color kExit{0.75f, 0.33f, 0.30f};
constexpr Color kGo{0.35f, 0.62f, 0.40f};
constexpr Color kLevel{0.40f, 0.45f, 0.58f};
constexpr Color kStarOn{0.98f, 0.82f, 0.20f};
constexpr Color kStarOff{0.45f, 0.45f, 0.50f};
constexpr Color kDim{0.0f, 0.0f, 0.0f, 0.6f};

// The result of RectTransform::Of is dropped on purpose: the call is there to give the new object
// its rect, which the layout of everything below it relies on.
GameObject* Child(GameObject* parent, const std::string& name) {
    GameObject* go = GameObject::Create(name, parent->transform());
    eng::RectTransform::Of(go);
    return go;
}

// A text of its own object (the screens look a text up by its object's name).
eng::Text* TextAt(GameObject* parent, const std::string& name, const std::string& text, glm::vec2 size,
                  glm::vec2 pos, int fontSize) {
    GameObject* go = Child(parent, name);
    eng::RectTransform::Of(go)->sizeDelta = size;
    eng::RectTransform::Of(go)->anchoredPosition = pos;
    auto* t = go->AddComponent<eng::Text>();
    t->text = text;
    t->fontSize = fontSize;
    t->color = placeholder::kCaption;
    t->alignment = eng::TextAnchor::MiddleCenter;
    // Texts take no pointer hits, so a press on a caption goes to the button face beneath it.
    t->raycastTarget = false;
    return t;
}

// A level button as the table shows a locked level; the table lights the rest.
GameObject* BuildTableLevel() {
    GameObject* go = GameObject::Create("Level");
    go->tag = GameDrawLine::TableLevel::kTag;
    eng::RectTransform::Of(go)->sizeDelta = {400, 70};
    go->AddComponent<eng::Image>()->color = kLevel;
    go->AddComponent<GameDrawLine::TableLevel>();
    auto* burst = go->AddComponent<GameDrawLine::StarsEffect>();
    burst->effectTemplate = kStarsBurstTemplate;
    auto* button = go->AddComponent<eng::Button>();
    // Locked is the starting state: the button is dead, "Lock" is visible and "Stars" is off.
    // Unlocking has to change all three, or a button would look open and not react.
    button->interactable = false;
    // The burst belongs to the same object as the button, so the captured pointer lasts as long as
    // the button that uses it.
    button->onClick.AddListener([burst] { burst->CreateStarsEffect(); });

    TextAt(go, "Caption", "Level", {100, 60}, {-140, 0}, 24);
    // Left empty to be filled with the level's own title; the word "Level" beside it is a
    // separate, fixed text.
    eng::Text* title = TextAt(go, "LevelTitle", "", {80, 60}, {-70, 0}, 32);
    title->fontStyle = eng::FontStyle::Bold;
    TextAt(go, "Lock", "Locked", {140, 60}, {110, 0}, 22);
    GameObject* stars = Child(go, "Stars");
    eng::RectTransform::Of(stars)->sizeDelta = {120, 40};
    eng::RectTransform::Of(stars)->anchoredPosition = {110, 0};
    const char* names[] = {"FirstStar", "SecondStar", "ThirdStar"};
    // The stars stand at x = -40, 0 and 40, each 30 wide with gaps of 10. They are white so that
    // the table's lit or unlit star sprite shows its own colour, and each has its own name so that
    // it can be addressed singly.
    for (int i = 0; i < 3; ++i) Panel(stars, names[i], {30, 30}, {-40.0f + 40.0f * i, 0}, Color::white);
    // The stars share their place at (110, 0) with the "Locked" text, so just one of the two
    // should be active at a time.
    stars->SetActive(false);
    return go;
}

// Three stars that grow out of a level button and go.
GameObject* BuildStarsBurst() {
    GameObject* go = GameObject::Create("StarsBurst");
    eng::RectTransform::Of(go)->sizeDelta = {120, 40};
    // The centres fall at x = -10, 34 and 78, so with a width of 36 the stars keep gaps of 8, and
    // the row is centred 34 to the right of the root.
    for (int i = 0; i < 3; ++i) Panel(go, "Star", {36, 36}, {-10.0f + 44.0f * i, 0}, kStarOn);
    go->AddComponent<eng::Animator>()->SetController(kRunningPanel);
    // The controller is set first, since "Running" is a parameter of its state machine.
    go->GetComponent<eng::Animator>()->SetBool("Running", true);
    // The burst ends itself 0.8 seconds after being built, so whoever creates it need not clean up
    // and must not keep the pointer beyond that. An animation made longer than this would be cut
    // off.
    eng::Destroy(go, 0.8f);
    return go;
}

PG_TEMPLATE(kLevelTemplate, BuildTableLevel);
PG_TEMPLATE(kStarsBurstTemplate, BuildStarsBurst);

// The title object's name is derived from the screen's, as in "LevelsScreenTitle", so the headings
// of the two screens remain distinct when looked up by name.
GameObject* Screen(GameObject* canvas, const std::string& name, const std::string& title) {
    GameObject* screen = placeholder::FullPanel(canvas, name, kBack)->gameObject();
    TextAt(screen, name + "Title", title, {460, 60}, {0, 340}, 34)->fontStyle = eng::FontStyle::Bold;
    return screen;
}

// The slider is tied to its source twice: AudioSourceSlider gets the holder's name and the index,
// and the listener below sets the volume and the label on each change. The index follows the order
// in which the scene adds its sources, 0 for music and 1 for effects.
eng::Slider* VolumeSlider(GameObject* parent, const std::string& caption, int sourceIndex, glm::vec2 pos) {
    // Around pos the label covers x from -220 to -20 and the bar from 0 to 200, which leaves 20
    // between them.
    eng::Text* label = TextAt(parent, caption + "Label", caption, {200, 30}, pos + glm::vec2(-120, 0), 20);
    eng::Image* back = Panel(parent, caption + "Slider", {200, 24}, pos + glm::vec2(100, 0), kLevel);
    eng::Image* fill = placeholder::FullPanel(back->gameObject(), "Fill", kGo);
    auto* slider = back->gameObject()->AddComponent<eng::Slider>();
    slider->fillRect = eng::RectTransform::Of(fill->gameObject());
    auto* volume = back->gameObject()->AddComponent<GameDrawLine::AudioSourceSlider>();
    volume->audioSourceHolderName = "AudioSources";
    volume->audioSourceIndex = sourceIndex;
    // The caption is captured by value. The parameter is a reference that may be gone once this
    // function returns, while the listener lives on with the slider.
    slider->onValueChanged.AddListener([label, caption, sourceIndex](float v) {
        // Adding 0.5 before the cast rounds to the nearest percent: 0.646 gives 65.1 and so "65%",
        // where a bare cast would show 64. Until the first change the label holds the caption
        // without a number.
        label->text = caption + " " + eng::IntText(static_cast<int>(v * 100.0f + 0.5f)) + "%";
        // The holder is looked up at each change instead of being captured, so the slider keeps no
        // pointer to it; with no holder present only the label changes.
        if (GameObject* holder = GameObject::Find("AudioSources")) {
            const auto sources = holder->GetComponents<eng::AudioSource>();
            // With fewer sources than the index asks for, the volume is left alone instead of
            // reading past the end.
            if (sourceIndex < static_cast<int>(sources.size()))
                sources[static_cast<std::size_t>(sourceIndex)]->SetVolume(v);
        }
    });
    return slider;
}

void BuildMissionList(GameObject* missionsScreen, GameObject* levelsScreen) {
    for (int n = 1; n <= 4; ++n) {
        // The rows sit at y = 210, 120, 30 and -60. Being 80 high they leave gaps of 10, and the
        // last one ends at -100, above the volume sliders.
        eng::Image* face = Panel(missionsScreen, "Mission-" + eng::IntText(n), {360, 80}, {0, 300.0f - 90.0f * n},
                                 kButton);
        GameObject* go = face->gameObject();
        go->tag = GameDrawLine::Mission::kTag;
        auto* levels = go->AddComponent<GameDrawLine::LevelsManager>();
        levels->levelsFile = "drawline/mission" + eng::IntText(n);
        auto* mission = go->AddComponent<GameDrawLine::Mission>();
        TextAt(go, "Title", "", {240, 60}, {-40, 0}, 30);
        // The name comes from the Missions class, so the lock text keeps the name that class
        // declares for it.
        TextAt(go, GameDrawLine::Missions::kLockName, "Locked", {120, 60}, {110, 0}, 22);
        go->AddComponent<eng::Button>()->onClick.AddListener([mission, missionsScreen, levelsScreen] {
            // The choice is stored before the screens are switched, so code that wakes with the
            // levels screen already finds it. The mission stays valid afterwards because its
            // screen is only deactivated, not destroyed.
            GameDrawLine::Mission::wantedMission = mission;
            missionsScreen->SetActive(false);
            levelsScreen->SetActive(true);
        });
    }
    // Added after the loop, when the four mission rows and their lock texts are already in place
    // below it.
    missionsScreen->AddComponent<GameDrawLine::Missions>();
}

void BuildLevelTable(GameObject* levelsScreen, GameObject* missionsScreen) {
    TextAt(levelsScreen, "TopTitle", "Mission Title", {400, 40}, {0, 290}, 26);
    eng::Image* view = Panel(levelsScreen, "Viewport", {440, 480}, {0, 10}, kBox);
    // Cuts off the rows that lie outside the viewport; without it a long list would run over the
    // title and the buttons.
    view->gameObject()->AddComponent<eng::RectMask2D>();
    GameObject* content = Child(view->gameObject(), "Levels");
    auto* contentRect = eng::RectTransform::Of(content);
    // Anchors and pivot all lie at the top centre, so the list hangs from the viewport's upper
    // edge and grows downwards as rows are added.
    contentRect->anchorMin = {0.5f, 1.0f};
    contentRect->anchorMax = {0.5f, 1.0f};
    contentRect->pivot = {0.5f, 1.0f};
    contentRect->sizeDelta = {420, 10};
    auto* rows = content->AddComponent<eng::VerticalLayoutGroup>();
    rows->spacing = 8;
    // A row is 400 wide, which with 10 of padding on both sides makes the content's 420. In height
    // n rows take 20 + 70n + 8(n - 1): six rows give 480, exactly the viewport, and a seventh
    // needs scrolling.
    rows->padding = {10, 10, 10, 10};
    content->AddComponent<eng::ContentSizeFitter>();

    auto* table = levelsScreen->AddComponent<GameDrawLine::LevelsTable>();
    table->levelsParent = content->transform();
    table->levelTemplate = kLevelTemplate;
    // Built from the same constants as the other stars, with alpha 1, so that the lit star here
    // and in the dialogs has one colour.
    table->starOn = eng::Sprite::Placeholder("StarOn", {kStarOn.r, kStarOn.g, kStarOn.b, 1});
    table->starOff = eng::Sprite::Placeholder("StarOff", {kStarOff.r, kStarOff.g, kStarOff.b, 1});
    // The table is given the viewport, not the content, as the visible area: the content moves
    // with scrolling while this rect stays still.
    table->visibleArea = eng::RectTransform::Of(view->gameObject());

    auto* scroll = view->gameObject()->AddComponent<eng::ScrollRect>();
    scroll->content = contentRect;
    scroll->horizontal = false;
    // The scroll position itself is ignored; the call only tells the table that its rows have
    // moved.
    scroll->onValueChanged.AddListener([table](glm::vec2) { table->OnScroll(); });

    // Going back switches the two screens and nothing else; Mission::wantedMission keeps the last
    // choice until another row is pressed.
    CanvasButton(levelsScreen, "ButtonMissions", "Missions", {200, 64}, {0, -300}, kButton,
                 [levelsScreen, missionsScreen] {
                     levelsScreen->SetActive(false);
                     missionsScreen->SetActive(true);
                 });
}

// A box over the dark overlay, opened by its state machine.
GameObject* DialogBox(GameObject* canvas, const std::string& name, const std::string& controller,
                      const std::string& question) {
    GameObject* box = Panel(canvas, name, {380, 240}, {0, 0}, kBox)->gameObject();
    box->AddComponent<eng::Animator>()->SetController(controller);
    TextAt(box, "Question", question, {340, 60}, {0, 50}, 28);
    return box;
}

void BuildDialogs(GameObject* canvas) {
    // The overlay is made before both boxes so that they lie over it, and it takes its name from
    // ConfirmDialog.
    GameObject* overlay = placeholder::FullPanel(canvas, GameDrawLine::ConfirmDialog::kOverlayName, kDim)->gameObject();
    overlay->AddComponent<eng::Animator>()->SetController(kRunningPanel);

    GameObject* confirm = DialogBox(canvas, GameDrawLine::EscapeEvent::kConfirmDialogName,
                                    "anim/drawline_confirm_dialog.json", "Leave the game?");
    auto* dialog = confirm->AddComponent<GameDrawLine::ConfirmDialog>();
    auto* leave = confirm->AddComponent<GameDrawLine::EscapeEvent>();
    leave->sceneName = "Games";
    // "Yes" goes through this dialog's own EscapeEvent, which leads to "Games"; "No" only hides
    // the box.
    CanvasButton(confirm, "ButtonYes", "Yes", {140, 60}, {-80, -50}, kExit, [leave] { leave->OnEscapeClick(); });
    CanvasButton(confirm, "ButtonNo", "No", {140, 60}, {80, -50}, kGo, [dialog] { dialog->Hide(); });

    GameObject* awesome = DialogBox(canvas, "AwesomeDialog", kRunningPanel, "Awesome!");
    for (int i = 0; i < 3; ++i) Panel(awesome, "Star", {40, 40}, {-60.0f + 60.0f * i, 0}, kStarOn);
    auto* well = awesome->AddComponent<GameDrawLine::AwesomeDialog>();
    CanvasButton(awesome, "ButtonOk", "OK", {140, 60}, {0, -70}, kGo, [well] { well->Hide(); });
}

void BuildGameDrawLineScreens() {
    // Created ahead of the screens, so the saved progress has its manager before a mission or
    // table component is added.
    GameObject::Create("DataManager")->AddComponent<GameDrawLine::DataManager>();
    GameObject* sounds = GameObject::Create("AudioSources");
    sounds->AddComponent<GameDrawLine::AudioSources>()->keptInScene = kSceneName;
    // The order is the index the sliders use: the first source, at 0.8, is the music and the
    // second, at 1.0, the effects. Swapping them would cross the two sliders.
    for (float volume : {0.8f, 1.0f}) {
        auto* source = sounds->AddComponent<eng::AudioSource>();
        source->SetPlayOnAwake(false);
        source->SetVolume(volume);
    }

    GameObject* canvas = placeholder::CanvasRoot("Canvas");
    GameObject* missionsScreen = Screen(canvas, "MissionsScreen", "Draw lines");
    GameObject* levelsScreen = Screen(canvas, "LevelsScreen", "Levels");
    // Switched off before BuildLevelTable adds its components, so the table is put on an inactive
    // screen and no mission has to be chosen until a row's press opens it.
    levelsScreen->SetActive(false);
    BuildMissionList(missionsScreen, levelsScreen);
    BuildLevelTable(levelsScreen, missionsScreen);

    VolumeSlider(missionsScreen, "Music", 0, {0, -170});
    VolumeSlider(missionsScreen, "Effects", 1, {0, -210});
    auto* back = missionsScreen->AddComponent<GameDrawLine::EscapeEvent>();
    back->sceneName = "Games";
    CanvasButton(missionsScreen, "ButtonBack", "Back", {130, 64}, {-150, -300}, kButton,
                 [back] { back->OnEscapeClick(); });
    // A second EscapeEvent on the same object. A lookup by type could not tell the two apart, so
    // each button captures the pointer of its own.
    auto* quit = missionsScreen->AddComponent<GameDrawLine::EscapeEvent>();
    quit->leaveTheApplication = true;
    CanvasButton(missionsScreen, "ButtonLeave", "Leave", {130, 64}, {150, -300}, kExit,
                 [quit] { quit->OnEscapeClick(); });

    // Built after both screens, so the overlay and the boxes lie on top of them.
    BuildDialogs(canvas);
    CanvasButton(missionsScreen, "ButtonAwesome", "Well done", {130, 64}, {0, -300}, kGo, [] {
        // The dialog is found by name at the time of the press, and if there is no such object the
        // press does nothing. The component is not checked, so an object of this name must carry
        // an AwesomeDialog.
        if (GameObject* go = GameObject::Find("AwesomeDialog")) go->GetComponent<GameDrawLine::AwesomeDialog>()->Show();
    });
}

void BuildGameDrawLineLogo() {
    GameObject* canvas = placeholder::CanvasRoot("Canvas");
    // The background comes first so that both texts are drawn over it.
    placeholder::FullPanel(canvas, "Background", kBack);
    TextAt(canvas, "Logo", "Draw lines", {400, 80}, {0, 40}, 48)->fontStyle = eng::FontStyle::Bold;
    TextAt(canvas, "Tagline", "Connect the pairs", {400, 40}, {0, -20}, 24);
    canvas->AddComponent<GameDrawLine::Logo>();
}

}  // namespace

PG_SCENE(kSceneName, BuildGameDrawLineScreens);
PG_SCENE("GameDrawLineLogo", BuildGameDrawLineLogo);
