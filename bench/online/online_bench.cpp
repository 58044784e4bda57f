#include <algorithm>
#include <atomic>
#include <chrono>
#include <fstream>
#include <random>
#include <thread>

#include <arpa/inet.h>
#include <benchmark/benchmark.h>
#include <fmt/core.h>
#include <httplib.h>

#include "bare_server.h"
#include "online/descriptor.h"
#include "online/harness/caller.h"
#include "online/harness/server_process.h"
#include "online/http/address.h"
#include "online/service/accounts.h"
#include "online/service/leaderboard.h"
#include "online/service/service.h"
#include "support/temporary_folder.h"

// A real plinth-server with a million players, called over the loopback as the game calls it, and beside it the bare
// server on the same store, taking turns at the same load.
namespace plinth::online {
namespace {

using namespace std::chrono_literals;
using test::Caller;
using Clock = std::chrono::steady_clock;

constexpr int kPlayers = 1'000'000;
constexpr int kTiedScore = 5000;
constexpr int kClients = 64;
constexpr int kIdleConnections = 900;
constexpr int kRounds = 3;
constexpr auto kRoundTime = 2s;

std::string DeviceOf(int player) { return fmt::format("device {}", player); }
/// Players were made in order, so this is the store's number of one.
PlayerKey KeyOf(int player) { return player + 1; }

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

struct Servers {
    TemporaryFolder folder;
    test::ServerProcess ours{Populate(folder.Path())};
    test::ServerProcess bare{
        {std::filesystem::read_symlink("/proc/self/exe"), "--bare", folder.Path() / "backend.sqlite"}};
};

const Servers& TheServers() {
    static const Servers servers;
    return servers;
}

const std::string& ServerUrl() { return TheServers().ours.Url(); }

Caller LogIn(int player) { return {Caller::To(ServerUrl()), DeviceOf(player)}; }

/// The callers of a load: one player each, known to our server by a ticket. The bare server's callers are their
/// neighbours, known by their numbers, so that the two servers never write to the same rows.
struct Players {
    explicit Players(const std::function<int(int client)>& playerOf) {
        for (int client = 0; client < kClients; ++client) {
            callers.push_back(LogIn(playerOf(client)));
            keys.push_back(std::to_string(KeyOf(playerOf(client) + 1)));
        }
    }

    std::vector<Caller> callers;
    std::vector<std::string> keys;
};

struct Call {
    std::string operation;
    std::string body;
};

/// What a server did under a load, over all its turns.
struct Load {
    std::int64_t answered = 0;
    std::int64_t failed = 0;
    Clock::duration time{};
    std::vector<float> milliseconds;
    /// For each client, how many calls of each kind were answered.
    std::vector<std::vector<int>> answeredByCall;

    void Add(const Load& turn) {
        answered += turn.answered;
        failed += turn.failed;
        time += turn.time;
        milliseconds.insert(milliseconds.end(), turn.milliseconds.begin(), turn.milliseconds.end());
        answeredByCall.resize(turn.answeredByCall.size());
        for (std::size_t client = 0; client < turn.answeredByCall.size(); ++client) {
            answeredByCall[client].resize(turn.answeredByCall[client].size());
            for (std::size_t call = 0; call < turn.answeredByCall[client].size(); ++call) {
                answeredByCall[client][call] += turn.answeredByCall[client][call];
            }
        }
    }

    double PerSecond() const { return static_cast<double>(answered) / std::chrono::duration<double>(time).count(); }

    double P99() {
        if (milliseconds.empty()) return 0;
        const auto at = milliseconds.begin() + static_cast<std::ptrdiff_t>(milliseconds.size() * 99 / 100);
        std::ranges::nth_element(milliseconds, at);
        return *at;
    }
};

/// Every client on a connection of its own, calling again as soon as it is answered, for one turn.
Load Hammer(const std::string& url, const std::vector<std::string>& tickets, const std::vector<Call>& calls) {
    Load load;
    load.answeredByCall.assign(tickets.size(), std::vector<int>(calls.size()));
    std::mutex merging;
    const Clock::time_point start = Clock::now();
    const Clock::time_point end = start + kRoundTime;
    {
        std::vector<std::jthread> clients;
        for (std::size_t client = 0; client < tickets.size(); ++client) {
            clients.emplace_back([&, client] {
                httplib::Client connection(url);
                connection.set_keep_alive(true);
                connection.set_tcp_nodelay(true);
                connection.set_read_timeout(10s);
                const httplib::Headers headers{{"Authorization", "Bearer " + tickets[client]}};
                std::vector<float> milliseconds;
                std::int64_t failed = 0;
                for (std::size_t i = client; Clock::now() < end; ++i) {
                    const Call& call = calls[i % calls.size()];
                    const Clock::time_point sent = Clock::now();
                    const httplib::Result result =
                        connection.Post(("/v1/" + call.operation).c_str(), headers, call.body, "application/json");
                    milliseconds.push_back(std::chrono::duration<float, std::milli>(Clock::now() - sent).count());
                    if (result && result->status == 200) {
                        ++load.answeredByCall[client][i % calls.size()];
                    } else {
                        ++failed;
                    }
                }
                const std::scoped_lock lock(merging);
                load.answered += std::ssize(milliseconds) - failed;
                load.failed += failed;
                load.milliseconds.insert(load.milliseconds.end(), milliseconds.begin(), milliseconds.end());
            });
        }
    }
    load.time = Clock::now() - start;
    return load;
}

/// Both servers by turns, so that what else the machine is doing weighs on both alike.
std::pair<Load, Load> SideBySide(const Players& players, const std::vector<Call>& calls) {
    std::vector<std::string> tickets;
    for (const Caller& caller : players.callers) tickets.push_back(caller.session.ticket);
    std::pair<Load, Load> loads;
    for (int round = 0; round < kRounds; ++round) {
        loads.second.Add(Hammer(TheServers().bare.Url(), players.keys, calls));
        loads.first.Add(Hammer(ServerUrl(), tickets, calls));
    }
    return loads;
}

void Report(benchmark::State& state, Load& ours, Load& bare) {
    state.counters["per_second"] = ours.PerSecond();
    state.counters["bare_per_second"] = bare.PerSecond();
    state.counters["ratio"] = ours.PerSecond() / bare.PerSecond();
    state.counters["p99_ms"] = ours.P99();
    state.counters["bare_p99_ms"] = bare.P99();
    state.counters["failed"] = static_cast<double>(ours.failed);
}

/// A page of 100 at once from every client, the players spread over the board.
template <class Query>
void Reads(benchmark::State& state) {
    const Players players([](int client) { return client * (kPlayers / kClients) + 7; });
    const std::vector<Call> calls{{std::string(Query::kOperation), Encode(Query{{"Medal", 100}})}};
    for ([[maybe_unused]] auto pass : state) {
        auto [ours, bare] = SideBySide(players, calls);
        Report(state, ours, bare);
    }
    state.SetLabel(fmt::format("target: ratio 0.8 or more and p99 under 20 ms, from {} clients", kClients));
}
BENCHMARK(Reads<GetLeaderboard>)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(Reads<GetLeaderboardAround>)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

/// Scores and gems by turns, as the ends of matches bring them. The bare server makes each a transaction of its own.
void Writes(benchmark::State& state) {
    const Players players([](int client) { return 1 + client * (kPlayers / 100); });
    std::vector<int> gemsBefore;
    for (const Caller& caller : players.callers) gemsBefore.push_back(caller.Gems());

    std::vector<Call> calls;
    std::mt19937 random(1);
    for (int i = 0; i < 16; ++i) {
        calls.push_back({"update-statistic", Encode(UpdateStatistic{{"Medal", static_cast<int>(random() % 10'000)}})});
        calls.push_back({"add-currency", Encode(AddCurrency{{"GM", 1}})});
    }
    for ([[maybe_unused]] auto pass : state) {
        auto [ours, bare] = SideBySide(players, calls);
        Report(state, ours, bare);

        // Whatever was answered has to be in the store.
        int lost = 0;
        for (int client = 0; client < kClients; ++client) {
            int added = 0;
            for (std::size_t call = 1; call < calls.size(); call += 2) added += ours.answeredByCall[client][call];
            lost += std::abs(players.callers[client].Gems() - gemsBefore[client] - added);
        }
        state.counters["lost"] = lost;
    }
    state.SetLabel(fmt::format("target: 3,500 a second or more and none lost, from {} clients", kClients));
}
BENCHMARK(Writes)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

/// From connecting to the last row read, for the player in the middle of the tie, alone.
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

/// The figures mean most beside how busy the machine was.
void PrintLoad(std::string_view when) {
    std::string load;
    std::ifstream("/proc/loadavg") >> load;
    fmt::print("Load average {}: {} on {} processors\n", when, load, std::thread::hardware_concurrency());
}

}  // namespace
}  // namespace plinth::online

int main(int argc, char** argv) {
    if (argc == 3 && std::string_view(argv[1]) == "--bare") plinth::online::ServeBare(argv[2]);

    benchmark::Initialize(&argc, argv);
    plinth::online::PrintLoad("before");
    benchmark::RunSpecifiedBenchmarks();
    plinth::online::PrintLoad("after");
    benchmark::Shutdown();
}
