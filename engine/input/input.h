// Touches, mouse, keys and axes, read as a snapshot taken once per frame.
//
// Positions are screen pixels with y upward from the bottom edge (the
// drawing pass converts to y downward). Raw events come from the window
// runner or from ScriptedInput in tests; a press and release of one finger in
// the same frame are split over two frames so no tap is lost.
#pragma once

#include <deque>
#include <map>
#include <string>
#include <vector>

#include <glm/glm.hpp>

namespace eng {

enum class TouchPhase { Began = 0, Moved = 1, Stationary = 2, Ended = 3, Canceled = 4 };

struct Touch {
    int fingerId = 0;
    glm::vec2 position{0};
    glm::vec2 deltaPosition{0};
    glm::vec2 rawPosition{0};
    TouchPhase phase = TouchPhase::Began;
    float deltaTime = 0;
    int tapCount = 1;
};

// Key names follow the common lower-case names ("escape", "space", "up",
// "down", "left", "right", "return", "a".."z", "0".."9"). Escape is the back key.
enum class KeyCode { None, Escape, Space, Return, Up, Down, Left, Right, A, D, S, W, Backspace, Other };

struct Rect {
    float x = 0, y = 0, width = 0, height = 0;
    bool Contains(glm::vec2 p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
    float xMax() const { return x + width; }
    float yMax() const { return y + height; }
    glm::vec2 center() const { return {x + width / 2, y + height / 2}; }
};

enum class ScreenOrientation { Unknown = 0, Portrait = 1, PortraitUpsideDown = 2, LandscapeLeft = 3, LandscapeRight = 4, AutoRotation = 5 };

class Screen {
public:
    static int width();
    static int height();
    static float dpi();
    static ScreenOrientation orientation();
    // Landscape orientations make the long side horizontal; the window runner follows.
    static void SetOrientation(ScreenOrientation o);
    // The device was turned (the window's turn key stands for it): under
    // AutoRotation the screen follows when that orientation is allowed;
    // otherwise nothing changes. Returns whether the screen turned.
    static bool TurnDevice(ScreenOrientation deviceOrientation);
    static Rect safeArea();
    static void SetSafeArea(const Rect& r);
    // Set by the runner (window size or headless size).
    static void SetSize(int w, int h);
    // A new run: this size and density, the whole screen safe, portrait.
    static void Reset(int w, int h, float dpi);
    static void SetDpi(float dpi);
    static bool autorotateToPortrait;
    static bool autorotateToPortraitUpsideDown;
    static bool autorotateToLandscapeLeft;
    static bool autorotateToLandscapeRight;
    static int sleepTimeout;
};

// One raw input event, as the platform delivers it.
struct InputEvent {
    enum class Kind { FingerDown, FingerMove, FingerUp, FingerCancel, MouseDown, MouseUp, MouseMove, KeyDown, KeyUp, Scroll, Text };
    Kind kind = Kind::FingerDown;
    int id = 0;          // finger id or mouse button
    glm::vec2 pos{0};    // y upward
    std::string key;     // key name; for Text, the typed UTF-8 text
    float scroll = 0;
};

class InputSystem {
public:
    // The input Input and ScriptedInput read: the running engine's, handed
    // over by it (null: an empty one).
    static InputSystem& Current();
    static void SetCurrent(InputSystem* input);

    void Push(const InputEvent& e) { queue_.push_back(e); }
    // Applies queued events to this frame's snapshot.
    void BeginFrame(float dt);

    std::vector<Touch> touches;
    glm::vec2 mousePosition{0};
    bool mouseHeld[3]{};
    bool mouseDown[3]{};
    bool mouseUp[3]{};
    float scrollDelta = 0;
    std::map<std::string, bool> keysHeld;
    std::map<std::string, bool> keysDown;
    // UTF-8 text typed this frame (the window's text input), and whether the
    // window ever delivered typed text (then keys no longer stand for letters).
    std::string inputString;
    bool textInputSeen = false;
    std::map<std::string, bool> keysUp;
    glm::vec3 acceleration{0, 0, -1};

private:
    struct Finger {
        glm::vec2 pos{0};
        glm::vec2 lastPos{0};
        bool down = false;
        bool began = false;
        bool ended = false;
        bool canceled = false;
    };
    std::map<int, Finger> fingers_;
    std::deque<InputEvent> queue_;
};

class Input {
public:
    static int touchCount();
    // A default touch (and a warning) when out of range.
    static Touch GetTouch(int index);
    static bool touchSupported() { return true; }
    static bool multiTouchEnabled;

    static glm::vec3 mousePosition();
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    static float mouseScrollDelta();

    static bool GetKey(const std::string& name);
    static bool GetKeyDown(const std::string& name);
    static bool GetKeyUp(const std::string& name);
    static bool GetKey(KeyCode k);
    static bool GetKeyDown(KeyCode k);
    static bool GetKeyUp(KeyCode k);
    static bool anyKeyDown();

    // "Horizontal" / "Vertical" from the arrow and WASD keys (-1..1);
    // "Submit" (return, space) and "Cancel" (escape) as buttons.
    static float GetAxis(const std::string& name);
    static float GetAxisRaw(const std::string& name) { return GetAxis(name); }
    static bool GetButton(const std::string& name);
    static bool GetButtonDown(const std::string& name);
    static bool GetButtonUp(const std::string& name);

    static glm::vec3 acceleration();
};

const char* KeyName(KeyCode k);

// Scripted input for tests: events take effect at the next frame's input step.
class ScriptedInput {
public:
    static void TouchDown(int finger, glm::vec2 pos);
    static void TouchMove(int finger, glm::vec2 pos);
    static void TouchUp(int finger);
    static void TouchCancel(int finger);
    static void MouseDown(glm::vec2 pos, int button = 0);
    static void MouseMove(glm::vec2 pos);
    static void MouseUp(glm::vec2 pos, int button = 0);
    // Finger 0 and mouse button 0 together, as the window delivers a click.
    static void PointerDown(glm::vec2 pos);
    static void PointerMove(glm::vec2 pos);
    static void PointerUp(glm::vec2 pos);
    static void KeyDown(const std::string& key);
    static void KeyUp(const std::string& key);
    // Text typed as the window's text input delivers it (UTF-8).
    static void Type(const std::string& text);
    static void SetAcceleration(glm::vec3 a);
};

}  // namespace eng
