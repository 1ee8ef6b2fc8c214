// The immediate-mode GUI. Every frame (headless too, since its buttons are
// logic) the engine calls Component::OnGUI of every active, enabled,
// started component; inside that call the functions below draw and answer
// input at once. Rects are screen pixels, x right and y down from the top
// edge, mapped through GUI::matrix (which also maps the pointer for the hit
// tests). Each component's call starts with the identity matrix, white
// colour and the default skin.
//
// The pointer is the first touch, else the mouse. A Button reports a click
// only in the frame of a release that ends a press that began inside it,
// with the release inside it too. Drawing is recorded and shown by the
// screen-space GUI pass after the widgets.
#pragma once

#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "engine/input/input.h"
#include "engine/render/color.h"
#include "engine/ui/text_style.h"
#include "engine/ui/texture2d.h"

namespace eng {

enum class ScaleMode { StretchToFill, ScaleAndCrop, ScaleToFit };

struct GUIStyleState {
    TexturePtr background;  // none: nothing drawn behind the content
    Color textColor = Color::black;
};

// A fresh style draws no background and black text at the default size.
struct GUIStyle {
    std::string name;
    GUIStyleState normal;
    GUIStyleState hover;
    GUIStyleState active;  // while pressed
    int fontSize = 0;      // 0: the default size (14 pixels)
    FontStyle fontStyle = FontStyle::Normal;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool wordWrap = false;
    float fixedWidth = 0.0f;   // slider thumbs: 0 takes the default width
    float fixedHeight = 0.0f;  // slider thumbs: 0 takes the slider's height
};

struct GUISkin {
    GUIStyle box;
    GUIStyle button;
    GUIStyle label;
    GUIStyle horizontalSlider;
    GUIStyle horizontalSliderThumb;
    // A copy of the default skin to change and assign to GUI::skin.
    static std::shared_ptr<GUISkin> CreateDefault();
};

struct GUIContent {
    std::string text;
    TexturePtr image;
    GUIContent() = default;
    explicit GUIContent(std::string t) : text(std::move(t)) {}
    explicit GUIContent(TexturePtr i) : image(std::move(i)) {}
};

class GUI {
public:
    static glm::mat4 matrix;                // GUI space -> screen pixels
    static Color color;                     // tints everything drawn
    static bool enabled;                    // false: controls draw but do not react
    static std::shared_ptr<GUISkin> skin;   // the skin of this call (never null inside OnGUI)

    // Tinted by GUI::color; textures always blend by their alpha (alphaBlend is
    // accepted for the callers that pass it).
    static void DrawTexture(const Rect& position, const TexturePtr& image, ScaleMode mode = ScaleMode::StretchToFill,
                            bool alphaBlend = true, float imageAspect = 0.0f);
    static void Label(const Rect& position, const std::string& text);
    static void Label(const Rect& position, const std::string& text, const GUIStyle& style);
    static void Label(const Rect& position, const GUIContent& content, const GUIStyle& style);
    static void Box(const Rect& position, const std::string& text);
    static void Box(const Rect& position, const std::string& text, const GUIStyle& style);
    static bool Button(const Rect& position, const std::string& text);
    static bool Button(const Rect& position, const std::string& text, const GUIStyle& style);
    static bool Button(const Rect& position, const TexturePtr& image);
    static bool Button(const Rect& position, const TexturePtr& image, const GUIStyle& style);
    static bool Button(const Rect& position, const GUIContent& content, const GUIStyle& style);
    // Dragging the thumb (or pressing the track) moves the value from left to
    // right (right may be below left); the value is returned as given while
    // the slider is not being used.
    static float HorizontalSlider(const Rect& position, float value, float leftValue, float rightValue);
    static float HorizontalSlider(const Rect& position, float value, float leftValue, float rightValue,
                                  const GUIStyle& slider, const GUIStyle& thumb);
};

class GUIUtility {
public:
    // Scales GUI::matrix about a pivot given in GUI space.
    static void ScaleAroundPivot(glm::vec2 scale, glm::vec2 pivot);
    // Turns GUI::matrix about a pivot (degrees, clockwise on screen).
    static void RotateAroundPivot(float angle, glm::vec2 pivot);
};

}  // namespace eng
