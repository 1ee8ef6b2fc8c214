// Arguments the program cannot honour are refused with a message and exit
// code 2, before anything is run or written.
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

namespace {

// What one run left behind: its exit code, or -1 if it could not be started, and everything it
// printed.
struct Outcome {
    int code;
    std::string text;
};

// The command goes through the shell, which is why '' in a case arrives as an empty argument.
// Standard error is merged into the output, so a message is found on either stream.
Outcome RunProgram(const std::string& args) {
    const std::string command = std::string(PETGAME_TEST_BINARY) + " " + args + " 2>&1";
    FILE* out = popen(command.c_str(), "r");
    if (!out) return {-1, "popen failed"};
    std::string text;
    char buffer[512];
    while (std::fgets(buffer, sizeof buffer, out)) text += buffer;
    // A run ended by a signal gives 128 plus its number, such as 139 for signal 11, so a crash
    // cannot pass for exit code 2.
    const int status = pclose(out);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status), text};
}

TEST(ProgramArguments, RefusedWithAMessageAndExitCodeTwo) {
    namespace fs = std::filesystem;
    // The process id keeps test processes running at the same time out of each other's folder.
    const fs::path dir = fs::path(testing::TempDir()) / ("petgame_args_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    // A plain file where some cases need a folder, so nothing can be created beneath it.
    std::ofstream(dir / "a_file") << "in the way";
    struct Case {
        std::string args, message;
    };
    // In the first case 46341 x 46341 is 2147488281, just past the largest 32-bit signed number,
    // 2147483647.
    const Case cases[] = {
        {"--headless --memory-store --frames 1 --size 46341x46341 --screenshot " + (dir / "s.png").string(),
         "--size is at most 8192x8192"},
        {"--headless --frames 1 --data-dir ''", "--data-dir needs a value"},
        // Empty values would read as the option left out.
        {"--headless --memory-store --frames 1 --scene ''", "--scene needs a value"},
        {"--headless --memory-store --frames 1 --edition ''", "--edition needs a value"},
        {"--headless --memory-store --frames 1 --screenshot ''", "--screenshot needs a value"},
        {"--memory-store --frames 1 --screenshots ''", "--screenshots needs a value"},
        {"--headless --memory-store --frames", "--frames needs a value"},
        {"--headless --memory-store --frames ten", "--frames wants a whole number"},
        {"--headless --memory-store --frames -3", "--frames wants a whole number"},
        // Nothing could be kept, or the picture could not be written.
        {"--headless --frames 1 --data-dir " + (dir / "a_file" / "data").string(), "--data-dir"},
        {"--headless --frames 1 --data-dir " + (dir / "a_file").string(), "--data-dir"},
        {"--headless --memory-store --frames 1 --screenshot " + (dir / "a_file" / "s.png").string(),
         "--screenshot file"},
        {"--headless --memory-store --frames 1 --screenshot " + (dir / "no_such" / "s.png").string(),
         "--screenshot file"},
        {"--memory-store --frames 1 --screenshots " + (dir / "a_file" / "shots").string(),
         "cannot make the folder"},
    };
    for (const Case& c : cases) {
        Outcome o = RunProgram(c.args);
        EXPECT_EQ(o.code, 2) << c.args << "\n" << o.text;
        EXPECT_NE(o.text.find(c.message), std::string::npos) << c.args << "\n" << o.text;
    }
    // The first case named this picture, and a refused run must not have written it.
    EXPECT_FALSE(fs::exists(dir / "s.png"));
    // The checks leave nothing behind, and good arguments still run.
    const Outcome good = RunProgram("--headless --frames 1 --data-dir " + (dir / "data").string() + " --screenshot " +
                                    (dir / "shot.png").string());
    EXPECT_EQ(good.code, 0) << good.text;
    EXPECT_TRUE(fs::exists(dir / "shot.png"));
    // The iterator throws if the folder is missing, so this also needs the good run to have made
    // it.
    for (const auto& f : fs::directory_iterator(dir / "data"))
        EXPECT_EQ(f.path().filename().string().find(".petgame-write-check"), std::string::npos);
    // With an error code, a failed clean-up does not throw and fail the test.
    std::error_code ec;
    fs::remove_all(dir, ec);
}

}  // namespace
