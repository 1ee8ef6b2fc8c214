/*
 * Holds one process-wide screen state and turns queued raw input events into a snapshot that
 * static query functions read. Events wait in the queue of the current InputSystem until
 * BeginFrame applies them and rebuilds the touch list; the queries then give the same answers
 * until the next BeginFrame. SetCurrent has to come before events are pushed, because pushes and
 * queries both go to whichever system is current at that moment. Nothing here locks, so callers on
 * several threads must synchronise themselves.
 */
#include "engine/input/input.h"

#include <set>

#include "engine/log/log.h"

namespace eng {

// --- Screen ---------------------------------------------------------------------

namespace {
struct ScreenState {
    int width = 540;
    int height = 960;
    float dpi = 160;
    ScreenOrientation orientation = ScreenOrientation::Portrait;
    Rect safeArea{0, 0, 540, 960};
};
// Built on first use, so it can also be called while other static objects are being initialised.
ScreenState& S() {
    static ScreenState s;
    return s;
}
bool IsLandscape(ScreenOrientation o) {
    return o == ScreenOrientation::LandscapeLeft || o == ScreenOrientation::LandscapeRight;
}
}  // namespace

bool Screen::autorotateToPortrait = true;
bool Screen::autorotateToPortraitUpsideDown = true;
bool Screen::autorotateToLandscapeLeft = true;
bool Screen::autorotateToLandscapeRight = true;
int Screen::sleepTimeout = -2;

int Screen::width() { return S().width; }
int Screen::height() { return S().height; }
float Screen::dpi() { return S().dpi; }
ScreenOrientation Screen::orientation() { return S().orientation; }
Rect Screen::safeArea() { return S().safeArea; }
void Screen::SetSafeArea(const Rect& r) { S().safeArea = r; }
void Screen::SetDpi(float dpi) { S().dpi = dpi; }

void Screen::SetSize(int w, int h) {
    // Compares the safe area with the old size, so it must run before the size is overwritten.
    // From 540x960 with a full safe area, SetSize(960, 540) makes the safe area 0, 0, 960, 540; a
    // custom safe area is kept as it was set.
    bool fullSafe = S().safeArea.x == 0 && S().safeArea.y == 0 && S().safeArea.width == S().width &&
                    S().safeArea.height == S().height;
    S().width = w;
    S().height = h;
    if (fullSafe) S().safeArea = Rect{0, 0, float(w), float(h)};
}

void Screen::Reset(int w, int h, float dpi) {
    // The values follow the field order of ScreenState, so reordering its fields means changing
    // this line too. sleepTimeout is not part of the reset.
    S() = ScreenState{w, h, dpi, ScreenOrientation::Portrait, Rect{0, 0, float(w), float(h)}};
    autorotateToPortrait = autorotateToPortraitUpsideDown = true;
    autorotateToLandscapeLeft = autorotateToLandscapeRight = true;
}

void Screen::SetOrientation(ScreenOrientation o) {
    S().orientation = o;
    // These two values name no concrete direction, so they are recorded and the size stays. Under
    // AutoRotation, TurnDevice changes it later.
    if (o == ScreenOrientation::AutoRotation || o == ScreenOrientation::Unknown) return;
    bool wantLandscape = IsLandscape(o);
    // A square screen counts as portrait. At 540x960, LandscapeLeft swaps the size to 960x540;
    // LandscapeRight after that changes the stored orientation and leaves the size alone.
    bool isLandscape = S().width > S().height;
    if (wantLandscape != isLandscape) SetSize(S().height, S().width);
}

// The stored orientation stays AutoRotation after a turn, so later turns are still followed; the
// current direction is judged from width and height alone.
bool Screen::TurnDevice(ScreenOrientation d) {
    if (S().orientation != ScreenOrientation::AutoRotation) return false;
    // Unknown and AutoRotation match none of these cases, so they are refused like a direction
    // whose flag is off.
    const bool allowed = (d == ScreenOrientation::Portrait && autorotateToPortrait) ||
                         (d == ScreenOrientation::PortraitUpsideDown && autorotateToPortraitUpsideDown) ||
                         (d == ScreenOrientation::LandscapeLeft && autorotateToLandscapeLeft) ||
                         (d == ScreenOrientation::LandscapeRight && autorotateToLandscapeRight);
    if (!allowed) return false;
    const bool wantLandscape = IsLandscape(d);
    // Turning from one landscape side to the other, or from portrait to upside down, keeps the
    // size and so reports false.
    if (wantLandscape == (S().width > S().height)) return false;
    SetSize(S().height, S().width);
    return true;
}

// --- InputSystem ------------------------------------------------------------------

void InputSystem::BeginFrame(float dt) {
    // Drop fingers that ended last frame; reset edges.
    for (auto it = fingers_.begin(); it != fingers_.end();) {
        // An ended or canceled finger stays for the whole frame that reports it and goes at the
        // start of the next one. erase returns the following iterator, which is why the increment
        // sits in the other branch.
        if (it->second.ended || it->second.canceled) it = fingers_.erase(it);
        else {
            it->second.began = false;
            // Moves the delta's starting point, so deltaPosition covers one frame's movement and
            // not the whole drag.
            it->second.lastPos = it->second.pos;
            ++it;
        }
    }
    // Edges and per-frame sums last one frame. mouseHeld and keysHeld are left alone, since they
    // describe a state that lasts until the release.
    for (int b = 0; b < 3; ++b) mouseDown[b] = mouseUp[b] = false;
    keysDown.clear();
    keysUp.clear();
    inputString.clear();
    scrollDelta = 0;

    // Apply events; a second change of one finger or button in the same frame waits.
    std::set<int> touchedFingers, touchedButtons;
    std::set<std::string> touchedKeys;
    // Stops at the first event that must wait instead of skipping it, so the order of events is
    // kept. With down 0, up 0, down 1 queued, the first frame applies down 0 and the second
    // applies up 0 and down 1.
    while (!queue_.empty()) {
        InputEvent e = queue_.front();
        using K = InputEvent::Kind;
        // Moves are not edges, so several moves of one finger in a frame collapse into the last
        // position.
        bool edge = e.kind == K::FingerDown || e.kind == K::FingerUp || e.kind == K::FingerCancel;
        if (edge && touchedFingers.count(e.id)) break;
        bool medge = e.kind == K::MouseDown || e.kind == K::MouseUp;
        if (medge && touchedButtons.count(e.id)) break;
        bool kedge = e.kind == K::KeyDown || e.kind == K::KeyUp;
        if (kedge && touchedKeys.count(e.key)) break;
        // Popped after the checks above, so an event that has to wait is still at the front next
        // frame.
        queue_.pop_front();
        switch (e.kind) {
            case K::FingerDown: {
                Finger& f = fingers_[e.id];
                // Clears flags left by an earlier press, in case a second down arrives for a
                // finger that is still listed.
                f = Finger{};
                f.pos = f.lastPos = e.pos;
                f.down = f.began = true;
                touchedFingers.insert(e.id);
                break;
            }
            case K::FingerMove: {
                auto it = fingers_.find(e.id);
                // A move without a preceding down is ignored, as when PointerMove reports a
                // pointer with no button pressed.
                if (it != fingers_.end() && !it->second.ended) it->second.pos = e.pos;
                break;
            }
            case K::FingerUp:
            case K::FingerCancel: {
                auto it = fingers_.find(e.id);
                if (it != fingers_.end()) {
                    // The position (-1, -1) marks a release without a known place, as TouchUp
                    // sends it: a finger last at (30, 40) then ends at (30, 40). A cancel keeps
                    // the last position whatever it carries.
                    it->second.pos = e.kind == K::FingerUp && e.pos != glm::vec2(-1) ? e.pos : it->second.pos;
                    if (e.kind == K::FingerUp) it->second.ended = true;
                    else it->second.canceled = true;
                }
                // Recorded even if the finger was unknown, so a down with the same id waits for
                // the next frame.
                touchedFingers.insert(e.id);
                break;
            }
            case K::MouseDown:
                // The arrays hold three buttons. Any other id skips them but still updates the
                // pointer position.
                if (e.id >= 0 && e.id < 3) {
                    mouseHeld[e.id] = true;
                    mouseDown[e.id] = true;
                    touchedButtons.insert(e.id);
                }
                mousePosition = e.pos;
                break;
            case K::MouseUp:
                if (e.id >= 0 && e.id < 3) {
                    mouseHeld[e.id] = false;
                    mouseUp[e.id] = true;
                    touchedButtons.insert(e.id);
                }
                mousePosition = e.pos;
                break;
            case K::MouseMove: mousePosition = e.pos; break;
            case K::Text:
                inputString += e.key;
                textInputSeen = true;
                break;
            case K::KeyDown:
                // Tested before keysHeld is set, so repeated downs of a held key give no new edge.
                if (!keysHeld[e.key]) keysDown[e.key] = true;
                keysHeld[e.key] = true;
                touchedKeys.insert(e.key);
                break;
            case K::KeyUp:
                // Stores false instead of erasing; MapGet looks at the value, so the key reads as
                // released.
                keysHeld[e.key] = false;
                keysUp[e.key] = true;
                touchedKeys.insert(e.key);
                break;
            case K::Scroll: scrollDelta += e.scroll; break;
        }
    }

    touches.clear();
    // The map is ordered by finger id, so touches are too. An index into the list is not a finger
    // id: with fingers 2 and 5 down, index 0 is finger 2.
    for (auto& [id, f] : fingers_) {
        Touch t;
        t.fingerId = id;
        t.position = t.rawPosition = f.pos;
        // A finger that goes down at (10, 10) and moves to (30, 10) in the same frame is reported
        // at (30, 10) with a zero delta.
        t.deltaPosition = f.began ? glm::vec2(0) : f.pos - f.lastPos;
        t.deltaTime = dt;
        // The order of the tests matters: a finger lifted at a new place is Ended, not Moved,
        // though its delta is still filled in.
        if (f.canceled) t.phase = TouchPhase::Canceled;
        else if (f.ended) t.phase = TouchPhase::Ended;
        else if (f.began) t.phase = TouchPhase::Began;
        else if (t.deltaPosition != glm::vec2(0)) t.phase = TouchPhase::Moved;
        else t.phase = TouchPhase::Stationary;
        touches.push_back(t);
    }
}

// --- Input ------------------------------------------------------------------------------

namespace {
// Not owned. Whoever sets it must hand over null or another system before destroying this one.
InputSystem* g_input = nullptr;
InputSystem& In() { return InputSystem::Current(); }
bool MapGet(const std::map<std::string, bool>& m, const std::string& k) {
    // Uses find because operator[] would add an entry for every name that is asked about.
    auto it = m.find(k);
    return it != m.end() && it->second;
}
}  // namespace

InputSystem& InputSystem::Current() {
    // One lasting instance: events pushed while no system is set stay in its queue and do not pass
    // to a system set later.
    static InputSystem none;
    return g_input ? *g_input : none;
}
void InputSystem::SetCurrent(InputSystem* input) { g_input = input; }

bool Input::multiTouchEnabled = true;

int Input::touchCount() { return static_cast<int>(In().touches.size()); }
Touch Input::GetTouch(int index) {
    auto& t = In().touches;
    if (index < 0 || index >= static_cast<int>(t.size())) {
        Log::Warning("Input::GetTouch: index " + std::to_string(index) + " out of range");
        return Touch{};
    }
    return t[index];
}
glm::vec3 Input::mousePosition() { return glm::vec3(In().mousePosition, 0); }
// The range test comes first and short-circuits, so the array is not read with a bad index.
bool Input::GetMouseButton(int b) { return b >= 0 && b < 3 && In().mouseHeld[b]; }
bool Input::GetMouseButtonDown(int b) { return b >= 0 && b < 3 && In().mouseDown[b]; }
bool Input::GetMouseButtonUp(int b) { return b >= 0 && b < 3 && In().mouseUp[b]; }
float Input::mouseScrollDelta() { return In().scrollDelta; }
bool Input::GetKey(const std::string& n) { return MapGet(In().keysHeld, n); }
bool Input::GetKeyDown(const std::string& n) { return MapGet(In().keysDown, n); }
bool Input::GetKeyUp(const std::string& n) { return MapGet(In().keysUp, n); }
bool Input::GetKey(KeyCode k) { return GetKey(KeyName(k)); }
bool Input::GetKeyDown(KeyCode k) { return GetKeyDown(KeyName(k)); }
bool Input::GetKeyUp(KeyCode k) { return GetKeyUp(KeyName(k)); }
// Mouse buttons count as keys here; touches do not.
bool Input::anyKeyDown() {
    for (auto& [k, v] : In().keysDown)
        if (v) return true;
    for (bool b : In().mouseDown)
        if (b) return true;
    return false;
}

// Opposite keys cancel out and doubled keys do not add up: right with a gives 0, right with d
// gives 1. An unknown name gives 0.
float Input::GetAxis(const std::string& name) {
    if (name == "Horizontal")
        return (GetKey("right") || GetKey("d") ? 1.0f : 0.0f) - (GetKey("left") || GetKey("a") ? 1.0f : 0.0f);
    if (name == "Vertical")
        return (GetKey("up") || GetKey("w") ? 1.0f : 0.0f) - (GetKey("down") || GetKey("s") ? 1.0f : 0.0f);
    return 0.0f;
}
bool Input::GetButton(const std::string& name) {
    if (name == "Submit") return GetKey("return") || GetKey("space");
    if (name == "Cancel") return GetKey("escape");
    if (name == "Fire1") return GetMouseButton(0);
    return false;
}
// Each key counts on its own, so pressing space while return is held reports Submit down again.
bool Input::GetButtonDown(const std::string& name) {
    if (name == "Submit") return GetKeyDown("return") || GetKeyDown("space");
    if (name == "Cancel") return GetKeyDown("escape");
    if (name == "Fire1") return GetMouseButtonDown(0);
    return false;
}
bool Input::GetButtonUp(const std::string& name) {
    if (name == "Submit") return GetKeyUp("return") || GetKeyUp("space");
    if (name == "Cancel") return GetKeyUp("escape");
    if (name == "Fire1") return GetMouseButtonUp(0);
    return false;
}
glm::vec3 Input::acceleration() { return In().acceleration; }

// These strings are the map keys the queries look up, so they must equal the names carried by key
// events. A new KeyCode needs a case here.
const char* KeyName(KeyCode k) {
    switch (k) {
        case KeyCode::Escape: return "escape";
        case KeyCode::Space: return "space";
        case KeyCode::Return: return "return";
        case KeyCode::Up: return "up";
        case KeyCode::Down: return "down";
        case KeyCode::Left: return "left";
        case KeyCode::Right: return "right";
        case KeyCode::A: return "a";
        case KeyCode::D: return "d";
        case KeyCode::S: return "s";
        case KeyCode::W: return "w";
        case KeyCode::Backspace: return "backspace";
        default: return "";
    }
}

// --- ScriptedInput ------------------------------------------------------------------------

namespace {
void Push(InputEvent::Kind kind, int id, glm::vec2 pos, const std::string& key = "") {
    InputEvent e;
    e.kind = kind;
    e.id = id;
    e.pos = pos;
    e.key = key;
    In().Push(e);
}
}  // namespace

void ScriptedInput::TouchDown(int f, glm::vec2 p) { Push(InputEvent::Kind::FingerDown, f, p); }
void ScriptedInput::TouchMove(int f, glm::vec2 p) { Push(InputEvent::Kind::FingerMove, f, p); }
void ScriptedInput::TouchUp(int f) { Push(InputEvent::Kind::FingerUp, f, glm::vec2(-1)); }
void ScriptedInput::TouchCancel(int f) { Push(InputEvent::Kind::FingerCancel, f, glm::vec2(-1)); }
void ScriptedInput::MouseDown(glm::vec2 p, int b) { Push(InputEvent::Kind::MouseDown, b, p); }
void ScriptedInput::MouseMove(glm::vec2 p) { Push(InputEvent::Kind::MouseMove, 0, p); }
void ScriptedInput::MouseUp(glm::vec2 p, int b) { Push(InputEvent::Kind::MouseUp, b, p); }
// The mouse event is queued before the touch. PointerDown and PointerUp in one go take two frames:
// the first applies both downs and stops at the mouse release, the second applies both ups.
void ScriptedInput::PointerDown(glm::vec2 p) {
    MouseDown(p);
    TouchDown(0, p);
}
void ScriptedInput::PointerMove(glm::vec2 p) {
    MouseMove(p);
    TouchMove(0, p);
}
void ScriptedInput::PointerUp(glm::vec2 p) {
    MouseUp(p);
    // Bypasses TouchUp because the release position is known here.
    Push(InputEvent::Kind::FingerUp, 0, p);
}
void ScriptedInput::KeyDown(const std::string& k) { Push(InputEvent::Kind::KeyDown, 0, glm::vec2(0), k); }
void ScriptedInput::KeyUp(const std::string& k) { Push(InputEvent::Kind::KeyUp, 0, glm::vec2(0), k); }
void ScriptedInput::Type(const std::string& t) { Push(InputEvent::Kind::Text, 0, glm::vec2(0), t); }
// Written straight into the snapshot, so it is visible at once without waiting for BeginFrame.
void ScriptedInput::SetAcceleration(glm::vec3 a) { In().acceleration = a; }

}  // namespace eng
