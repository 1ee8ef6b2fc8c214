#include "scenes/mini_game_panels.h"

#include "scenes/action_scene_parts.h"
#include "scenes/placeholder_widgets.h"

namespace placeholder {

eng::Camera* FlatCamera(float orthographicSize, eng::Color background, glm::vec3 pos) {
    eng::GameObject* cam = eng::GameObject::Create("Main Camera");
    cam->tag = "MainCamera";
    auto* camera = cam->AddComponent<eng::Camera>();
    camera->orthographic = true;
    camera->orthographicSize = orthographicSize;
    camera->clearFlags = eng::CameraClearFlags::SolidColor;
    camera->backgroundColor = background;
    cam->transform()->SetPosition(pos);
    return camera;
}

eng::GameObject* Dialog(const DialogDef& def) {
    eng::GameObject* root = RetainedRoot(def.name, def.depth);
    Sprite(root, "Dim", {480, 1000}, {0, 0}, def.dim)->raycastTarget = true;
    Sprite(root, "Box", def.size, def.at, kDialogColor, 1);
    if (def.hidden) root->SetActive(false);
    return root;
}

eng::UILabel* Counter(eng::GameObject* parent, const std::string& name, const std::string& caption, glm::vec2 pos,
                      int depth, const CounterStyle& style) {
    Label(parent, name + "Caption", caption, {style.width, 30}, pos + glm::vec2(0, style.captionRise), 20, depth);
    return Label(parent, name, "0", {style.width, style.numberHeight}, pos - glm::vec2(0, 14), style.fontSize, depth);
}

RunHud RunHudBar(eng::GameObject* parent, int depth) {
    Sprite(parent, "HudBar", {480, 110}, {0, 385}, {0.10f, 0.13f, 0.18f, 1.0f}, depth - 1);
    RunHud hud;
    const auto counter = [&](const char* name, const char* caption, float x, int size) {
        Label(parent, std::string(name) + "Caption", caption, {100, 24}, {x, 410}, 16, depth);
        return Label(parent, name, "0", {100, 44}, {x, 378}, size, depth);
    };
    hud.score = counter("Score", "score", -180, 34);
    hud.best = counter("Best", "best", -75, 28);
    hud.coins = counter("Coins", "coins", 30, 28);
    return hud;
}

eng::GameObject* LeaveQuestion(const std::string& name, eng::Component* target, bool hidden,
                               int depth) {
    eng::GameObject* question =
        Dialog({.name = name, .depth = depth, .size = {380, 240}, .hidden = hidden});
    Label(question, "Question", "Leave the game?", {340, 60}, {0, 50}, 30, 2);
    RetainedButton(question, "ButtonYes", "Yes", {140, 60}, {-80, -50}, kExitColor,
                   eng::EventDelegate(target, "ButtonYes"), 2);
    RetainedButton(question, "ButtonNo", "No", {140, 60}, {80, -50}, kNoColor, eng::EventDelegate(target, "ButtonNo"),
                   2);
    return question;
}

}  // namespace placeholder
