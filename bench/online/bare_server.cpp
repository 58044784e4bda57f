/*
 * Serves leaderboard pages and balance writes over HTTP straight from an SQLite file, with its SQL
 * and JSON written by hand. A request runs on a pool thread, which opens its own connection with
 * prepared statements on first need and keeps it. Reads settle on a starting place, count the
 * players ahead of it and write out a page from there, while both write routes share one handler.
 */
#include "bare_server.h"

#include <climits>
#include <cstdlib>
#include <optional>

#include <SQLiteCpp/SQLiteCpp.h>
#include <fmt/core.h>
#include <httplib.h>
#include <sys/socket.h>

namespace plinth::online {
namespace {

constexpr int kThreads = 128;
constexpr int kPage = 100;
// How long a statement waits for another connection's lock before it fails.
constexpr int kBusyTimeoutMs = 2000;
constexpr int kRequestsPerConnection = 1000;

void AppendQuoted(std::string& out, const std::string& text) {
    out += '"';
    for (const char c : text) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (static_cast<unsigned char>(c) < ' ') {
            out += fmt::format("\\u{:04x}", c);
        } else {
            out += c;
        }
    }
    out += '"';
}

/// Each thread keeps a connection and its statements.
struct Connection {
    explicit Connection(const std::string& file)
        : database(file, SQLite::OPEN_READWRITE, kBusyTimeoutMs),
          page(database,
               "SELECT public_id, display_name, place, avatar_url FROM standings JOIN players USING (player) "
               "WHERE place >= ? ORDER BY place LIMIT ?"),
          own(database, "SELECT place FROM standings WHERE player = ?"),
          below(database, "SELECT count(*) FROM (SELECT 1 FROM standings WHERE place >= ? LIMIT ?)"),
          first(database,
                "SELECT min(place) FROM (SELECT place FROM standings WHERE place <= ? ORDER BY place DESC LIMIT ?)"),
          tally(database, "SELECT ifnull(sum(players), 0) FROM tallies WHERE shift = ? AND prefix >= ? AND prefix < ?"),
          rest(database, "SELECT count(*) FROM standings WHERE place >= ? AND place < ?"),
          write(database, "UPDATE players SET balance = balance + 1 WHERE player = ?") {
        // With FULL, a commit waits until its data is synced to disk, so each balance write bears
        // that cost.
        database.exec("PRAGMA synchronous = FULL; PRAGMA mmap_size = 1073741824");
    }

    std::int64_t Single(SQLite::Statement& statement) {
        statement.executeStep();
        const std::int64_t value = statement.getColumn(0).getInt64();
        // The value is read before the reset, which ends the read and lets the statement be bound
        // again.
        statement.reset();
        return value;
    }

    /// The players ahead of a place, from the store's tallies of place prefixes.
    std::int64_t CountAhead(std::int64_t place) {
        std::int64_t ahead = 0;
        std::int64_t counted = 0;
        // From coarse to fine, each step adds the whole prefixes between what is counted and the
        // place, then moves the count up to the place rounded down. For place 5000 the first four
        // steps add nothing, shift 11 adds prefixes 0 and 1, which cover places 0 to 4095, and the
        // last query counts 4096 to 4999 row by row.
        for (const int shift : {53, 43, 32, 22, 11}) {
            tally.bind(1, shift);
            tally.bind(2, counted >> shift);
            tally.bind(3, place >> shift);
            ahead += Single(tally);
            counted = place >> shift << shift;
        }
        rest.bind(1, counted);
        rest.bind(2, place);
        return ahead + Single(rest);
    }

    std::string PageFrom(std::int64_t place) {
        // One transaction gives the count and the rows the same view of the data, so positions fit
        // the rows even while others write.
        database.exec("BEGIN");
        std::int64_t position = CountAhead(place);
        std::string out = R"({"rows":[)";
        page.bind(1, place);
        page.bind(2, kPage);
        while (page.executeStep()) {
            if (out.back() != '[') out += ',';
            out += R"({"avatarUrl":)";
            AppendQuoted(out, page.getColumn(3).getString());
            out += R"(,"displayName":)";
            AppendQuoted(out, page.getColumn(1).getString());
            out += R"(,"playerId":)";
            AppendQuoted(out, page.getColumn(0).getString());
            // Positions count from 0. The upper half of a place holds INT_MAX less the value, so
            // ascending places give descending values: an upper half of INT_MAX - 1500 comes out
            // as 1500.
            out += fmt::format(R"(,"position":{},"value":{}}})", position++,
                               INT_MAX - static_cast<int>(page.getColumn(2).getInt64() >> 32));
        }
        page.reset();
        database.exec("COMMIT");
        return out + "]}";
    }

    std::string PageAround(std::int64_t player) {
        own.bind(1, player);
        const std::int64_t place = Single(own);
        below.bind(1, place);
        // Counts the player and those after, up to 50. With all 50 there, the next query steps
        // back over 51 places, the player's own included, so 50 go ahead; with only 10 it steps
        // back over 91, and the page still fills to 100 if enough players are ahead.
        below.bind(2, kPage - kPage / 2);
        first.bind(1, place);
        first.bind(2, kPage - Single(below) + 1);
        return PageFrom(Single(first));
    }

    // Declared before the statements, which are prepared on it and must be destroyed first.
    SQLite::Database database;
    SQLite::Statement page, own, below, first, tally, rest, write;
};

/// Keeps connections open as long as ours does, sends at once and queues as many callers.
class Server : public httplib::Server {
public:
    Server() {
        set_keep_alive_max_count(kRequestsPerConnection);
        set_tcp_nodelay(true);
    }

    // Listens a second time on the bound socket to raise its queue of waiting callers to the
    // system's limit; accepting starts only with listen_after_bind.
    int Listen() {
        const int port = bind_to_any_port("127.0.0.1");
        ::listen(svr_sock_, SOMAXCONN);
        return port;
    }
};

}  // namespace

void ServeBare(const std::filesystem::path& file) {
    Server server;
    server.new_task_queue = [] { return new httplib::ThreadPool(kThreads); };
    const auto connection = [name = file.string()]() -> Connection& {
        thread_local std::optional<Connection> own;
        if (!own) own.emplace(name);
        return *own;
    };
    const auto player = [](const httplib::Request& request) {
        // The size of "Bearer" counts its closing null, so 7 characters are skipped, the space
        // among them: "Bearer 42" gives 42.
        return std::int64_t{std::atoll(request.get_header_value("Authorization").substr(std::size("Bearer")).c_str())};
    };
    const auto json = [](httplib::Response& response, std::string body) {
        response.body = std::move(body);
        response.set_header("Content-Type", "application/json");
    };

    server.Post("/v1/get-leaderboard",
                [&](const httplib::Request&, httplib::Response& out) { json(out, connection().PageFrom(0)); });
    server.Post("/v1/get-leaderboard-around", [&](const httplib::Request& in, httplib::Response& out) {
        json(out, connection().PageAround(player(in)));
    });
    // Each write is a transaction of its own.
    const auto write = [&](const httplib::Request& in, httplib::Response& out) {
        Connection& own = connection();
        own.write.bind(1, player(in));
        own.write.exec();
        own.write.reset();
        json(out, "{}");
    };
    server.Post("/v1/update-statistic", write);
    server.Post("/v1/add-currency", write);

    const int port = server.Listen();
    fmt::print("Listening on http://127.0.0.1:{}\n", port);
    // Output to a pipe is buffered, and a reader waiting for the port would otherwise not see it
    // while the server runs.
    std::fflush(stdout);
    server.listen_after_bind();
    // Reached only once listening has ended, which counts as a failure here.
    std::exit(EXIT_FAILURE);
}

}  // namespace plinth::online
