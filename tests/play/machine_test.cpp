// The real program, on a machine that lacks something.

#include <csignal>
#include <cstdio>

#include <fmt/core.h>

#include "base/files.h"
#include "online/client/identity.h"
#include "play/fixture/play_test.h"

namespace plinth {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

// The program runs as a child process, so limits and mounts set for it do not touch the test,
// whose own SaveAGame and ExpectTheSavedGame play on the same folder before and after.
class MachineTest : public PlayTest {
protected:
    struct Outcome {
        std::string output;
        int exitCode = -1;
    };

    /// Runs the game after a shell command, and closes it if it reaches the home screen. `shell` runs both.
    Outcome RunAfter(std::string_view preparation, std::string_view shell = "sh", std::string_view options = "") const {
        // Each exec replaces the shell before it, so the number that echo $$ prints first is still
        // the game's own process id later. The preparation stands inside single quotes and may
        // therefore hold none itself, but it can use "$1" for the data folder. The && after it
        // keeps the game from starting when it fails.
        const std::string command =
            fmt::format("exec {} -c 'echo $$ && {} && exec \"$0\" --data-dir \"$1\" {}' '{}' '{}' 2>&1", shell,
                        preparation, options, (ProgramDirectory() / "plinth").string(), folder.Path().string());
        FILE* pipe = ::popen(("export SDL_VIDEODRIVER=offscreen; " + command).c_str(), "r");
        Outcome outcome;
        for (char line[1024]; std::fgets(line, sizeof line, pipe);) {
            outcome.output += line;
            // The whole output begins with the process id, and stoi stops at the line break after
            // it. SIGTERM asks the game to close, which ends its output and with it this loop.
            if (std::string_view(line).ends_with("Scene loaded: Home\n")) ::kill(std::stoi(outcome.output), SIGTERM);
        }
        // A game that a signal kills leaves exitCode at -1, so an expected 0 also shows that
        // SIGTERM led to an orderly exit.
        if (const int status = ::pclose(pipe); WIFEXITED(status)) outcome.exitCode = WEXITSTATUS(status);
        return outcome;
    }

    void SaveAGame() {
        Launch();
        TheProfile().Win = 77;
        Quit();
    }
    void ExpectTheSavedGame() {
        Launch();
        EXPECT_EQ(TheProfile().Win, 77);
    }
};

/// Mounts that only the game sees. Permissions would not do, because they do not bind root.
class PrivateMountTest : public MachineTest {
protected:
    void SetUp() override {
        if (std::system("unshare --map-root-user --mount true") != 0) GTEST_SKIP() << "No mount namespaces here.";
    }
    Outcome RunAfterMounting(std::string_view arguments) const {
        return RunAfter(fmt::format("mount {}", arguments), "unshare --map-root-user --mount sh");
    }
};

TEST_F(MachineTest, WithoutAnAudioDeviceTheGameIsPlayedInSilence) {
    const Outcome outcome = RunAfter("export SDL_AUDIODRIVER=absent");
    EXPECT_THAT(outcome.output, HasSubstr("No sound"));
    EXPECT_THAT(outcome.output, HasSubstr("Scene loaded: Home"));
    EXPECT_EQ(outcome.exitCode, 0) << outcome.output;
}

TEST_F(MachineTest, AStartOnAFullDiskLosesNothing) {
    SaveAGame();
    // A file size limit of 0 makes writes that would lengthen a file fail, while the pipe still
    // takes output. It binds only the child, so the check afterwards can write as usual.
    const Outcome outcome = RunAfter("export SDL_AUDIODRIVER=dummy && ulimit -f 0");
    EXPECT_THAT(outcome.output, HasSubstr("Scene loaded: Home"));
    EXPECT_EQ(outcome.exitCode, 0) << outcome.output;
    ExpectTheSavedGame();
}

TEST_F(MachineTest, AGameOnAServerKeepsItsLogBesideItsProfileAndLeavesTheGamesOwnAlone) {
    const std::string url = "http://127.0.0.1:9";
    const fs::path ownLog = folder.Path() / "plinth.log";
    WriteFile(ownLog, AsBytes("the game's own\n"));
    const Outcome outcome = RunAfter("export SDL_AUDIODRIVER=dummy", "sh", "--backend " + url);
    EXPECT_THAT(outcome.output, HasSubstr("Scene loaded: Home"));
    EXPECT_EQ(outcome.exitCode, 0) << outcome.output;

    EXPECT_EQ(std::string(AsText(ReadFile(ownLog))), "the game's own\n");
    EXPECT_FALSE(fs::exists(ownLog.string() + ".old"));
    const fs::path serverLog = online::BackendFolder(folder.Path(), url) / "plinth.log";
    ASSERT_TRUE(fs::exists(serverLog));
    EXPECT_THAT(AsText(ReadFile(serverLog)), HasSubstr("Scene loaded: Home"));
}

TEST_F(PrivateMountTest, AReadOnlyDataFolderIsNamed) {
    SaveAGame();
    // The folder is mounted over itself, read-only, and the mount ends with the child's namespace.
    // A failed mount would give a non-zero code too, so the message is what proves the cause.
    const Outcome outcome = RunAfterMounting("--bind --read-only \"$1\" \"$1\"");
    EXPECT_THAT(outcome.output, HasSubstr(folder.Path().string() + ": Read-only file system"));
    EXPECT_EQ(outcome.exitCode, EXIT_FAILURE);
    ExpectTheSavedGame();
}

TEST_F(PrivateMountTest, AMissingFontIsNamedWithItsPackage) {
    SaveAGame();
    // An empty file system hides the fonts from the child alone.
    const Outcome outcome = RunAfterMounting("--types tmpfs none /usr/share/fonts/truetype/lato");
    EXPECT_THAT(outcome.output, HasSubstr("Is the package fonts-lato installed?"));
    EXPECT_EQ(outcome.exitCode, EXIT_FAILURE);
    ExpectTheSavedGame();
}

}  // namespace
}  // namespace plinth
