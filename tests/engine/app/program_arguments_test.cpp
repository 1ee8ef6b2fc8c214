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

struct Outcome {
    int code;
    std::string text;
};

Outcome RunProgram(const std::string& args) {
    const std::string command = std::string(PETGAME_TEST_BINARY) + " " + args + " 2>&1";
    FILE* out = popen(command.c_str(), "r");
    if (!out) return {-1, "popen failed"};
    std::string text;
    char buffer[512];
    while (std::fgets(buffer, sizeof buffer, out)) text += buffer;
    const int status = pclose(out);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status), text};
}

TEST(ProgramArguments, RefusedWithAMessageAndExitCodeTwo) {
    namespace fs = std::filesystem;
    const fs::path dir = fs::path(testing::TempDir()) / ("petgame_args_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    std::ofstream(dir / "a_file") << "in the way";
    struct Case {
        std::string args, message;
    };
    const Case cases[] = {
        {"--headless --memory-store --frames 1 --size 46341x46341 --screenshot " + (dir / "s.png").string(),
         "--size is at most 8192x8192"},
        {"--headless --frames 1 --data-dir ''", "--data-dir needs a folder name"},
        {"--memory-store --frames 1 --screenshots " + (dir / "a_file" / "shots").string(),
         "cannot make the folder"},
    };
    for (const Case& c : cases) {
        Outcome o = RunProgram(c.args);
        EXPECT_EQ(o.code, 2) << c.args << "\n" << o.text;
        EXPECT_NE(o.text.find(c.message), std::string::npos) << c.args << "\n" << o.text;
    }
    EXPECT_FALSE(fs::exists(dir / "s.png"));
    std::error_code ec;
    fs::remove_all(dir, ec);
}

}  // namespace
