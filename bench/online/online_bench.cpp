#include <atomic>
#include <chrono>
#include <random>
#include <thread>

#include <arpa/inet.h>
#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include "online/descriptor.h"
#include "online/harness/caller.h"
#include "online/harness/server_process.h"
#include "online/http/address.h"
#include "online/service/accounts.h"
#include "online/service/leaderboard.h"
#include "online/service/service.h"
#include "support/temporary_folder.h"

// A real plinth-server with a million players, called over the loopback as the game calls it.
namespace plinth::online {
namespace {

using test::Caller;

constexpr int kPlayers = 1'000'000;
constexpr int kTiedScore = 5000;
constexpr int kClients = 64;
constexpr int kWritesPerClient = 250;
constexpr int kIdleConnections = 900;

std::string DeviceOf(int player) { return fmt::format("device {}", player); }

/// Every second player has the same score; the others lie evenly above and below it.
const std::filesystem::path& Populate(const std::filesystem::path& folder) {
    Store store(folder);
    Accounts accounts(store, 100, std::chrono::system_clock::now);
    std::mt19937 random(1);
    store.Transact([&] {
        for (int player = 0; player < kPlayers; ++player) {
            const PlayerKey key = accounts.Create(DeviceOf(player));
            Leaderboard::SetScore(store, key, player % 2 == 0 ? kTiedScore : random() % (2 * kTiedScore));
            store.Run(
                "UPDATE players SET display_name = 'USER 5F5E0FF', avatar_url = hex(randomblob(36)) WHERE player = ?",
                key);
        }
    });
    return folder;
}

const std::string& ServerUrl() {
    static const TemporaryFolder folder;
    static const test::ServerProcess server(Populate(folder.Path()));
    return server.Url();
}

Caller LogIn(int player) { return {Caller::To(ServerUrl()), DeviceOf(player)}; }

/// Scores and gems by turns, as the ends of matches bring them.
void Writes(benchmark::State& state) {
    std::vector<Caller> callers;
    callers.reserve(kClients);
    for (int client = 0; client < kClients; ++client) callers.push_back(LogIn(1 + client * (kPlayers / 100)));

    std::atomic<int> answered = 0;
    const auto write = [&answered](const Caller& caller, int seed) {
        std::mt19937 random(seed);
        for (int i = 0; i < kWritesPerClient; ++i) {
            const int score = static_cast<int>(random() % (2 * kTiedScore));
            const Status status =
                i % 2 == 0 ? caller.Try(UpdateStatistic{{"Medal", score}}) : caller.Try(AddCurrency{{"GM", 1}});
            answered += status == Status::Ok;
        }
    };
    for ([[maybe_unused]] auto pass : state) {
        std::vector<std::jthread> clients;
        clients.reserve(kClients);
        for (int client = 0; client < kClients; ++client) clients.emplace_back(write, callers[client], client);
    }
    state.counters["writes"] = benchmark::Counter(answered, benchmark::Counter::kIsRate);
    state.counters["failed"] = kClients * kWritesPerClient - answered;
    state.SetLabel("target: 2k writes/s or more, from 64 clients");
}
BENCHMARK(Writes)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

/// From connecting to the last row read, for the player in the middle of the tie.
template <class Query>
void Board(benchmark::State& state) {
    const Caller caller = LogIn(kPlayers / 2);
    for ([[maybe_unused]] auto pass : state) {
        if (caller.Call(Query{{"Medal", 100}}).rows.size() != 100) state.SkipWithError("the page is short");
    }
    state.SetLabel("target: 10 ms or less");
}
BENCHMARK(Board<GetLeaderboard>)->Iterations(500)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(Board<GetLeaderboardAround>)->Iterations(500)->UseRealTime()->Unit(benchmark::kMillisecond);

void BoardAmongIdleConnections(benchmark::State& state) {
    const int port = Address::Parse(ServerUrl().substr(ServerUrl().rfind('/') + 1)).port;
    const sockaddr_in address{AF_INET, htons(port), {htonl(INADDR_LOOPBACK)}};
    std::vector<Descriptor> idle(kIdleConnections);
    for (Descriptor& socket : idle) {
        socket = Descriptor(::socket(AF_INET, SOCK_STREAM, 0));
        if (::connect(socket.Number(), reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
            return state.SkipWithError("cannot connect");
        }
    }
    Board<GetLeaderboardAround>(state);
}
BENCHMARK(BoardAmongIdleConnections)->Iterations(500)->UseRealTime()->Unit(benchmark::kMillisecond);

/// A service of its own, called directly, so that its callers can come from addresses of their own.
class PasswordService {
public:
    Caller Join(const std::string& customId, const std::string& address) {
        return {[this](const Request& request) { return _service.Handle(request); }, customId, address};
    }

private:
    TemporaryFolder _folder;
    Service _service{_folder.Path(), {"GM", 100, "Medal", [](std::string_view) { return std::nullopt; }}};
};

constexpr int kOutsiders = 40;

/// The owner's password login while outsiders, each from an address of their own, make accounts and add passwords as
/// fast as they are let. With the argument 1 they move to a new address whenever theirs has used up its ration.
void PasswordLoginAmongOutsiders(benchmark::State& state) {
    const bool moving = state.range(0) == 1;
    PasswordService service;
    std::atomic<bool> done = false;
    std::atomic<int> hashes = 0;
    std::vector<std::jthread> outsiders;
    for (int outsider = 0; outsider < kOutsiders; ++outsider) {
        outsiders.emplace_back([&, outsider] {
            for (int move = 0; !done; ++move) {
                const std::string address = fmt::format("10.{}.{}.{}", outsider, move / 256, move % 256);
                for (int account = 0; !done; ++account) {
                    const std::string id = fmt::format("{} {}", address, account);
                    std::optional<Caller> caller;
                    try {
                        caller.emplace(service.Join(id, address));
                    } catch (const std::runtime_error&) {
                        if (moving) break;
                        continue;
                    }
                    if (caller->Try(AddUsernamePassword{id, "a password", "x@example.org"}) == Status::Ok) {
                        ++hashes;
                    } else if (moving) {
                        break;
                    }
                }
            }
        });
    }
    while (hashes < kOutsiders) std::this_thread::yield();

    double slowest = 0;
    int owners = 0;
    for ([[maybe_unused]] auto pass : state) {
        // An owner of each pass, who set a password on one device and logs in on another.
        state.PauseTiming();
        const std::string name = fmt::format("owner {}", ++owners);
        service.Join(name, fmt::format("192.0.2.{}", owners))
            .Call(AddUsernamePassword{name, "open sesame", "o@example.org"});
        const Caller owner = service.Join(name + " elsewhere", fmt::format("198.51.100.{}", owners));
        state.ResumeTiming();

        const auto start = std::chrono::steady_clock::now();
        if (owner.Try(LoginPassword{name, "open sesame"}) != Status::Ok) state.SkipWithError("the owner is refused");
        slowest = std::max(slowest, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    done = true;
    state.counters["slowest_s"] = slowest;
    state.counters["outsiders_hashes"] = hashes.load();
    state.SetLabel(moving ? "no target: outsiders of endless addresses"
                          : "target: under 1 s, with 40 outsiders hashing");
}
BENCHMARK(PasswordLoginAmongOutsiders)->Arg(0)->Arg(1)->Iterations(8)->UseRealTime()->Unit(benchmark::kMillisecond);

/// A wrong password for a user name that exists, or for one that does not; each try from an address of its own.
template <bool kKnown>
void WrongPassword(benchmark::State& state) {
    PasswordService service;
    service.Join("owner's device", "192.0.2.1").Call(AddUsernamePassword{"owner", "open sesame", "o@example.org"});
    int tries = 0;
    for ([[maybe_unused]] auto pass : state) {
        state.PauseTiming();
        const Caller caller =
            service.Join(fmt::format("device {}", tries), fmt::format("10.0.{}.{}", tries / 256, tries % 256));
        ++tries;
        state.ResumeTiming();
        if (caller.Try(LoginPassword{kKnown ? "owner" : "nobody", "open barley"}) != Status::Unauthorized) {
            state.SkipWithError("not refused as a wrong password");
        }
    }
    state.SetLabel("target: known and unknown names within 10 ms of each other");
}
BENCHMARK(WrongPassword<true>)->Iterations(40)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(WrongPassword<false>)->Iterations(40)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace plinth::online

BENCHMARK_MAIN();
