/*
 * Runs the immediate-mode interface. RunGuiPass reads the pointer and calls OnGUI on the
 * components that have that hook; the GUI and GUILayout calls made there record textures and texts
 * and answer presses at once. The recording is then sorted by depth and becomes the list that
 * DrawGuiPass draws until another pass replaces it. Controls have no objects of their own: a press
 * is remembered by component and running number, so a component must call its controls in the same
 * order from press to release.
 */
#include "engine/ui/gui.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/world.h"
#include "engine/core/game_object.h"
#include "engine/log/log.h"
#include "engine/ui/internal/draw_util.h"
#include "engine/ui/internal/gui_pass.h"
#include "engine/ui/internal/texture_uploads.h"

namespace eng {

using namespace ui_internal;

// These statics are working state for OnGUI code. RunGuiPass sets them back before each component,
// so a matrix or colour left behind by one does not reach the next.
glm::mat4 GUI::matrix{1.0f};
Color GUI::color = Color::white;
bool GUI::enabled = true;
int GUI::depth = 0;
std::shared_ptr<GUISkin> GUI::skin;

namespace {

constexpr int kDefaultFontSize = 14;
constexpr float kDefaultThumbWidth = 20.0f;

// One recorded draw. It carries its own matrix, depth and tinted colour, so changing the GUI
// statics later in OnGUI does not affect what was already recorded. Texture commands use texture,
// source and tint; Text commands use text and style.
struct Command {
    enum class Kind { Texture, Text } kind = Kind::Texture;
    glm::mat4 m{1.0f};
    int depth = 0;
    Rect local{};
    TexturePtr texture;
    std::optional<RectI> source;
    Rgba tint{};
    std::string text;
    TextBlock style;
};

// An open layout area: its rect, where the next control goes, and the
// bottom margin of the last one.
struct LayoutArea {
    Rect rect;
    // Distance from the top of rect to the bottom edge of the last control.
    float cursor = 0.0f;
    int lastMargin = 0;
    // True until the first control is placed; that one gets no top margin.
    bool empty = true;
};

// State shared by all controls. The hot component and index name the control being pressed and
// last from pass to pass, while the press flags, the pointer and downTaken are set anew at the
// start of each pass.
struct GuiState {
    bool inPass = false;
    LayoutArea screen;              // where controls outside any area go
    std::vector<LayoutArea> areas;  // innermost last
    glm::vec2 pointer{0.0f};  // y down
    bool down = false, up = false, held = false;
    bool downTaken = false;  // a control took this frame's press
    Ptr<Component> hotComponent;
    int hotIndex = -1;
    float grab = 0.0f;  // slider: pointer offset inside the thumb
    Component* component = nullptr;
    int controlIndex = 0;
    bool touched = true;  // GUI state may have changed since the last reset
    // The skin handed to OnGUI code, which may edit it; it is restored from PristineSkin.
    std::shared_ptr<GUISkin> working;
    // A pass fills recording while shown keeps the finished result; swapping them at the end lets
    // both vectors reuse their storage.
    std::vector<Command> recording, shown;
    // The layouts of the shown texts by their place among them: a GUI that
    // draws the same labels each frame lays each out once.
    std::vector<TextLayoutCache> textLayouts;
};

GuiState& G() {
    static GuiState g;
    return g;
}

// Built on the first call and constant from then on. Working skins and those from CreateDefault
// are copies, so edits to their styles do not reach the defaults.
const GUISkin& PristineSkin() {
    static const GUISkin skin = [] {
        GUISkin s;
        const Color light{0.9f, 0.9f, 0.9f, 1.0f};
        s.box.name = "box";
        s.box.normal = {Texture2D::Solid({40, 40, 40, 200}), light};
        s.box.alignment = TextAnchor::UpperCenter;
        s.button.name = "button";
        s.button.normal = {Texture2D::Solid({80, 80, 80, 220}), light};
        s.button.hover = {Texture2D::Solid({105, 105, 105, 230}), Color::white};
        s.button.active = {Texture2D::Solid({55, 55, 55, 240}), Color::white};
        s.button.alignment = TextAnchor::MiddleCenter;
        s.button.margin = {4, 4, 4, 4};
        s.label.name = "label";
        s.label.normal.textColor = light;
        s.label.wordWrap = true;
        s.label.margin = {4, 4, 4, 4};
        s.horizontalSlider.name = "horizontalslider";
        s.horizontalSlider.normal = {Texture2D::Solid({50, 50, 50, 200}), light};
        s.horizontalSliderThumb.name = "horizontalsliderthumb";
        s.horizontalSliderThumb.normal = {Texture2D::Solid({200, 200, 200, 255}), light};
        s.horizontalSliderThumb.active = {Texture2D::Solid({240, 240, 240, 255}), light};
        s.horizontalSliderThumb.fixedWidth = kDefaultThumbWidth;
        return s;
    }();
    return skin;
}

// Guards the controls and layout calls. Inside a pass it also notes that GUI state may have
// changed, which makes RunGuiPass restore the skin before the next component.
bool InPass(const char* what) {
    GuiState& g = G();
    if (g.inPass) {
        g.touched = true;
        return true;
    }
    // One flag serves all callers, so only the first misplaced call is logged, whichever function
    // it names.
    static bool warned = false;
    if (!warned) {
        warned = true;
        Log::Warning(std::string("GUI::") + what + " called outside OnGUI; ignored");
    }
    return false;
}

const GUISkin& Skin() { return GUI::skin ? *GUI::skin : PristineSkin(); }

// Takes the pointer back through GUI::matrix, so that hit tests use the same coordinates as the
// rectangles passed to controls: under a scale of 2, a pointer at 100 is tested at 50.
glm::vec2 LocalPointer() {
    const glm::vec4 p = glm::inverse(GUI::matrix) * glm::vec4(G().pointer, 0.0f, 1.0f);
    return {p.x, p.y};
}

bool IsHot(int id) {
    GuiState& g = G();
    // The number alone would not do, since each component counts its controls from 0.
    return g.hotIndex == id && g.hotComponent && g.hotComponent.get() == g.component;
}

void SetHot(int id) {
    GuiState& g = G();
    g.hotComponent = g.component;
    g.hotIndex = id;
}

void ClearHot() {
    GuiState& g = G();
    g.hotComponent.reset();
    g.hotIndex = -1;
}

// The length of the matrix's y column is the vertical scale, and rotation does not change it. A
// collapsed matrix counts as 1.
float TextScale() {
    const float s = glm::length(glm::vec3(GUI::matrix[1]));
    return s > 0.0f ? s : 1.0f;
}

void RecordTexture(const Rect& r, const TexturePtr& tex, std::optional<RectI> source, Color tint) {
    // Written as negated comparisons so that NaN sizes are dropped along with zero and negative
    // ones.
    if (!tex || !(r.width > 0) || !(r.height > 0)) return;
    Command c;
    c.kind = Command::Kind::Texture;
    c.m = GUI::matrix;
    c.depth = GUI::depth;
    c.local = r;
    c.texture = tex;
    c.source = source;
    c.tint = ToRgba(tint * GUI::color);
    G().recording.push_back(std::move(c));
}

void RecordText(const Rect& r, const std::string& text, const GUIStyle& style, const GUIStyleState& state) {
    if (text.empty()) return;
    Command c;
    c.kind = Command::Kind::Text;
    c.m = GUI::matrix;
    c.depth = GUI::depth;
    c.local = r;
    c.text = text;
    const int size = style.fontSize > 0 ? style.fontSize : kDefaultFontSize;
    // DrawGuiPass lays text out in screen bounds, not through the matrix, so the scale goes into
    // the font size here: 14 under a scale of 2 is recorded as 28.
    c.style.size = std::max(1, static_cast<int>(std::lround(size * TextScale())));
    c.style.color = ToRgba(state.textColor * GUI::color);
    c.style.bold = style.fontStyle == FontStyle::Bold || style.fontStyle == FontStyle::BoldAndItalic;
    c.style.hAlign = HAlignOf(style.alignment);
    c.style.vAlign = VAlignOf(style.alignment);
    c.style.wrap = style.wordWrap;
    G().recording.push_back(std::move(c));
}

// An image inside a rect, keeping its aspect (content of buttons and labels).
void RecordImageFit(const Rect& r, const TexturePtr& tex) {
    if (!tex) return;
    const float aspect = static_cast<float>(tex->width()) / tex->height();
    Rect d = r;
    // The lower limit on the height avoids dividing by zero. A 2:1 image in a 100x100 rectangle
    // becomes 100x50, moved down by 25.
    if (r.width / std::max(r.height, 1e-6f) > aspect) {
        d.width = r.height * aspect;
        d.x = r.x + (r.width - d.width) / 2;
    } else {
        d.height = r.width / aspect;
        d.y = r.y + (r.height - d.height) / 2;
    }
    RecordTexture(d, tex, std::nullopt, Color::white);
}

// Active comes before hover, and a state is chosen only if it has a background; a style with
// neither background keeps its normal look.
const GUIStyleState& StateOf(const GUIStyle& s, bool hover, bool active) {
    if (active && s.active.background) return s.active;
    if (hover && s.hover.background) return s.hover;
    return s.normal;
}

void DrawControl(const Rect& r, const GUIContent& content, const GUIStyle& style, bool hover, bool active) {
    const GUIStyleState& st = StateOf(style, hover, active);
    if (st.background) RecordTexture(r, st.background, std::nullopt, Color::white);
    if (content.image) RecordImageFit(r, content.image);
    // Text colour follows the state even when the state has no background.
    const GUIStyleState& textState = active ? style.active : hover ? style.hover : style.normal;
    // A pressed or hovered style without a background keeps the normal text colour.
    const bool useState = (active && style.active.background) || (hover && style.hover.background);
    RecordText(r, content.text, style, useState ? textState : style.normal);
}

// A click takes a press and a release on the same control. The press makes it hot and returns
// false; true comes once, in the pass of the release, if the pointer is still inside.
bool ButtonImpl(const Rect& r, const GUIContent& content, const GUIStyle& style) {
    if (!InPass("Button")) return false;
    GuiState& g = G();
    // The number is used up even when the GUI is disabled, so switching GUI::enabled does not
    // shift the numbers of later controls.
    const int id = g.controlIndex++;
    const bool inside = r.Contains(LocalPointer());
    const bool hot = IsHot(id);
    // Drawing comes before the press is handled, so the pressed look first appears in the
    // following pass.
    DrawControl(r, content, style, inside && !hot, hot && g.held);
    if (!GUI::enabled) return false;
    // The first control called under the pointer takes the press; an overlapping one called later
    // does not get it.
    if (g.down && !g.downTaken && inside) {
        g.downTaken = true;
        SetHot(id);
        return false;
    }
    // Releasing outside ends the press without a click.
    if (g.up && hot) {
        ClearHot();
        return inside;
    }
    return false;
}

LayoutArea ScreenArea() {
    return {Rect{0, 0, static_cast<float>(Screen::width()), static_cast<float>(Screen::height())}, 0.0f, 0, true};
}

// Runs after each OnGUI, so an area left open does not catch the controls of the next component.
void CloseOpenAreas() {
    GuiState& g = G();
    if (g.areas.empty()) return;
    Log::Warning("GUILayout.BeginArea without EndArea; the area is closed at the end of OnGUI");
    g.areas.clear();
}

}  // namespace

void GUILayout::BeginArea(const Rect& r) {
    if (!InPass("BeginArea")) return;
    G().areas.push_back({r, 0.0f, 0, true});
}

void GUILayout::EndArea() {
    if (!InPass("EndArea")) return;
    GuiState& g = G();
    if (g.areas.empty()) {
        Log::Warning("GUILayout.EndArea without BeginArea; ignored");
        return;
    }
    g.areas.pop_back();
}

float GUILayout::DefaultHeight(const GUIStyle& style) {
    const int size = style.fontSize > 0 ? style.fontSize : kDefaultFontSize;
    // Room for one line plus padding: size 14 gives 18.2, rounded up to 19, plus 8, so 27.
    return std::ceil(size * 1.3f) + 8.0f;
}

// Places the next control below the last one in the innermost open area, or on the screen area
// when none is open, and moves that area's cursor on. Calling it therefore uses up space even if
// nothing is drawn there.
Rect GUILayout::GetRect(const GUIStyle& style, std::initializer_list<GUILayoutOption> options) {
    if (!InPass("GetRect")) return {};
    GuiState& g = G();
    LayoutArea& area = g.areas.empty() ? g.screen : g.areas.back();
    float width = style.fixedWidth > 0 ? style.fixedWidth : area.rect.width - style.margin.horizontal();
    float height = style.fixedHeight > 0 ? style.fixedHeight : DefaultHeight(style);
    // Options override the style's fixed sizes, and the last of several options of one kind
    // counts.
    for (const GUILayoutOption& o : options) {
        if (o.kind == GUILayoutOption::Kind::Width) width = o.value;
        else height = o.value;
    }
    // Margins between neighbours overlap instead of adding up: after a control 27 high, with
    // margins of 4 on both, the next one starts at 31, not 35.
    if (!area.empty) area.cursor += static_cast<float>(std::max(area.lastMargin, style.margin.top));
    const Rect r{area.rect.x + style.margin.left, area.rect.y + area.cursor, std::max(width, 0.0f),
                 std::max(height, 0.0f)};
    area.cursor += r.height;
    area.lastMargin = style.margin.bottom;
    area.empty = false;
    return r;
}

bool GUILayout::Button(const std::string& text, std::initializer_list<GUILayoutOption> options) {
    return Button(text, Skin().button, options);
}
bool GUILayout::Button(const std::string& text, const GUIStyle& style, std::initializer_list<GUILayoutOption> options) {
    // Outside OnGUI, GetRect gives an empty rectangle and ButtonImpl then returns false.
    return ButtonImpl(GetRect(style, options), GUIContent(text), style);
}
void GUILayout::Label(const std::string& text, std::initializer_list<GUILayoutOption> options) {
    Label(text, Skin().label, options);
}
void GUILayout::Label(const std::string& text, const GUIStyle& style, std::initializer_list<GUILayoutOption> options) {
    if (!InPass("Label")) return;
    DrawControl(GetRect(style, options), GUIContent(text), style, false, false);
}

std::shared_ptr<GUISkin> GUISkin::CreateDefault() { return std::make_shared<GUISkin>(PristineSkin()); }

void GUI::DrawTexture(const Rect& r, const TexturePtr& image, ScaleMode mode, bool /*alphaBlend*/, float imageAspect) {
    if (!InPass("DrawTexture") || !image) return;
    const float texAspect = imageAspect > 0 ? imageAspect : static_cast<float>(image->width()) / image->height();
    // A rectangle without height takes the texture's own aspect, which avoids a division by zero.
    const float rectAspect = r.height > 0 ? r.width / r.height : texAspect;
    switch (mode) {
        case ScaleMode::StretchToFill: RecordTexture(r, image, std::nullopt, Color::white); break;
        case ScaleMode::ScaleToFit: {
            Rect d = r;
            if (rectAspect > texAspect) {
                d.width = r.height * texAspect;
                d.x += (r.width - d.width) / 2;
            } else {
                d.height = r.width / texAspect;
                d.y += (r.height - d.height) / 2;
            }
            RecordTexture(d, image, std::nullopt, Color::white);
            break;
        }
        case ScaleMode::ScaleAndCrop: {
            // Keeps the whole rectangle and trims the texture around its middle: a 100x100 image
            // in a 200x100 rectangle uses 50 rows, starting at row 25.
            RectI src{0, 0, image->width(), image->height()};
            if (rectAspect > texAspect) {
                src.h = std::max(1, static_cast<int>(std::lround(image->width() / rectAspect)));
                src.y = (image->height() - src.h) / 2;
            } else {
                src.w = std::max(1, static_cast<int>(std::lround(image->height() * rectAspect)));
                src.x = (image->width() - src.w) / 2;
            }
            RecordTexture(r, image, src, Color::white);
            break;
        }
    }
}

void GUI::Label(const Rect& r, const std::string& text) { Label(r, GUIContent(text), Skin().label); }
void GUI::Label(const Rect& r, const std::string& text, const GUIStyle& style) { Label(r, GUIContent(text), style); }
void GUI::Label(const Rect& r, const GUIContent& content, const GUIStyle& style) {
    if (!InPass("Label")) return;
    DrawControl(r, content, style, false, false);
}

void GUI::Box(const Rect& r, const std::string& text) { Box(r, text, Skin().box); }
void GUI::Box(const Rect& r, const std::string& text, const GUIStyle& style) {
    if (!InPass("Box")) return;
    DrawControl(r, GUIContent(text), style, false, false);
}

bool GUI::Button(const Rect& r, const std::string& text) { return ButtonImpl(r, GUIContent(text), Skin().button); }
bool GUI::Button(const Rect& r, const std::string& text, const GUIStyle& style) {
    return ButtonImpl(r, GUIContent(text), style);
}
bool GUI::Button(const Rect& r, const TexturePtr& image) { return ButtonImpl(r, GUIContent(image), Skin().button); }
bool GUI::Button(const Rect& r, const TexturePtr& image, const GUIStyle& style) {
    return ButtonImpl(r, GUIContent(image), style);
}
bool GUI::Button(const Rect& r, const GUIContent& content, const GUIStyle& style) { return ButtonImpl(r, content, style); }

float GUI::HorizontalSlider(const Rect& r, float value, float left, float right) {
    return HorizontalSlider(r, value, left, right, Skin().horizontalSlider, Skin().horizontalSliderThumb);
}

// Returns the value unchanged, even when it lies outside the range, unless this slider is being
// dragged or released in this pass. Left may be greater than right: the range is then negative and
// the value falls as the thumb moves right.
float GUI::HorizontalSlider(const Rect& r, float value, float left, float right, const GUIStyle& slider,
                            const GUIStyle& thumb) {
    if (!InPass("HorizontalSlider")) return value;
    GuiState& g = G();
    const int id = g.controlIndex++;
    if (slider.normal.background) RecordTexture(r, slider.normal.background, std::nullopt, Color::white);
    // The thumb is never wider than the track.
    const float thumbW = std::min(thumb.fixedWidth > 0 ? thumb.fixedWidth : kDefaultThumbWidth, std::max(r.width, 0.0f));
    const float thumbH = thumb.fixedHeight > 0 ? thumb.fixedHeight : r.height;
    const float range = right - left;
    const float usable = r.width - thumbW;
    auto thumbAt = [&](float v) {
        // Equal ends would divide by zero, so the thumb then rests at the left.
        const float t = range != 0.0f ? std::clamp((v - left) / range, 0.0f, 1.0f) : 0.0f;
        return Rect{r.x + t * std::max(usable, 0.0f), r.y + (r.height - thumbH) / 2, thumbW, thumbH};
    };
    float result = value;
    Rect tr = thumbAt(value);
    const glm::vec2 p = LocalPointer();
    if (GUI::enabled) {
        if (g.down && !g.downTaken && (r.Contains(p) || tr.Contains(p))) {
            g.downTaken = true;
            SetHot(id);
            // A press on the thumb keeps the pointer's offset within it, so the thumb does not
            // jump; a press elsewhere on the track centres the thumb on the pointer.
            g.grab = tr.Contains(p) ? p.x - tr.x : thumbW / 2;
        }
        if (IsHot(id) && (g.held || g.up)) {
            // With the track at 0, a width of 120 and a thumb of 20, 100 units are usable; a
            // pointer at 60 with a grab of 10 gives 0.5.
            const float t = usable > 0 ? std::clamp((p.x - g.grab - r.x) / usable, 0.0f, 1.0f) : 0.0f;
            result = left + t * range;
            tr = thumbAt(result);
        }
        // Cleared only after the value is worked out, so the pass of the release still reports the
        // final position.
        if (g.up && IsHot(id)) ClearHot();
    }
    const GUIStyleState& st = IsHot(id) && thumb.active.background ? thumb.active : thumb.normal;
    if (st.background) RecordTexture(tr, st.background, std::nullopt, Color::white);
    return result;
}

// Moves the pivot to the origin, scales and moves back. The new step is multiplied on the left, so
// it acts after what GUI::matrix already does, and the pivot is given in the coordinates that
// matrix leads to.
void GUIUtility::ScaleAroundPivot(glm::vec2 scale, glm::vec2 pivot) {
    const glm::mat4 m = glm::translate(glm::mat4(1.0f), glm::vec3(pivot, 0.0f)) *
                        glm::scale(glm::mat4(1.0f), glm::vec3(scale, 1.0f)) *
                        glm::translate(glm::mat4(1.0f), glm::vec3(-pivot, 0.0f));
    GUI::matrix = m * GUI::matrix;
}

// The angle is in degrees; as y points down here, positive angles turn clockwise on the screen.
void GUIUtility::RotateAroundPivot(float angle, glm::vec2 pivot) {
    const glm::mat4 m = glm::translate(glm::mat4(1.0f), glm::vec3(pivot, 0.0f)) *
                        glm::rotate(glm::mat4(1.0f), glm::radians(angle), glm::vec3(0, 0, 1)) *
                        glm::translate(glm::mat4(1.0f), glm::vec3(-pivot, 0.0f));
    GUI::matrix = m * GUI::matrix;
}

namespace ui_internal {

void RunGuiPass() {
    GuiState& g = G();
    // After the last swap this holds the commands of an older pass.
    g.recording.clear();
    glm::vec2 pos{0.0f};
    // While there are touches the first one stands in for the mouse; the others are not read.
    if (Input::touchCount() > 0) {
        const Touch t = Input::GetTouch(0);
        pos = t.position;
        g.down = t.phase == TouchPhase::Began;
        g.up = t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
        g.held = !g.up;
    } else {
        pos = glm::vec2(Input::mousePosition());
        g.down = Input::GetMouseButtonDown(0);
        g.up = Input::GetMouseButtonUp(0);
        g.held = Input::GetMouseButton(0);
    }
    // Input measures y from the bottom, the GUI from the top: on a screen 600 high, 100 becomes
    // 500.
    g.pointer = {pos.x, static_cast<float>(Screen::height()) - pos.y};
    g.downTaken = false;
    if (!g.working) g.working = std::make_shared<GUISkin>(PristineSkin());
    // Forces a fresh skin for the first component, as code may have edited it since the last pass.
    g.touched = true;
    g.inPass = true;

    World* world = World::Current();
    // Without a world nothing is recorded, and the swap below leaves an empty interface.
    if (world)
        world->ForEachWithHook(Hook::GUI, [&g](Component* c) {
            // The skin is copied only if a control or layout call was made since the last copy, so
            // components that draw nothing cost no copy. Assigning into the object keeps the same
            // skin instance in use.
            if (g.touched) {
                *g.working = PristineSkin();
                g.touched = false;
            }
            GUI::matrix = glm::mat4(1.0f);
            GUI::color = Color::white;
            GUI::enabled = true;
            GUI::depth = 0;
            GUI::skin = g.working;
            g.component = c;
            // Numbering starts again for each component, so one component's controls do not shift
            // another's.
            g.controlIndex = 0;
            g.screen = ScreenArea();
            c->OnGUI();
            CloseOpenAreas();
        });
    g.inPass = false;
    g.component = nullptr;
    GUI::matrix = glm::mat4(1.0f);
    GUI::color = Color::white;
    // A press that no control released (its control vanished) ends here.
    if (g.up) ClearHot();
    GUI::depth = 0;
    // Lower depths are drawn first and end up underneath; the stable sort keeps the order of the
    // calls within one depth.
    std::stable_sort(g.recording.begin(), g.recording.end(),
                     [](const Command& a, const Command& b) { return a.depth < b.depth; });
    g.shown.swap(g.recording);
}

void DrawGuiPass(Canvas2D& canvas) {
    ReleaseTextures(canvas);
    GuiState& g = G();
    std::size_t texts = 0;
    // The list is read and not used up, so drawing again without a new pass shows the same
    // interface.
    for (const Command& c : g.shown) {
        switch (c.kind) {
            case Command::Kind::Texture: DrawLocalTexture(canvas, c.m, c.local, *c.texture, c.source, c.tint); break;
            case Command::Kind::Text:
                // The nth text uses the nth cache. Caches are added when there are more texts than
                // before and kept when there are fewer.
                if (texts == g.textLayouts.size()) g.textLayouts.emplace_back();
                DrawTextBlock(canvas, ScreenBounds(c.m, c.local), c.text, c.style, g.textLayouts[texts++]);
                break;
        }
    }
}

// Forgets the recorded and shown commands, the pressed control and any open areas, so DrawGuiPass
// draws no controls until another pass has run. The working skin stays, since RunGuiPass restores
// it before use.
void ResetGuiPass() {
    GuiState& g = G();
    g.recording.clear();
    g.shown.clear();
    g.textLayouts.clear();
    ClearHot();
    g.component = nullptr;
    g.inPass = false;
    g.areas.clear();
    GUI::skin.reset();
}

}  // namespace ui_internal
}  // namespace eng
