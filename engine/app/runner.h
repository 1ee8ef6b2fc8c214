// The program's entry: parses the command line and runs the frame loop
// headless or in a window.
//
//   petgame [--headless] [--scene NAME] [--frames N] [--data-dir DIR]
//           [--edition NAME] [--size WxH] [--screenshot FILE.png]
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace eng {

class Engine;
class SimulatedAds;

struct ProgramOptions {
    bool headless = false;
    std::string scene;       // empty: the start scene
    int frames = -1;         // -1: until quit (windowed) or 300 (headless)
    std::string dataDir;     // empty: the user's data folder
    std::string edition;
    int width = 540;
    int height = 960;
    std::string screenshot;
    std::string screenshotDir;  // one PNG per registered scene
    bool memoryStore = false;
};

// Parses argv; nullopt (with a message on stderr) on a bad command line or
// --help.
std::optional<ProgramOptions> ParseProgramOptions(int argc, char** argv);
// The --help text: the options, the editions and the scene names.
std::string HelpText();

// Game-side hooks, set from static initialisers of the game's build data.
struct ProgramHooks {
    std::string startScene = "Main";
    // Selects the per-build settings by edition name; false for an unknown name.
    std::function<bool(const std::string&)> selectEdition;
    // The edition names, for --help.
    std::function<std::vector<std::string>()> editionNames;
    // Called once after the engine exists, before the first scene loads.
    std::function<void(Engine&)> onEngineCreated;
};
ProgramHooks& GetProgramHooks();

// The windowed runner, provided by the front end when it is linked in.
using WindowRunner = std::function<int(Engine&, const ProgramOptions&)>;
void SetWindowRunner(WindowRunner runner);
// Headless screenshot writer, provided by the renderer when linked in.
using ScreenshotWriter = std::function<bool(Engine&, const std::string& path)>;
void SetScreenshotWriter(ScreenshotWriter writer);
// Draws the frame and keeps a copy; the returned function writes that copy
// as PNG later, whatever the engine shows by then. Provided with the writer.
using FrameCapture = std::function<std::function<bool(const std::string& path)>(Engine&)>;
void SetFrameCapture(FrameCapture capture);

// The program's simulated ad provider while RunProgram runs (the window draws its overlay).
SimulatedAds* ProgramAds();

int RunProgram(int argc, char** argv);

}  // namespace eng
