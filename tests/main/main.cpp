// Runs the tests, then checks that they left no thread running behind them.

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include <gmock/gmock.h>

namespace plinth {
namespace {

/// The names of the process's threads but the calling one.
std::vector<std::string> OtherThreads() {
    const std::string self = std::to_string(::gettid());
    std::vector<std::string> names;
    for (const auto& task : std::filesystem::directory_iterator("/proc/self/task")) {
        if (task.path().filename() == self) continue;
        std::string name;
        std::getline(std::ifstream(task.path() / "comm"), name);
        names.push_back(name.empty() ? task.path().filename().string() : name);
    }
    return names;
}

/// Every thread has to be stopped and joined by whoever started it. One that is still running when the process ends
/// races the leak checker, which stops and scans every thread there is, and takes its end for a crash of its own.
class NoThreadOutlivesTheTests final : public testing::Environment {
    void TearDown() override {
        using namespace std::chrono_literals;
        // A joined thread can stay listed for a moment after it has ended.
        const auto due = std::chrono::steady_clock::now() + 5s;
        std::vector<std::string> running = OtherThreads();
        for (; !running.empty() && std::chrono::steady_clock::now() < due; running = OtherThreads()) {
            std::this_thread::sleep_for(10ms);
        }
        EXPECT_THAT(running, testing::IsEmpty()) << "Threads still running after the last test";
    }
};

}  // namespace
}  // namespace plinth

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    testing::AddGlobalTestEnvironment(new plinth::NoThreadOutlivesTheTests);
    return RUN_ALL_TESTS();
}
