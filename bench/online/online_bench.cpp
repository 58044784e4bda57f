#include <algorithm>
#include <atomic>
#include <chrono>
#include <climits>
#include <fstream>
#include <random>
#include <thread>

#include <SQLiteCpp/SQLiteCpp.h>
#include <arpa/inet.h>
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <fmt/core.h>
#include <httplib.h>
#include <sched.h>

#include "bare_server.h"
#include "from_address.h"
#include "online/descriptor.h"
#include "online/harness/caller.h"
#include "online/harness/server_process.h"
#include "online/http/address.h"
#include "online/service/accounts.h"
#include "online/service/leaderboard.h"
#include "online/service/ration.h"
#include "online/service/service.h"
#include "support/temporary_folder.h"
#include "targets.h"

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
/// Strangers who keep the password threads busy.
constexpr int kOutsiders = 40;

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
    targets::AtLeast("ratio", 0.8);
    targets::AtMost("p99_ms", 20);
    state.SetLabel(fmt::format("target: ratio 0.8 or more and p99 under 20 ms, from {} clients", kClients));
}
BENCHMARK(Reads<GetLeaderboard>)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(Reads<GetLeaderboardAround>)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

void StopAll(std::vector<std::jthread>& threads) {
    for (std::jthread& thread : threads) thread.request_stop();
}

/// Keeps one connection writing, a score and gems by turns, for as long as it lives.
class OneWriter {
public:
    explicit OneWriter(const Caller& caller, std::atomic<int>* written = nullptr)
        : _thread([&caller, written](const std::stop_token& stop) {
              for (int i = 0; !stop.stop_requested(); ++i) {
                  const Status status = i % 2 == 0 ? caller.Try(UpdateStatistic{{"Medal", i % 10'000}})
                                                   : caller.Try(AddCurrency{{"GM", 1}});
                  if (written && status == Status::Ok) ++*written;
              }
          }) {}

private:
    std::jthread _thread;
};

/// The same reads with no writer and beside one, by turns.
template <class Query>
void ReadsBesideAWriter(benchmark::State& state) {
    const Players players([](int client) { return client * (kPlayers / kClients) + 11; });
    std::vector<std::string> tickets;
    for (const Caller& caller : players.callers) tickets.push_back(caller.session.ticket);
    const Caller writer = LogIn(kPlayers / 3);
    const std::vector<Call> calls{{std::string(Query::kOperation), Encode(Query{{"Medal", 100}})}};
    for ([[maybe_unused]] auto pass : state) {
        Load alone;
        Load besideWriter;
        std::atomic<int> written = 0;
        for (int round = 0; round < kRounds; ++round) {
            alone.Add(Hammer(ServerUrl(), tickets, calls));
            const OneWriter writing(writer, &written);
            besideWriter.Add(Hammer(ServerUrl(), tickets, calls));
        }
        state.counters["writes_per_second"] = written / std::chrono::duration<double>(besideWriter.time).count();
        state.counters["per_second"] = besideWriter.PerSecond();
        state.counters["alone_per_second"] = alone.PerSecond();
        state.counters["ratio"] = besideWriter.PerSecond() / alone.PerSecond();
        state.counters["p99_ms"] = besideWriter.P99();
        state.counters["alone_p99_ms"] = alone.P99();
        state.counters["failed"] = static_cast<double>(besideWriter.failed + alone.failed);
    }
    targets::AtLeast("ratio", 0.5);
    targets::AtMost("p99_ms", 40);
    state.SetLabel(fmt::format("target: ratio 0.5 or more and p99 under 40 ms, from {} clients", kClients));
}
BENCHMARK(ReadsBesideAWriter<GetLeaderboard>)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(ReadsBesideAWriter<GetLeaderboardAround>)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

/// Strangers who check passwords for names that nobody has, each from an address of its own, moving on to another
/// whenever theirs is refused; for as long as this lives.
class Guessers {
public:
    Guessers(int port, int count, int firstAddress) {
        for (int guesser = 0; guesser < count; ++guesser) {
            _threads.emplace_back([=, this](const std::stop_token& stop) {
                for (int move = 0; !stop.stop_requested(); ++move) {
                    FromAddress connection(port, LoopbackAddress(firstAddress + guesser * 10'000 + move));
                    while (!stop.stop_requested() &&
                           connection.Post("login-password", Encode(LoginPassword{"nobody at all", "a guess"})) ==
                               401) {
                        ++checked;
                    }
                }
            });
        }
        while (checked < count) std::this_thread::yield();
    }
    /// All at once, rather than one after another while the rest go on.
    ~Guessers() { StopAll(_threads); }

    std::atomic<int> checked = 0;

private:
    std::vector<std::jthread> _threads;
};

double Median(std::vector<double> values) {
    std::ranges::nth_element(values, values.begin() + std::ssize(values) / 2);
    return values[values.size() / 2];
}

/// A score and then the board around it, again and again, with no strangers and then beside 40 who keep the password
/// threads busy.
void FirstReadAfterAWrite(benchmark::State& state) {
    const Caller caller = LogIn(kPlayers / 4);
    const auto readsAfterWrites = [&] {
        std::vector<double> milliseconds;
        for (int i = 0; i < 60; ++i) {
            caller.Call(UpdateStatistic{{"Medal", 100 + i}});
            const auto start = Clock::now();
            caller.Call(GetLeaderboardAround{{"Medal", 100}});
            milliseconds.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
        }
        return milliseconds;
    };
    const int port = Address::Parse(ServerUrl().substr(ServerUrl().rfind('/') + 1)).port;
    for ([[maybe_unused]] auto pass : state) {
        const std::vector<double> alone = readsAfterWrites();
        const Guessers guessers(port, kOutsiders, 0);
        const std::vector<double> beside = readsAfterWrites();
        state.counters["median_ms"] = Median(beside);
        state.counters["worst_ms"] = std::ranges::max(beside);
        state.counters["alone_median_ms"] = Median(alone);
        state.counters["alone_worst_ms"] = std::ranges::max(alone);
        state.counters["strangers_checks"] = guessers.checked.load();
    }
    targets::AtMost("median_ms", 20);
    state.SetLabel(fmt::format("target: median under 20 ms, beside {} strangers hashing", kOutsiders));
}
BENCHMARK(FirstReadAfterAWrite)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

std::uintmax_t LogBytes() {
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(TheServers().folder.Path() / "backend.sqlite-wal", error);
    return error ? 0 : size;
}

/// Writes alone for a while, then beside 64 readers for two minutes, then alone again, watching the log.
void LogBesideReaders(benchmark::State& state) {
    const Players writers([](int client) { return 5 + client * (kPlayers / kClients); });
    const Players readers([](int client) { return 9 + client * (kPlayers / kClients); });
    std::vector<std::string> readerTickets;
    for (const Caller& caller : readers.callers) readerTickets.push_back(caller.session.ticket);
    const auto watch = [](Clock::duration time) {
        std::uintmax_t most = 0;
        for (const auto end = Clock::now() + time; Clock::now() < end; std::this_thread::sleep_for(100ms)) {
            most = std::max(most, LogBytes());
        }
        return most;
    };
    for ([[maybe_unused]] auto pass : state) {
        std::vector<std::unique_ptr<OneWriter>> writing;
        for (int writer = 0; writer < 4; ++writer)
            writing.push_back(std::make_unique<OneWriter>(writers.callers[writer]));
        const std::uintmax_t resting = watch(10s);

        std::uintmax_t beside = 0;
        {
            std::atomic<bool> reading = true;
            std::jthread readerThreads([&] {
                const std::vector<Call> calls{{"get-leaderboard-around", Encode(GetLeaderboardAround{{"Medal", 100}})},
                                              {"get-leaderboard", Encode(GetLeaderboard{{"Medal", 100}})}};
                while (reading) Hammer(ServerUrl(), readerTickets, calls);
            });
            beside = watch(120s);
            reading = false;
        }
        double backWithin = -1;
        const auto stopped = Clock::now();
        while (Clock::now() - stopped < 20s) {
            if (LogBytes() <= resting) {
                backWithin = std::chrono::duration<double>(Clock::now() - stopped).count();
                break;
            }
            std::this_thread::sleep_for(100ms);
        }
        state.counters["log_MB"] = static_cast<double>(beside) / 1e6;
        state.counters["resting_log_MB"] = static_cast<double>(resting) / 1e6;
        state.counters["back_to_rest_s"] = backWithin;
    }
    targets::AtMost("log_MB", 16);
    targets::AtMost("back_to_rest_s", 10);
    state.SetLabel("target: log 16 MB or less beside 64 readers for 120 s, and back to rest within 10 s of them");
}
BENCHMARK(LogBesideReaders)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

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
    targets::AtLeast("per_second", 3500);
    targets::AtMost("lost", 0);
    state.SetLabel(fmt::format("target: 3,500 a second or more and none lost, from {} clients", kClients));
}
BENCHMARK(Writes)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

/// Drops the folder's files from the system's cache, so that whatever reads them next reads them from the disk.
void DropFromCache(const std::filesystem::path& folder) {
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        const Descriptor file(::open(entry.path().c_str(), O_RDONLY | O_CLOEXEC));
        ::posix_fadvise(file.Number(), 0, 0, POSIX_FADV_DONTNEED);
    }
}

/// Seconds from starting a server on the folder, its files read from the disk, to its listening: the median of five.
double ColdStart(const std::filesystem::path& folder) {
    std::vector<double> seconds;
    for (int start = 0; start < 5; ++start) {
        DropFromCache(folder);
        const Clock::time_point begun = Clock::now();
        const test::ServerProcess server(folder);
        seconds.push_back(std::chrono::duration<double>(Clock::now() - begun).count());
    }
    return Median(seconds);
}

/// A start on a copy of the million players' store, beside one on an empty store.
void Start(benchmark::State& state) {
    const TemporaryFolder empty;
    const TemporaryFolder copy;
    SQLite::Database(TheServers().folder.Path() / "backend.sqlite", SQLite::OPEN_READONLY)
        .exec(fmt::format("VACUUM INTO '{}'", (copy.Path() / "backend.sqlite").string()));
    for (const TemporaryFolder* folder : {&empty, &copy}) const test::ServerProcess first(folder->Path());
    for ([[maybe_unused]] auto pass : state) {
        const double emptySeconds = ColdStart(empty.Path());
        const double storeSeconds = ColdStart(copy.Path());
        state.counters["store_MB"] =
            static_cast<double>(std::filesystem::file_size(copy.Path() / "backend.sqlite")) / 1e6;
        state.counters["empty_s"] = emptySeconds;
        state.counters["store_s"] = storeSeconds;
        state.counters["ratio"] = storeSeconds / emptySeconds;
        targets::Judged("store_s", storeSeconds <= std::max(3 * emptySeconds, emptySeconds + 0.3),
                        fmt::format("{:.3g} s, target: within three times an empty store's {:.3g} s, or 0.3 s more",
                                    storeSeconds, emptySeconds));
    }
    state.SetLabel("target: within three times an empty store's, or 0.3 s more");
}
BENCHMARK(Start)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

/// From connecting to the last row read, for the player in the middle of the tie, alone.
template <class Query>
void Board(benchmark::State& state) {
    const Caller caller = LogIn(kPlayers / 2);
    for ([[maybe_unused]] auto pass : state) {
        if (caller.Call(Query{{"Medal", 100}}).rows.size() != 100) state.SkipWithError("the page is short");
    }
    targets::AtMost(targets::kTime, 10);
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

/// Outsiders, each from an address of their own, who make accounts and add passwords as fast as they are let, for as
/// long as this lives. When `moving`, they move to a new address whenever theirs has used up its ration.
class Outsiders {
public:
    Outsiders(PasswordService& service, bool moving) {
        for (int outsider = 0; outsider < kOutsiders; ++outsider) {
            _threads.emplace_back([&, moving, outsider](const std::stop_token& stop) {
                for (int move = 0; !stop.stop_requested(); ++move) {
                    const std::string address = fmt::format("10.{}.{}.{}", outsider, move / 256, move % 256);
                    for (int account = 0; !stop.stop_requested(); ++account) {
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
    }

    ~Outsiders() { StopAll(_threads); }

    std::atomic<int> hashes = 0;

private:
    std::vector<std::jthread> _threads;
};

/// Owners who set a password on one device and log in on another, six times each, first alone and then from the
/// moment the outsiders come. With the argument 1 the outsiders have endless addresses.
void PasswordLoginAmongOutsiders(benchmark::State& state) {
    constexpr int kOwners = 5;
    constexpr int kLoginsEach = 6;
    PasswordService service;
    for (int owner = 0; owner < kOwners; ++owner) {
        const std::string name = fmt::format("owner {}", owner);
        service.Join(name, fmt::format("192.0.2.{}", owner))
            .Call(AddUsernamePassword{name, "open sesame", "o@example.org"});
    }
    // Each round's devices are at addresses of their own, so that neither round uses up the other's ration.
    const auto logins = [&](int round) {
        std::vector<double> seconds;
        for (int owner = 0; owner < kOwners; ++owner) {
            const std::string name = fmt::format("owner {}", owner);
            const Caller device =
                service.Join(fmt::format("{} elsewhere {}", name, round), fmt::format("198.51.{}.{}", round, owner));
            for (int login = 0; login < kLoginsEach; ++login) {
                const auto start = Clock::now();
                if (device.Try(LoginPassword{name, "open sesame"}) != Status::Ok) seconds.push_back(99);
                seconds.push_back(std::chrono::duration<double>(Clock::now() - start).count());
            }
        }
        return seconds;
    };
    for ([[maybe_unused]] auto pass : state) {
        const std::vector<double> alone = logins(0);
        const Outsiders outsiders(service, state.range(0) == 1);
        const std::vector<double> beside = logins(1);
        state.counters["slowest_s"] = std::ranges::max(beside);
        state.counters["over_1s"] = static_cast<double>(std::ranges::count_if(beside, [](double s) { return s >= 1; }));
        state.counters["tries"] = static_cast<double>(beside.size());
        state.counters["alone_slowest_s"] = std::ranges::max(alone);
        state.counters["outsiders_hashes"] = outsiders.hashes.load();
    }
    if (state.range(0) == 0) targets::AtMost("over_1s", 0);
    state.SetLabel(state.range(0) == 1 ? "no target: outsiders of endless addresses"
                                       : "target: every try under 1 s, with 40 outsiders hashing");
}
BENCHMARK(PasswordLoginAmongOutsiders)->Arg(0)->Arg(1)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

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
    if (!kKnown) targets::Near(targets::kTime, 10, "WrongPassword<true>");
    state.SetLabel("target: known and unknown names within 10 ms of each other");
}
BENCHMARK(WrongPassword<true>)->Iterations(40)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(WrongPassword<false>)->Iterations(40)->UseRealTime()->Unit(benchmark::kMillisecond);

/// How much memory the process has, in bytes.
double ResidentBytes(pid_t process) {
    std::ifstream status(fmt::format("/proc/{}/status", process));
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmRSS:")) return std::stod(line.substr(6)) * 1024;
    }
    return 0;
}

/// Calls from many threads for about two seconds, or until `calls` have been made; returns how many were answered
/// with `expected` each second. `call` is given the thread and the number of the call.
double CallsPerSecond(int threads, int calls, int expected, const std::function<int(int thread, int call)>& call,
                      Clock::duration most = kRoundTime) {
    std::atomic<int> made = 0;
    std::atomic<int> answered = 0;
    const auto start = Clock::now();
    {
        std::vector<std::jthread> callers;
        for (int thread = 0; thread < threads; ++thread) {
            callers.emplace_back([&, thread] {
                for (int number; Clock::now() - start < most && (number = made++) < calls;) {
                    if (call(thread, number) == expected) ++answered;
                }
            });
        }
    }
    return answered / std::chrono::duration<double>(Clock::now() - start).count();
}

/// The processors that this process, and so a server that it starts, may run on.
int Processors() {
    cpu_set_t set;
    return sched_getaffinity(0, sizeof set, &set) == 0 ? CPU_COUNT(&set)
                                                       : static_cast<int>(std::thread::hardware_concurrency());
}

/// A server of its own on an empty store, called from addresses of the loopback.
class GuessedServer {
public:
    static constexpr int kThreads = 16;

    GuessedServer() {
        // Enough passwords side by side that every password thread has taken the memory that it keeps.
        CallsPerSecond(kThreads, 4 * kThreads, 401, [&](int thread, int /*call*/) {
            return FromAddress(_port, LoopbackAddress(_warming + thread)).Post("login-password", _guess);
        });
        for (int i = 0; i < 12; ++i) FromAddress(_port, _refused).Post("login-password", _guess);
    }

    int Port() const { return _port; }
    double Bytes() const { return ResidentBytes(_server.Process()); }

    /// A guess from an address that has used up its passwords, and so is refused at once. From as many callers as
    /// leave a processor each to the threads that answer them: with more, the rate is the scheduler's, and swings
    /// between about 200,000 and 600,000 a second from one round to the next on either server alike.
    double RefusedGuessesPerSecond() const {
        const int threads = std::max(1, Processors() / 2);
        std::vector<FromAddress> connections;
        for (int thread = 0; thread < threads; ++thread) connections.emplace_back(_port, _refused);
        return CallsPerSecond(threads, INT_MAX, 429, [&](int thread, int /*call*/) {
            return connections[thread].Post("login-password", _guess);
        });
    }

    /// One new account from each of `count` addresses that it has never seen.
    double NewAccountsPerSecond(int count, Clock::duration most = kRoundTime) {
        const int first = std::exchange(_nextAddress, _nextAddress + count);
        return CallsPerSecond(
            kThreads, count, 200,
            [&](int /*thread*/, int number) {
                FromAddress connection(_port, LoopbackAddress(first + number));
                return connection.Post("login-custom", Encode(LoginCustom{fmt::format("device {}", first + number)}));
            },
            most);
    }

    /// As many accounts, twenty from each address, as a new-account ration lets an address make at once.
    void AccountsFromFewAddresses(int count) {
        const int first = std::exchange(_nextAddress, _nextAddress + count / 20 + 1);
        CallsPerSecond(
            kThreads, count, 200,
            [&](int /*thread*/, int number) {
                FromAddress connection(_port, LoopbackAddress(first + number / 20));
                return connection.Post("login-custom", Encode(LoginCustom{fmt::format("few {}", number)}));
            },
            10min);
    }

private:
    TemporaryFolder _folder;
    test::ServerProcess _server{_folder.Path()};
    int _port = Address::Parse(_server.Url().substr(_server.Url().rfind('/') + 1)).port;
    std::string _guess = Encode(LoginPassword{"somebody", "a guess"});
    int _warming = 0;
    std::string _refused = LoopbackAddress(kThreads);
    int _nextAddress = kThreads + 1;
};

/// A repeated wrong guess, refused at once, and new accounts from fresh addresses, on a fresh server and by turns on
/// one that has had floods of guesses from one address and from a thousand, and of new accounts from twice as many
/// addresses as a ration remembers. The fresh one is given as many accounts from few addresses, so that the two stores
/// are alike and only the rations differ. The flooded one's first rate is given too, and beside the later rates that of
/// a server on an empty store.
void Guesses(benchmark::State& state) {
    constexpr int kThreads = GuessedServer::kThreads;
    GuessedServer fresh;
    GuessedServer flooded;
    const int port = flooded.Port();
    const double bytesBefore = flooded.Bytes();
    const double firstAccounts = flooded.NewAccountsPerSecond(2000);

    for ([[maybe_unused]] auto pass : state) {
        // 100,000 guesses from one address over 50,000 names.
        const std::string oneAddress = LoopbackAddress(1'000'000);
        std::vector<FromAddress> connections;
        for (int thread = 0; thread < kThreads; ++thread) connections.emplace_back(port, oneAddress);
        CallsPerSecond(
            kThreads, 100'000, 429,
            [&](int thread, int number) {
                return connections[thread].Post(
                    "login-password", Encode(LoginPassword{fmt::format("name {}", number % 50'000), "a guess"}));
            },
            10min);
        // 100,000 more from 1,000 addresses, a hundred each, one after another, as many addresses at once as elsewhere.
        std::atomic<int> checked = 0;
        CallsPerSecond(
            kThreads, 1000, 0,
            [&](int /*thread*/, int address) {
                FromAddress connection(port, LoopbackAddress(1'000'001 + address));
                for (int i = 0; i < 100; ++i) {
                    checked +=
                        connection.Post("login-password",
                                        Encode(LoginPassword{fmt::format("name {} {}", address, i), "a guess"})) == 401;
                }
                return 0;
            },
            10min);
        const double bytesAfterGuesses = flooded.Bytes();
        const double floodAccounts = flooded.NewAccountsPerSecond(2 * static_cast<int>(Ration::kCallers), 10min);
        const double bytesAfter = flooded.Bytes();
        // So that the fresh server's store is as large, and only its rations are not full.
        const double freshBytesBefore = fresh.Bytes();
        fresh.AccountsFromFewAddresses(2000 + 2 * static_cast<int>(Ration::kCallers));
        const double freshGrown = fresh.Bytes() - freshBytesBefore;

        double freshGuesses = 0;
        double laterGuesses = 0;
        double freshAccounts = 0;
        double laterAccounts = 0;
        // The first rate again, on a server of its own in each round, so that the machine's load is the same for both.
        double emptyAccounts = 0;
        // Twice as many rounds as elsewhere: each rate here swings by a tenth from one round to the next.
        constexpr int kFloodRounds = 2 * kRounds;
        for (int round = 0; round < kFloodRounds; ++round) {
            // Each first every other round, since a server called again just after is called faster.
            const bool freshFirst = round % 2 == 0;
            const double first = (freshFirst ? fresh : flooded).RefusedGuessesPerSecond() / kFloodRounds;
            const double second = (freshFirst ? flooded : fresh).RefusedGuessesPerSecond() / kFloodRounds;
            freshGuesses += freshFirst ? first : second;
            laterGuesses += freshFirst ? second : first;
            freshAccounts += fresh.NewAccountsPerSecond(2000) / kFloodRounds;
            laterAccounts += flooded.NewAccountsPerSecond(2000) / kFloodRounds;
            emptyAccounts += GuessedServer().NewAccountsPerSecond(2000) / kFloodRounds;
        }
        state.counters["guess_ratio"] = laterGuesses / freshGuesses;
        state.counters["guesses_per_second"] = laterGuesses;
        state.counters["fresh_guesses_per_second"] = freshGuesses;
        state.counters["accounts_ratio"] = laterAccounts / freshAccounts;
        state.counters["accounts_per_second"] = laterAccounts;
        state.counters["fresh_accounts_per_second"] = freshAccounts;
        state.counters["flood_accounts_per_second"] = floodAccounts;
        state.counters["first_accounts_per_second"] = firstAccounts;
        state.counters["empty_accounts_per_second"] = emptyAccounts;
        state.counters["grown_accounts_ratio"] = laterAccounts / emptyAccounts;
        state.counters["grown_by_guesses_MB"] = (bytesAfterGuesses - bytesBefore) / 1e6;
        state.counters["grown_MB"] = (bytesAfter - bytesBefore) / 1e6;
        state.counters["fresh_grown_by_accounts_MB"] = freshGrown / 1e6;
        state.counters["grown_beyond_accounts_MB"] = (bytesAfter - bytesBefore - freshGrown) / 1e6;
        state.counters["fresh_MB"] = fresh.Bytes() / 1e6;
        state.counters["passwords_checked"] = checked.load();
    }
    for (const char* ratio : {"guess_ratio", "accounts_ratio", "grown_accounts_ratio"}) targets::AtLeast(ratio, 0.8);
    // Every account is kept, and a server's memory grows with its accounts, by some 12 MB for these on the fresh one:
    // what is bounded is what the floods leave beyond that.
    targets::AtMost("grown_beyond_accounts_MB", 10);
    state.SetLabel(
        "target: the three ratios 0.8 or more, and grown by 10 MB or less beyond what as many accounts grow a fresh "
        "server by, beside a fresh server with as many accounts and one with none");
}
BENCHMARK(Guesses)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

/// The figures mean most beside how busy the machine was.
void PrintLoad(std::string_view when) {
    std::string load;
    std::ifstream("/proc/loadavg") >> load;
    fmt::print("Load average {}: {} on {} processors\n", when, load, Processors());
}

}  // namespace
}  // namespace plinth::online

int main(int argc, char** argv) {
    if (argc == 3 && std::string_view(argv[1]) == "--bare") plinth::online::ServeBare(argv[2]);

    benchmark::Initialize(&argc, argv);
    plinth::online::PrintLoad("before");
    plinth::targets::Reporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    plinth::online::PrintLoad("after");
    benchmark::Shutdown();
}
