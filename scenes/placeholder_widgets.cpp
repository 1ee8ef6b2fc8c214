/*
 * Assembles simple interface pieces for two toolkits, the canvas one and the retained one, which
 * must not be mixed under one root. Small builders feed larger ones: a canvas button is a panel
 * with a caption and a click listener, and a retained button is a sprite with a label one depth
 * above it. Each builder creates its object under the given parent and returns the component or
 * object that callers adjust further.
 */
#include "scenes/placeholder_widgets.h"

#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_panel.h"

namespace placeholder {

eng::GameObject* CanvasRoot(const std::string& name, int sortingOrder) {
    eng::GameObject* go = eng::GameObject::Create(name);
    go->AddComponent<eng::Canvas>()->sortingOrder = sortingOrder;
    auto* scaler = go->AddComponent<eng::CanvasScaler>();
    scaler->uiScaleMode = eng::CanvasScaler::ScaleMode::ScaleWithScreenSize;
    scaler->referenceResolution = {480.0f, 800.0f};
    // Zero matches the width alone: a screen 1080 pixels wide gets a scale of 1080 / 480 = 2.25,
    // and its height in units follows from its shape instead of staying at 800.
    scaler->matchWidthOrHeight = 0.0f;
    return go;
}

eng::Image* Panel(eng::GameObject* parent, const std::string& name, glm::vec2 size, glm::vec2 pos,
                  eng::Color color) {
    eng::GameObject* go = eng::GameObject::Create(name, parent->transform());
    auto* rt = eng::RectTransform::Of(go);
    rt->sizeDelta = size;
    rt->anchoredPosition = pos;
    auto* image = go->AddComponent<eng::Image>();
    image->color = color;
    return image;
}

void Anchor(eng::GameObject* go, glm::vec2 anchor, glm::vec2 pos) {
    eng::RectTransform* rt = eng::RectTransform::Of(go);
    // Equal anchors make a point instead of a stretched area, so the size set earlier is kept and
    // only the place changes.
    rt->anchorMin = rt->anchorMax = anchor;
    rt->anchoredPosition = pos;
}

eng::Image* FullPanel(eng::GameObject* parent, const std::string& name, eng::Color color) {
    eng::GameObject* go = eng::GameObject::Create(name, parent->transform());
    eng::RectTransform::Of(go)->Stretch();
    auto* image = go->AddComponent<eng::Image>();
    image->color = color;
    return image;
}

eng::Text* Caption(eng::GameObject* parent, const std::string& text, int fontSize,
                   eng::Color color) {
    eng::GameObject* go = eng::GameObject::Create("Text", parent->transform());
    eng::RectTransform::Of(go)->Stretch();
    auto* t = go->AddComponent<eng::Text>();
    t->text = text;
    t->fontSize = fontSize;
    t->color = color;
    t->alignment = eng::TextAnchor::MiddleCenter;
    // The text covers its whole parent, so it must not take touches; on a button they would
    // otherwise land on the caption instead of the face.
    t->raycastTarget = false;
    return t;
}

eng::Button* CanvasButton(eng::GameObject* parent, const std::string& name,
                          const std::string& label, glm::vec2 size, glm::vec2 pos, eng::Color color,
                          std::function<void()> onClick) {
    eng::Image* face = Panel(parent, name, size, pos, color);
    Caption(face->gameObject(), label, 20);
    auto* button = face->gameObject()->AddComponent<eng::Button>();
    button->onClick.AddListener(std::move(onClick));
    return button;
}

eng::GameObject* LoadingCanvas() {
    eng::GameObject* canvas = CanvasRoot("Canvas");
    FullPanel(canvas, "Background", {0.16f, 0.20f, 0.30f, 1.0f});
    // Caption fills its parent, so a fully transparent panel serves as the box that gives the
    // title its size and place.
    Caption(Panel(canvas, "Title", {400, 60}, {0, 60}, {0, 0, 0, 0})->gameObject(), "Loading...", 32);
    return canvas;
}

eng::GameObject* RetainedRoot(const std::string& name, int depth) {
    eng::GameObject* go = eng::GameObject::Create(name);
    go->AddComponent<eng::UIRoot>()->depth = depth;
    return go;
}

eng::GameObject* Overlay(const std::string& name, int depth, eng::Color dim) {
    eng::GameObject* root = RetainedRoot(name, depth);
    Sprite(root, "Blocker", {480, 1000}, {0, 0}, dim)->raycastTarget = true;
    return root;
}

eng::UISprite* Sprite(eng::GameObject* parent, const std::string& name, glm::vec2 size,
                      glm::vec2 pos, eng::Color color, int depth) {
    eng::GameObject* go = eng::GameObject::Create(name, parent->transform());
    // Retained widgets are placed through the plain transform and sized by SetDimensions, unlike
    // the canvas pieces, which use a RectTransform for both.
    go->transform()->SetLocalPosition({pos, 0.0f});
    auto* s = go->AddComponent<eng::UISprite>();
    s->SetDimensions(size.x, size.y);
    s->color = color;
    s->depth = depth;
    return s;
}

eng::UILabel* Label(eng::GameObject* parent, const std::string& name, const std::string& text,
                    glm::vec2 size, glm::vec2 pos, int fontSize, int depth) {
    eng::GameObject* go = eng::GameObject::Create(name, parent->transform());
    go->transform()->SetLocalPosition({pos, 0.0f});
    auto* l = go->AddComponent<eng::UILabel>();
    l->SetDimensions(size.x, size.y);
    l->text = text;
    l->fontSize = fontSize;
    l->alignment = eng::UILabel::Alignment::Center;
    l->color = kCaption;
    l->depth = depth;
    return l;
}

eng::UIButton* RetainedButton(eng::GameObject* parent, const std::string& name,
                              const std::string& caption, glm::vec2 size, glm::vec2 pos,
                              eng::Color color, eng::EventDelegate onClick, int depth) {
    eng::UISprite* face = Sprite(parent, name, size, pos, color, depth);
    // The label is 12 units smaller on both axes, a margin of 6 on each side: a 120 by 50 button
    // gets a 108 by 38 label. The extra depth keeps the text in front of the face.
    Label(face->gameObject(), "Label", caption, size - glm::vec2(12.0f), {0.0f, 0.0f}, 20,
          depth + 1);
    auto* button = face->gameObject()->AddComponent<eng::UIButton>();
    button->onClick.push_back(std::move(onClick));
    return button;
}

}  // namespace placeholder
