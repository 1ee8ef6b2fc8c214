// The windowed front end: one SDL window showing the frame canvas, the mouse
// as finger 0 and mouse button 0, touches as further fingers, keys by their
// lower-case names, frames paced to the game's target frame rate (60 per
// second unless it sets one). The frame keeps the size the game set; the
// window shows it letterboxed at whatever size it has.
//
// All drawing is done in software, so the frame is copied straight onto the
// window's own surface: no renderer, no GPU context, no texture.
#include <SDL.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdint>
#include <map>
#include <set>
#include <string>

#include "engine/app/ads_overlay.h"
#include "engine/app/engine.h"
#include "engine/app/letterbox.h"
#include "engine/app/runner.h"
#include "engine/app/window_hooks.h"
#include "engine/input/input.h"
#include "engine/log/log.h"
#include "engine/render/canvas2d.h"
#include "engine/render/render_system.h"
#include "engine/services/simulated_ads.h"
#include "engine/services/url_opener.h"
#include "engine/time/time.h"

namespace eng {

// The object is created on the first call, so a static initialiser in another file can set its
// hook whatever order the files' statics run in.
WindowHooks& GetWindowHooks() {
    static WindowHooks hooks;
    return hooks;
}

namespace {

constexpr int kDefaultFrameRate = 60;
// Taken while the program's statics initialise, for the start-up line.
const auto g_programStart = std::chrono::steady_clock::now();
// Touch fingers are numbered after the mouse's finger 0.
constexpr int kFirstTouchFinger = 1;
// Pointer keys for the ad's input gate: mouse buttons below, touches above.
constexpr int kTouchKeyBase = 1000;

// Must match what LowerKeyName returns, so it is written in lower case.
constexpr const char* kTurnDeviceKey = "f2";

// SDL's "F2" becomes "f2" and "Left Shift" becomes "left shift". The cast to unsigned char is
// needed because tolower is undefined for negative char values. A key SDL has no name for gives an
// empty string, which PollEvents drops.
std::string LowerKeyName(SDL_Keycode k) {
    std::string n = SDL_GetKeyName(k);
    for (char& c : n) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return n;
}

// Owns the SDL window and the surface that wraps the frame, and drives the engine from Run until
// it quits. The engine and the options are held by reference and must outlive it. A pointer
// pressed in the bars or taken by the ad gate is kept from the game by its key, a mouse button
// number or kTouchKeyBase plus the finger.
class Window {
public:
    Window(Engine& engine, const ProgramOptions& options) : engine_(engine), options_(options) {}

    // Returns 1 if video, the window or its surface cannot be had, and 0 after a normal run. The
    // failure exits come before onWindowOpened, so that hook and onWindowClosing run as a pair or
    // not at all.
    int Run() {
        // SDL can turn touches into mouse events and mouse events into touches. With both off, one
        // tap does not reach the game twice.
        SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
        SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
        // Else SDL backs the window surface with an accelerated renderer: a GL
        // context (software GL without a GPU) for what is a plain copy.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
            Log::Error(std::string("window: cannot start video: ") + SDL_GetError());
            return 1;
        }
        followedW_ = std::max(1, Screen::width());
        followedH_ = std::max(1, Screen::height());
        const SizeI size = WindowSizeFor(followedW_, followedH_);
        winW_ = size.w;
        winH_ = size.h;
        window_ = SDL_CreateWindow("petgame", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, winW_, winH_,
                                   SDL_WINDOW_RESIZABLE);
        if (!window_) {
            Log::Error(std::string("window: cannot open a window: ") + SDL_GetError());
            SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
            return 1;
        }
        // Asked for once before the loop so that a missing surface ends the start-up with an error
        // instead of leaving a window that shows nothing.
        if (!SDL_GetWindowSurface(window_)) {
            Log::Error(std::string("window: no window surface: ") + SDL_GetError());
            Close();
            return 1;
        }
        RenderSystem* rs = engine_.GetSystem<RenderSystem>();
        if (rs) rs->SetDrawEveryFrame(true);
        if (auto& open = GetWindowHooks().onWindowOpened) open(engine_);
        UrlOpener::SetHandler([](const std::string& url) {
            if (SDL_OpenURL(url.c_str()) != 0) Log::Warning("OpenURL: " + std::string(SDL_GetError()));
        });

        const double freq = static_cast<double>(SDL_GetPerformanceFrequency());
        auto now = [freq] { return static_cast<double>(SDL_GetPerformanceCounter()) / freq; };
        // Setting last one period back gives the first Step a normal frame's time instead of zero.
        double period = FramePeriod(Time::targetFrameRate());
        double last = now() - period;
        double next = now();
        int frames = 0;
        while (!engine_.quitRequested()) {
            PollEvents();
            // A quit found among the events ends the loop without stepping another frame.
            if (engine_.quitRequested()) break;
            const double t = now();
            engine_.Step(t - last);
            last = t;
            ++frames;
            // Has to come after Step, where game code may have turned the screen, and before
            // Present, so that the new frame is drawn into a window already reshaped for it.
            FollowScreenSize();
            if (rs) Present(rs->frame());
            if (frames == 1) {
                const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
                    std::chrono::steady_clock::now() - g_programStart);
                Log::Info("window: first frame shown " + std::to_string(ms.count()) + " ms after start");
            }
            // The count is tested after the frame is shown, so a limit of 0 still runs one frame,
            // just as 1 does. A negative limit runs until quit.
            if (options_.frames >= 0 && frames >= options_.frames) {
                WriteScreenshot(rs);
                engine_.Quit();
                break;
            }
            // Read again after each frame because the game may change its target rate while
            // running.
            period = FramePeriod(Time::targetFrameRate());
            // The due time moves on by whole periods rather than from the current time, so the
            // part of a millisecond cut off the delay does not add up. At 60 per second a frame
            // that took 5 ms leaves about 11.67 ms, and SDL_Delay gets 11. Once the loop is more
            // than a period late, the schedule restarts from now.
            next += period;
            const double wait = next - now();
            if (wait > 0) SDL_Delay(static_cast<Uint32>(wait * 1000.0));
            else if (wait < -period) next = now();  // fell behind: do not rush to catch up
        }
        // The hook runs while the window and SDL video still exist. Modules that started work in
        // onWindowOpened finish it here, such as the audio opener, which joins its thread.
        if (auto& closing = GetWindowHooks().onWindowClosing) closing(engine_);
        Close();
        return 0;
    }

private:
    // Seconds per frame: 30 gives about 0.033, while zero or a negative rate falls back to 1/60.
    static double FramePeriod(int targetFrameRate) {
        return 1.0 / (targetFrameRate > 0 ? targetFrameRate : kDefaultFrameRate);
    }

    // Also used when the window opened but its surface failed, so it copes with a missing frame
    // surface. Freeing that surface leaves the canvas's pixels alone, since it only wraps them.
    // The window's own surface belongs to SDL and goes with the window.
    void Close() {
        if (frameSurface_) SDL_FreeSurface(frameSurface_);
        if (window_) SDL_DestroyWindow(window_);
        frameSurface_ = nullptr;
        window_ = nullptr;
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    }

    void WriteScreenshot(RenderSystem* rs) {
        if (options_.screenshot.empty() || !rs) return;
        if (rs->frame().WritePng(options_.screenshot)) Log::Info("wrote " + options_.screenshot);
    }

    // The largest window of the frame's shape that fits on the display.
    SizeI WindowSizeFor(int w, int h) const {
        SDL_Rect usable{0, 0, 0, 0};
        // Before the window exists display 0 is asked, afterwards the one the window is on. SDL
        // gives a negative index on failure, which max turns into 0.
        const int display = window_ ? std::max(0, SDL_GetWindowDisplayIndex(window_)) : 0;
        if (SDL_GetDisplayUsableBounds(display, &usable) != 0) usable = {0, 0, 0, 0};
        return FitWindow(w, h, usable.w, usable.h);
    }

    // Worked out afresh on each call, so a resize or a turned screen takes effect with the next
    // event.
    Letterbox View() const {
        return Letterbox::Fit(Screen::width(), Screen::height(), winW_, winH_);
    }

    // Window pixels to screen pixels with y up.
    glm::vec2 ScreenPos(float x, float y) const {
        // The half pixel aims at the pixel's centre. In an unscaled frame 960 high, window row 0
        // is at 0.5 from the top and so becomes y 959.5.
        const PointF f = View().ToFrame(x + 0.5f, y + 0.5f);
        return {f.x, float(Screen::height()) - f.y};
    }
    bool InFrame(float x, float y) const { return View().Contains(x + 0.5f, y + 0.5f); }

    void Push(InputEvent::Kind kind, int id, glm::vec2 pos) {
        InputEvent e;
        e.kind = kind;
        e.id = id;
        e.pos = pos;
        engine_.input().Push(e);
    }

    // A press in the bars beside the frame is no touch of the game, nor are
    // its moves and release.
    bool PressInBars(int key, float x, float y) {
        if (InFrame(x, y)) return false;
        outside_.insert(key);
        return true;
    }

    // The full-screen ad takes presses in canvas pixels (y down).
    bool AdTakesPress(int key, glm::vec2 pos) {
        const PointF canvasPos{pos.x, float(Screen::height()) - pos.y};
        return adGate_.TakePress(key, canvasPos, Screen::width(), Screen::height());
    }

    // Gives a touch the lowest finger number not in use, and keeps it until OnFinger sees the
    // touch lifted. With fingers 1 and 3 down, a new touch becomes 2. Without create an unknown
    // touch gives -1, so a move or release whose press was not seen is ignored.
    int TouchFinger(SDL_FingerID id, bool create) {
        if (auto it = touches_.find(id); it != touches_.end()) return it->second;
        if (!create) return -1;
        std::set<int> used;
        for (auto& [k, v] : touches_) used.insert(v);
        int f = kFirstTouchFinger;
        while (used.count(f)) ++f;
        touches_[id] = f;
        return f;
    }

    void PollEvents() {
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
            switch (e.type) {
                case SDL_QUIT: engine_.Quit(); break;
                case SDL_WINDOWEVENT: OnWindowEvent(e.window); break;
                case SDL_MOUSEBUTTONDOWN:
                case SDL_MOUSEBUTTONUP: {
                    if (e.button.which == SDL_TOUCH_MOUSEID) break;
                    const int button = e.button.button == SDL_BUTTON_LEFT    ? 0
                                       : e.button.button == SDL_BUTTON_RIGHT ? 1
                                       : e.button.button == SDL_BUTTON_MIDDLE ? 2
                                                                              : -1;
                    // Further buttons, such as the side ones, are not passed on.
                    if (button < 0) break;
                    const glm::vec2 pos = ScreenPos(float(e.button.x), float(e.button.y));
                    const bool down = e.type == SDL_MOUSEBUTTONDOWN;
                    // The bars are tested before the ad. A release is swallowed if its press was
                    // in the bars, wherever the pointer is by then, and erasing the key readies
                    // the button for its next press.
                    if (down ? PressInBars(button, float(e.button.x), float(e.button.y))
                             : outside_.erase(button) != 0)
                        break;
                    if (down ? AdTakesPress(button, pos) : adGate_.TakeRelease(button)) break;
                    Push(down ? InputEvent::Kind::MouseDown : InputEvent::Kind::MouseUp, button, pos);
                    // The left button doubles as finger 0, so touch code in the game works with a
                    // mouse.
                    if (button == 0) Push(down ? InputEvent::Kind::FingerDown : InputEvent::Kind::FingerUp, 0, pos);
                    break;
                }
                case SDL_MOUSEMOTION: {
                    if (e.motion.which == SDL_TOUCH_MOUSEID) break;
                    const glm::vec2 pos = ScreenPos(float(e.motion.x), float(e.motion.y));
                    // The mouse position is sent even over the bars or under an ad. Only the
                    // finger's moves below are held back.
                    Push(InputEvent::Kind::MouseMove, 0, pos);
                    // Finger 0 exists only while the left button is down, so hovering sends no
                    // finger moves.
                    const bool held = (e.motion.state & SDL_BUTTON_LMASK) != 0;
                    if (held && !outside_.count(0) && !adGate_.TakesMove(0))
                        Push(InputEvent::Kind::FingerMove, 0, pos);
                    break;
                }
                case SDL_MOUSEWHEEL: {
                    if (e.wheel.which == SDL_TOUCH_MOUSEID || adGate_.TakesWheel()) break;
                    InputEvent ev;
                    ev.kind = InputEvent::Kind::Scroll;
                    ev.scroll = float(e.wheel.y);
                    engine_.input().Push(ev);
                    break;
                }
                case SDL_FINGERDOWN:
                case SDL_FINGERMOTION:
                case SDL_FINGERUP: OnFinger(e.tfinger, e.type); break;
                case SDL_KEYDOWN:
                case SDL_KEYUP: {
                    // The system repeats a held key. Dropping the repeats leaves one KeyDown for
                    // each real press.
                    if (e.key.repeat) break;
                    InputEvent ev;
                    ev.kind = e.type == SDL_KEYDOWN ? InputEvent::Kind::KeyDown : InputEvent::Kind::KeyUp;
                    ev.key = LowerKeyName(e.key.keysym.sym);
                    if (ev.key.empty()) break;
                    const bool down = e.type == SDL_KEYDOWN;
                    if (down ? adGate_.TakeKeyDown(ev.key) : adGate_.TakeKeyUp(ev.key)) break;
                    // The desktop has no device to turn: this key stands for it.
                    if (down && ev.key == kTurnDeviceKey)
                        Screen::TurnDevice(Screen::width() > Screen::height() ? ScreenOrientation::Portrait
                                                                              : ScreenOrientation::LandscapeLeft);
                    engine_.input().Push(ev);
                    break;
                }
                case SDL_TEXTINPUT: {
                    if (adGate_.TakesWheel()) break;  // an ad covers the screen
                    InputEvent ev;
                    ev.kind = InputEvent::Kind::Text;
                    ev.key = e.text.text;
                    engine_.input().Push(ev);
                    break;
                }
                default: break;
            }
        }
    }

    void OnFinger(const SDL_TouchFingerEvent& t, Uint32 type) {
        // SDL gives touches as fractions of the window. The half pixel is taken off because
        // ScreenPos and InFrame add it back: 0.5 of a 540 wide window becomes 269.5, then 270
        // again.
        const float wx = t.x * float(winW_) - 0.5f, wy = t.y * float(winH_) - 0.5f;
        const glm::vec2 pos = ScreenPos(wx, wy);
        const int finger = TouchFinger(t.fingerId, type == SDL_FINGERDOWN);
        if (finger < 0) return;
        const int key = kTouchKeyBase + finger;
        if (type == SDL_FINGERDOWN) {
            if (PressInBars(key, wx, wy) || AdTakesPress(key, pos)) return;
            Push(InputEvent::Kind::FingerDown, finger, pos);
        } else if (type == SDL_FINGERMOTION) {
            if (!outside_.count(key) && !adGate_.TakesMove(key))
                Push(InputEvent::Kind::FingerMove, finger, pos);
        } else {
            // Frees the finger number for the next touch. The key was worked out above, so the
            // release can still be matched with its press.
            touches_.erase(t.fingerId);
            if (outside_.erase(key) == 0 && !adGate_.TakeRelease(key))
                Push(InputEvent::Kind::FingerUp, finger, pos);
        }
    }

    void OnWindowEvent(const SDL_WindowEvent& w) {
        switch (w.event) {
            case SDL_WINDOWEVENT_CLOSE: engine_.Quit(); break;
            // SDL sends this for the user's resizes and for the program's own. The lower bound of
            // 1 keeps a zero size out of the letterbox arithmetic.
            case SDL_WINDOWEVENT_SIZE_CHANGED:
                // The frame keeps its size; only the letterbox changes.
                winW_ = std::max(1, w.data1);
                winH_ = std::max(1, w.data2);
                break;
            case SDL_WINDOWEVENT_FOCUS_GAINED: engine_.SetApplicationFocus(true); break;
            case SDL_WINDOWEVENT_FOCUS_LOST: engine_.SetApplicationFocus(false); break;
            case SDL_WINDOWEVENT_MINIMIZED: engine_.SetApplicationPaused(true); break;
            case SDL_WINDOWEVENT_RESTORED: engine_.SetApplicationPaused(false); break;
            default: break;
        }
    }

    // Game code turned the screen (an orientation change): the window follows.
    void FollowScreenSize() {
        const int w = std::max(1, Screen::width()), h = std::max(1, Screen::height());
        // Compares with the screen size last followed, not with the window's size, so a window the
        // user has resized stays as it is until the screen itself changes.
        if (w == followedW_ && h == followedH_) return;
        followedW_ = w;
        followedH_ = h;
        const SizeI size = WindowSizeFor(w, h);
        SDL_SetWindowSize(window_, size.w, size.h);
        SDL_SetWindowPosition(window_, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
        // The system may not grant the size asked for, so the real one is read back for mapping
        // the pointer.
        SDL_GetWindowSize(window_, &winW_, &winH_);
        winW_ = std::max(1, winW_);
        winH_ = std::max(1, winH_);
    }

    // The frame onto the window surface, scaled to the letterbox (nearest
    // pixel) with black bars beside it.
    void Present(Canvas2D& canvas) {
        SDL_Surface* screen = SDL_GetWindowSurface(window_);  // renewed after a resize
        const std::uint8_t* pixels = canvas.Pixels();
        if (!screen || !pixels) return;
        const int w = canvas.Width(), h = canvas.Height();
        // The wrapper is kept between frames and rebuilt only when the canvas has moved its pixels
        // or changed size. Otherwise it would point at old memory or have the wrong shape.
        if (!frameSurface_ || frameSurface_->pixels != pixels || frameSurface_->w != w ||
            frameSurface_->h != h) {
            if (frameSurface_) SDL_FreeSurface(frameSurface_);
            // The const_cast is sound because the surface is only ever a blit source. No pixels
            // are copied here, so the canvas must keep them while the wrapper is used.
            frameSurface_ = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(pixels), w, h, 32,
                                                               canvas.Pitch(), SDL_PIXELFORMAT_RGBA32);
            if (!frameSurface_) {
                Log::Error(std::string("window: cannot wrap the frame: ") + SDL_GetError());
                return;
            }
            // A surface with alpha blends by default, which would let the window's previous
            // picture show through translucent pixels.
            SDL_SetSurfaceBlendMode(frameSurface_, SDL_BLENDMODE_NONE);
        }
        const RectI r = Letterbox::Fit(w, h, screen->w, screen->h).rect;
        SDL_Rect dst{r.x, r.y, r.w, r.h};
        const Uint32 black = SDL_MapRGB(screen->format, 0, 0, 0);
        // Top, bottom, left and right. For a 540x960 frame centred in a 1080x960 surface the side
        // bars are 270 wide, and the other two have no height and are skipped.
        const SDL_Rect bars[4] = {{0, 0, screen->w, r.y},
                                  {0, r.y + r.h, screen->w, screen->h - r.y - r.h},
                                  {0, r.y, r.x, r.h},
                                  {r.x + r.w, r.y, screen->w - r.x - r.w, r.h}};
        for (const SDL_Rect& bar : bars)
            if (bar.w > 0 && bar.h > 0) SDL_FillRect(screen, &bar, black);
        // At equal size a plain copy does, with no scaling work.
        if (r.w == w && r.h == h)
            SDL_BlitSurface(frameSurface_, nullptr, screen, &dst);
        else
            SDL_BlitScaled(frameSurface_, nullptr, screen, &dst);
        SDL_UpdateWindowSurface(window_);
    }

    Engine& engine_;
    const ProgramOptions& options_;
    SDL_Window* window_ = nullptr;
    SDL_Surface* frameSurface_ = nullptr;  // wraps the canvas's pixels
    int winW_ = 1, winH_ = 1;            // the window's size
    int followedW_ = 1, followedH_ = 1;  // the screen size the window last followed
    std::map<SDL_FingerID, int> touches_;
    std::set<int> outside_;  // pointers pressed in the bars
    // ProgramAds is asked once, while the Window is constructed, so that must happen while
    // RunProgram has its ad provider.
    AdInputGate adGate_{ProgramAds()};
};

int RunWindow(Engine& engine, const ProgramOptions& options) { return Window(engine, options).Run(); }

// Linking this file in is enough to give the program its window: the runner is registered as the
// statics initialise.
const bool g_registered = (SetWindowRunner(RunWindow), true);

}  // namespace
}  // namespace eng
