#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <system_error>

#include <CLI/CLI.hpp>
#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <sys/resource.h>

#include "base/files.h"
#include "core/tables/table_data_manager.h"
#include "data/online/backend_setup.h"
#include "online/descriptor.h"
#include "online/http/http_server.h"
#include "online/service/service.h"
#include "online/service/store_repair.h"

namespace plinth {
namespace {

/// Keeps other servers from the folder for as long as the result is open. The system lifts the lock when the process
/// ends, so a crash leaves none behind.
online::Descriptor HoldFolder(const std::filesystem::path& folder) {
    const auto failure = [&] {
        return std::system_error(errno, std::generic_category(), "Cannot use the data folder " + folder.string());
    };
    std::filesystem::create_directories(folder);
    online::Descriptor lock(::open((folder / "lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR));
    if (!lock.IsOpen()) throw failure();
    if (::flock(lock.Number(), LOCK_EX | LOCK_NB) != 0) {
        if (errno != EWOULDBLOCK) throw failure();
        throw std::runtime_error(fmt::format(
            "The data folder {} is in use: another program, most likely another server, holds the lock on {}. Stop it, "
            "or give another --data-dir.",
            folder.string(), (folder / "lock").string()));
    }
    return lock;
}

void LoadGameData() {
    const std::filesystem::path file = ProgramDirectory() / "alltables.bytes";
    if (!TableDataManager::Parse(ReadFile(file))) throw std::runtime_error(file.string() + " is damaged.");
}

/// Takes as many open files as the system allows, and returns how many connections that leaves room for.
std::size_t MakeRoomForConnections() {
    rlimit files{};
    getrlimit(RLIMIT_NOFILE, &files);
    files.rlim_cur = files.rlim_max;
    setrlimit(RLIMIT_NOFILE, &files);
    getrlimit(RLIMIT_NOFILE, &files);
    return files.rlim_cur / 2;
}

/// Holds the signals back from this thread and from all that it starts, so that they can be waited for.
sigset_t HoldStopSignals() {
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
    return signals;
}

/// Over plain HTTP, whoever is on the way reads the device ids, passwords and tickets of the players.
void WarnOfPlainHttp(const online::ServerSettings& settings) {
    if (!settings.certificateFile.empty() || settings.address.IsLoopback()) return;
    fmt::print(stderr,
               "plinth-server: warning: {} can be reached beyond this machine, but without --cert and --key it speaks "
               "plain HTTP, in which the players' passwords and tickets can be read on the way.\n",
               settings.address.ToString());
}

void ServeUntilStopped(const std::string& dataFolder, online::ServerSettings settings) {
    const online::Descriptor folder = HoldFolder(dataFolder);
    LoadGameData();
    settings.maxConnections = std::min(settings.maxConnections, MakeRoomForConnections());
    const sigset_t stopSignals = HoldStopSignals();

    // A large store would take seconds to read through before the first call.
    const auto open = [&] {
        try {
            return std::make_unique<online::Service>(dataFolder, GameTitle(), std::chrono::system_clock::now,
                                                     online::Store::Check::Beside);
        } catch (const std::exception& failure) {
            throw std::runtime_error(online::Store::Explain(dataFolder, failure));
        }
    };
    const std::unique_ptr<online::Service> service = open();
    const online::HttpServer server(settings, [&](const online::Request& request) { return service->Handle(request); });
    fmt::print("Listening on {}\n", server.Url());
    std::fflush(stdout);

    int signal = 0;
    sigwait(&stopSignals, &signal);
}

/// With no server on the folder, makes a new store of what can be read from a damaged one, and tells what it kept.
void Repair(const std::string& dataFolder) {
    const online::Descriptor folder = HoldFolder(dataFolder);
    const online::Repair repair = online::RepairStore(dataFolder);
    fmt::print("Set the damaged store aside as {}, and made a new one of what could be read:\n", repair.aside.string());
    bool whole = true;
    for (const online::Repair::Table& table : repair.tables) {
        fmt::print("  {}: {} rows kept{}\n", table.name, table.kept,
                   table.unread ? fmt::format("; some could not be read ({})", *table.unread) : "");
        whole = whole && !table.unread;
    }
    std::puts(whole ? "Every row could be read, and every index was built again."
                    : "The rows that could not be read are lost, unless a copy of the store has them.");
}

}  // namespace
}  // namespace plinth

int main(int argc, char** argv) try {
    std::string dataFolder;
    std::string address = "127.0.0.1:8640";
    plinth::online::ServerSettings settings;

    CLI::App program("Plinth's shared backend: accounts, gems, purchases and the leaderboard");
    program.add_option("--data-dir", dataFolder, "The folder of the store; made when missing")->required();
    program.add_option("--listen", address, "The address and port; port 0 takes a free one")->capture_default_str();
    CLI::Option* certificate = program.add_option("--cert", settings.certificateFile, "A PEM certificate, for https");
    program.add_option("--key", settings.keyFile, "Its PEM key")->needs(certificate);
    certificate->needs("--key");
    bool repair = false;
    program
        .add_flag("--repair", repair,
                  "With the server stopped, set a damaged store aside and make a new one of every row that can be "
                  "read, then end")
        ->excludes("--listen")
        ->excludes(certificate);
    CLI11_PARSE(program, argc, argv);

    if (repair) {
        plinth::Repair(dataFolder);
        return EXIT_SUCCESS;
    }

    settings.address = plinth::online::Address::Parse(address);
    plinth::WarnOfPlainHttp(settings);
    plinth::ServeUntilStopped(dataFolder, settings);
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    fmt::print(stderr, "plinth-server: {}\n", error.what());
    return EXIT_FAILURE;
}
