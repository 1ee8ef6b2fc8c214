/*
 * Runs the program from its command line: parses and checks the options, builds an engine with
 * simulated ads, loads the start scene, then hands over to the window front end or steps frames
 * headless. Front end, screenshot writer and frame capture are plugged in through setters, and a
 * build without one of them gets a warning or an error instead. With a screenshot folder given,
 * RunScreenshots takes over and visits every registered scene. The exit code is 2 for unusable
 * options or paths and 1 for other failures; a windowed run returns the front end's own code.
 */
#include "engine/app/runner.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <algorithm>
#include <filesystem>
#include <string>

#include "engine/app/engine.h"
#include "engine/log/log.h"
#include "engine/scenes/scenes.h"
#include "engine/services/ads_provider.h"
#include "engine/services/simulated_ads.h"
#include "engine/store/data_dir.h"

namespace eng {

namespace {
WindowRunner& TheWindowRunner() {
    // Made on first use, so a setter called during static initialisation finds it already built.
    // The two holders below work the same way.
    static WindowRunner r;
    return r;
}
// Does not own the ads: the unique_ptr from StartAds does, and StopAds clears this before
// destroying them.
SimulatedAds* g_programAds = nullptr;

// No ad network exists on a desktop: the program's ads come from the
// simulated provider. In a window the player closes each ad; headless runs
// close them after a short countdown.
std::unique_ptr<SimulatedAds> StartAds(Engine& engine, bool windowed) {
    SimulatedAdsConfig cfg;
    cfg.initLatency = 0.2;
    for (SimulatedAdFormat* f : {&cfg.banner, &cfg.interstitial, &cfg.rewarded}) f->loadLatency = 1.0;
    cfg.adSeconds = windowed ? 5.0 : 1.0;
    cfg.playerCloses = windowed;
    auto ads = std::make_unique<SimulatedAds>(AdDelivery::WorkerThread, cfg);
    // Ad events are delivered from a worker thread, so they go through the engine's queue and run
    // on the main thread at the next frame. The lambda holds the engine by reference, so the ads
    // must be stopped before that engine is destroyed.
    ads->SetMainThreadPoster([&engine](std::function<void()> fn) { engine.Post(std::move(fn)); });
    AdsServices::Set(ads.get(), ads.get());
    g_programAds = ads.get();
    return ads;
}
void StopAds(std::unique_ptr<SimulatedAds>& ads) {
    // Both global pointers are cleared first, so nothing can reach the ads through them during
    // destruction.
    AdsServices::Set(nullptr, nullptr);
    g_programAds = nullptr;
    ads.reset();
}

ScreenshotWriter& TheScreenshotWriter() {
    static ScreenshotWriter w;
    return w;
}
FrameCapture& TheFrameCapture() {
    static FrameCapture c;
    return c;
}

// An empty scene so the program runs even before any game scene exists.
const bool g_emptyScene = (SceneManager::Register("Empty", [] {}), true);

// A screen side far above any display; a frame of it still fits every
// buffer the renderer and the PNG writer size in int.
constexpr int kMaxSide = 8192;

// True only when the whole string is one int: "", "12a" and values too large for int are refused.
// After "12a" out already holds 12, so a caller must not use it when this returns false.
bool ParseInt(const char* s, int& out) {
    auto end = s + std::strlen(s);
    auto r = std::from_chars(s, end, out);
    return r.ec == std::errc() && r.ptr == end;
}

constexpr const char* kUsage =
    "usage: petgame [--headless] [--scene NAME] [--frames N] [--data-dir DIR]\n"
    "               [--edition NAME] [--size WxH] [--screenshot FILE.png]\n"
    "               [--screenshots DIR] [--memory-store]\n";

void Usage() { std::fputs(kUsage, stderr); }

// Names as wrapped lines after a heading, two spaces in.
void AppendList(std::string& out, const char* heading, const std::vector<std::string>& names) {
    out += heading;
    out += '\n';
    constexpr std::size_t kWidth = 78;
    std::string line = " ";
    for (const std::string& n : names) {
        // The 1 is the separating space: a line of 70 characters still takes a 7-letter name,
        // reaching 78, while an 8-letter one starts a new line.
        if (line.size() + 1 + n.size() > kWidth) {
            out += line + '\n';
            line = " ";
        }
        line += ' ' + n;
    }
    // A line holding only its indent has no names, so an empty list prints just the heading.
    if (line.size() > 1) out += line + '\n';
}
}  // namespace

std::string HelpText() {
    std::string out = kUsage;
    out += "\nWindowed unless --headless; --frames, --screenshot and --screenshots end the run.\n\n";
    // The hook is optional; without it the help leaves the editions out.
    const auto& editions = GetProgramHooks().editionNames;
    if (editions) AppendList(out, "editions (--edition):", editions());
    AppendList(out, "scenes (--scene):", SceneManager::Names());
    return out;
}

ProgramHooks& GetProgramHooks() {
    static ProgramHooks hooks;
    return hooks;
}
SimulatedAds* ProgramAds() { return g_programAds; }
void SetWindowRunner(WindowRunner runner) { TheWindowRunner() = std::move(runner); }
void SetScreenshotWriter(ScreenshotWriter writer) { TheScreenshotWriter() = std::move(writer); }
void SetFrameCapture(FrameCapture capture) { TheFrameCapture() = std::move(capture); }

// Returns nullopt after printing the reason for a bad option, and also after printing the help.
// RunProgram looks for the help flags itself beforehand, because here the two cases cannot be told
// apart.
std::optional<ProgramOptions> ParseProgramOptions(int argc, char** argv) {
    ProgramOptions o;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        // An empty value would read as the option left out: refused too.
        auto next = [&](const char* what) -> const char* {
            if (i + 1 >= argc || !*argv[i + 1]) {
                std::fprintf(stderr, "petgame: %s needs a value\n", what);
                return nullptr;
            }
            // Moves i onto the value, so the loop does not read it as an option.
            return argv[++i];
        };
        if (a == "--headless") o.headless = true;
        else if (a == "--memory-store") o.memoryStore = true;
        else if (a == "--scene") {
            const char* v = next("--scene");
            if (!v) return std::nullopt;
            o.scene = v;
        } else if (a == "--frames") {
            const char* v = next("--frames");
            if (!v) return std::nullopt;
            // ParseInt accepts a minus sign, so the range is tested too. A negative count must not
            // get through, as the run code reads it as "not given" and uses its default.
            if (!ParseInt(v, o.frames) || o.frames < 0) {
                std::fprintf(stderr, "petgame: --frames wants a whole number, 0 or more, not \"%s\"\n", v);
                return std::nullopt;
            }
        } else if (a == "--data-dir") {
            // An empty folder name would fall back to the player's real data.
            const char* v = next("--data-dir");
            if (!v) return std::nullopt;
            o.dataDir = v;
        } else if (a == "--edition") {
            const char* v = next("--edition");
            if (!v) return std::nullopt;
            o.edition = v;
        } else if (a == "--size") {
            const char* v = next("--size");
            if (!v) return std::nullopt;
            std::string s = v;
            auto x = s.find('x');
            // Splits at the first x: "540x960" gives 540 and 960, while "540x960x2" leaves
            // "960x2", which ParseInt refuses.
            if (x == std::string::npos || !ParseInt(s.substr(0, x).c_str(), o.width) ||
                !ParseInt(s.substr(x + 1).c_str(), o.height) || o.width <= 0 || o.height <= 0) {
                std::fprintf(stderr, "petgame: --size wants WxH, e.g. 540x960\n");
                return std::nullopt;
            }
            if (o.width > kMaxSide || o.height > kMaxSide) {
                std::fprintf(stderr, "petgame: --size is at most %dx%d\n", kMaxSide, kMaxSide);
                return std::nullopt;
            }
        } else if (a == "--screenshot") {
            const char* v = next("--screenshot");
            if (!v) return std::nullopt;
            o.screenshot = v;
        } else if (a == "--screenshots") {
            const char* v = next("--screenshots");
            if (!v) return std::nullopt;
            o.screenshotDir = v;
        } else if (a == "--help" || a == "-h") {
            std::fputs(HelpText().c_str(), stdout);
            return std::nullopt;
        } else {
            std::fprintf(stderr, "petgame: unknown option %s\n", a.c_str());
            Usage();
            return std::nullopt;
        }
    }
    return o;
}

namespace {
// Why a file cannot be written there, or empty when it can: a new file is
// made and removed again, an existing one is opened without being changed.
std::string CannotWrite(const std::string& path) {
    // O_EXCL makes the open fail on an existing file, so the unlink below can only remove a file
    // made here.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd >= 0) {
        ::close(fd);
        ::unlink(path.c_str());
        return {};
    }
    if (errno == EEXIST) {
        // Opened without O_TRUNC, which would empty the file.
        const int existing = ::open(path.c_str(), O_WRONLY | O_CLOEXEC);
        if (existing >= 0) {
            ::close(existing);
            return {};
        }
    }
    // errno comes from the last open that failed: the second one when the file exists, otherwise
    // the first.
    return std::strerror(errno);
}

// A data folder the store cannot write would leave the run on a memory store,
// keeping nothing the player does.
std::string CannotWriteFolder(const std::string& dir) {
    std::error_code ec;
    // Makes missing parent folders too, and leaves them in place after the check.
    std::filesystem::create_directories(dir, ec);
    if (ec) return ec.message();
    if (!std::filesystem::is_directory(dir, ec)) return "a file is in the way";
    // The process id keeps two programs started at once on the same folder from testing the same
    // file.
    return CannotWrite(dir + "/.petgame-write-check-" + std::to_string(::getpid()));
}

std::string StartScene(const ProgramOptions& o) {
    // An explicitly requested scene is returned unchecked, so RunProgram can report a misspelt
    // name instead of quietly showing the empty scene.
    if (!o.scene.empty()) return o.scene;
    const std::string& s = GetProgramHooks().startScene;
    return SceneManager::Has(s) ? s : "Empty";
}

// Each scene as it looks after the given frames, or on its last frame when it
// hands over to another scene sooner (the start screen, the loading bars).
int RunScreenshots(const ProgramOptions& o, EngineConfig cfg) {
    auto& capture = TheFrameCapture();
    if (!capture) {
        Log::Error("no renderer in this build: cannot write screenshots");
        return 1;
    }
    std::error_code ec;
    std::filesystem::create_directories(o.screenshotDir, ec);
    if (ec || !std::filesystem::is_directory(o.screenshotDir, ec)) {
        std::fprintf(stderr, "petgame: cannot make the folder \"%s\" for --screenshots: %s\n",
                     o.screenshotDir.c_str(), ec ? ec.message().c_str() : "a file is in the way");
        return 2;
    }
    // Zero is a valid request, but the loop below still runs one frame, since there is no picture
    // without one.
    int frames = o.frames >= 0 ? o.frames : 60;
    int failures = 0;
    for (const std::string& name : SceneManager::Names()) {
        // A fresh engine for each scene, so objects and clocks of one scene do not carry over into
        // the next picture.
        Engine engine(cfg);
        auto ads = StartAds(engine, false);
        if (auto& h = GetProgramHooks().onEngineCreated) h(engine);
        SceneManager::LoadScene(name);
        std::function<bool(const std::string&)> picture;
        for (int f = 0; f < std::max(1, frames); ++f) {
            engine.RunFrames(1);
            // Tested before capturing, so after a handover picture still holds the previous frame,
            // the last one this scene had. A scene that hands over in its very first frame leaves
            // picture empty and counts as a failure.
            if (engine.activeSceneName() != name) {
                Log::Info(name + " handed over to " + engine.activeSceneName() + " after " +
                          std::to_string(f) + " frames");
                break;
            }
            // Replaces the last capture on every frame; the file is written once, after the loop.
            picture = capture(engine);
        }
        std::string path = o.screenshotDir + "/" + name + ".png";
        // A failed picture is counted and the remaining scenes still run; the exit code reports it
        // at the end.
        if (!picture || !picture(path)) ++failures;
        else Log::Info("wrote " + path);
        StopAds(ads);
    }
    return failures ? 1 : 0;
}
}  // namespace

int RunProgram(int argc, char** argv) {
    // Searched before normal parsing, so help wins wherever it stands, even after an option that
    // would be refused, and exits with 0.
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
            std::fputs(HelpText().c_str(), stdout);
            return 0;
        }
    auto parsed = ParseProgramOptions(argc, argv);
    if (!parsed) return 2;
    ProgramOptions o = *parsed;

    if (!o.edition.empty()) {
        auto& select = GetProgramHooks().selectEdition;
        // An edition asked for in a program without the hook is refused like an unknown one.
        if (!select || !select(o.edition)) {
            std::fprintf(stderr, "petgame: unknown edition \"%s\"\n", o.edition.c_str());
            return 2;
        }
    }
    // With --memory-store the folder is neither checked nor created, since the run does not use
    // it.
    if (!o.dataDir.empty() && !o.memoryStore) {
        if (std::string why = CannotWriteFolder(o.dataDir); !why.empty()) {
            std::fprintf(stderr, "petgame: cannot write to the folder \"%s\" of --data-dir: %s\n", o.dataDir.c_str(),
                         why.c_str());
            return 2;
        }
    }
    if (!o.screenshot.empty()) {
        // Tried before the run, so an unwritable path is reported at once and not after all the
        // frames.
        if (std::string why = CannotWrite(o.screenshot); !why.empty()) {
            std::fprintf(stderr, "petgame: cannot write the --screenshot file \"%s\": %s\n", o.screenshot.c_str(),
                         why.c_str());
            return 2;
        }
    }
    EngineConfig cfg;
    cfg.headless = o.headless;
    cfg.width = o.width;
    cfg.height = o.height;
    // For a memory store dataDir stays empty, which the Engine constructor takes as the request
    // for one.
    if (!o.memoryStore) cfg.dataDir = o.dataDir.empty() ? DefaultDataDir("petgame") : o.dataDir;

    if (!o.screenshotDir.empty()) return RunScreenshots(o, cfg);

    bool headless = o.headless || !TheWindowRunner();
    if (!o.headless && !TheWindowRunner()) Log::Warning("no window front end in this build; running headless");

    Engine engine(cfg);
    // Declared after the engine, so on an early exit the ads are still destroyed before the engine
    // their poster refers to.
    auto ads = StartAds(engine, !headless);
    if (auto& h = GetProgramHooks().onEngineCreated) h(engine);
    std::string start = StartScene(o);
    // Only a name from --scene can fail here: StartScene otherwise returns a registered scene or
    // "Empty", which is registered above.
    if (!SceneManager::Has(start)) {
        std::fprintf(stderr, "petgame: no scene named \"%s\"\n", start.c_str());
        StopAds(ads);
        return 2;
    }
    SceneManager::LoadScene(start);

    int rc = 0;
    if (!headless) {
        rc = TheWindowRunner()(engine, o);
    } else {
        // The default 300 frames of 1/60 second make 5 seconds of game time. RunFrames stops
        // sooner when the game quits.
        int frames = o.frames >= 0 ? o.frames : 300;
        engine.RunFrames(frames);
        if (!o.screenshot.empty()) {
            auto& writer = TheScreenshotWriter();
            if (!writer) {
                Log::Error("no renderer in this build: cannot write " + o.screenshot);
                rc = 1;
            } else if (!writer(engine, o.screenshot)) {
                std::fprintf(stderr, "petgame: cannot write the --screenshot file \"%s\"\n", o.screenshot.c_str());
                rc = 2;
            } else {
                Log::Info("wrote " + o.screenshot);
            }
        }
        // Comes after the screenshot, so the picture shows the game before the quit handlers run.
        // Does nothing if the game has already quit by itself.
        engine.Quit();
    }
    // Must happen while the engine is alive, as the ads post their events to it.
    StopAds(ads);
    return rc;
}

}  // namespace eng
