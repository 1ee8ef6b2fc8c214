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

#include <initializer_list>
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

// Space kept around a control by the layout, in pixels.
struct RectOffset {
    int left = 0, right = 0, top = 0, bottom = 0;
    int horizontal() const { return left + right; }
    int vertical() const { return top + bottom; }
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
    // Sizes of slider thumbs and of layout controls; 0 takes the default
    // (a thumb 20 wide and as high as its slider; a layout control as wide as
    // its area and as high as a line of its text).
    float fixedWidth = 0.0f;
    float fixedHeight = 0.0f;
    RectOffset margin;  // layout only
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
    // Drawing order between components: what is drawn at a higher depth
    // shows on top of lower ones; equal depths keep the order of drawing.
    // Each component's call starts at 0.
    static int depth;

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

// A size a layout control asks for, overriding its style's fixed size.
struct GUILayoutOption {
    enum class Kind { Width, Height } kind = Kind::Height;
    float value = 0.0f;
};

// Controls placed one under another inside areas. An area is a rect in GUI
// space; controls stack down from its top edge, each as wide as the area
// less its style's left and right margins, two neighbours apart by the
// larger of their touching vertical margins. Outside any area the screen is
// the area. Areas nest; each component's OnGUI starts with none open, and
// an area it leaves open is closed for it (with a warning).
class GUILayout {
public:
    static void BeginArea(const Rect& screenRect);
    static void EndArea();
    static bool Button(const std::string& text, std::initializer_list<GUILayoutOption> options = {});
    static bool Button(const std::string& text, const GUIStyle& style,
                       std::initializer_list<GUILayoutOption> options = {});
    static void Label(const std::string& text, std::initializer_list<GUILayoutOption> options = {});
    static void Label(const std::string& text, const GUIStyle& style,
                      std::initializer_list<GUILayoutOption> options = {});
    static GUILayoutOption Width(float width) { return {GUILayoutOption::Kind::Width, width}; }
    static GUILayoutOption Height(float height) { return {GUILayoutOption::Kind::Height, height}; }
    // Where the next control with `style` and `options` goes, and moves on past it.
    static Rect GetRect(const GUIStyle& style, std::initializer_list<GUILayoutOption> options = {});
    // The height of a control with `style` when nothing fixes it.
    static float DefaultHeight(const GUIStyle& style);
};

class GUIUtility {
public:
    // Scales GUI::matrix about a pivot given in GUI space.
    static void ScaleAroundPivot(glm::vec2 scale, glm::vec2 pivot);
    // Turns GUI::matrix about a pivot (degrees, clockwise on screen).
    static void RotateAroundPivot(float angle, glm::vec2 pivot);
};

}  // namespace eng
