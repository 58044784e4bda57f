/*
 * Carries HTTP between a client and a server through a listening socket of its own. One thread
 * accepts connections and gives each to a carrier thread, which polls both ends and applies the
 * mode as bytes arrive. Requests are noted and their operations queued; the server's answers are
 * cut into whole messages and matched to that queue in order. The mode, status and port are
 * atomics that a test may change while traffic flows, and the mutex guards the counts, the
 * rewriting and the list of carriers.
 */
#include "online/harness/relay.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <stdexcept>
#include <utility>

#include <fmt/core.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>

namespace plinth::test {
namespace {

using Clock = std::chrono::steady_clock;

// Nothing wakes a waiting thread when the relay stops, so this bounds how long it takes to notice.
constexpr int kPollMs = 50;

int PortOf(const std::string& url) { return std::stoi(url.substr(url.rfind(':') + 1)); }

sockaddr_in Loopback(int port) {
    return {.sin_family = AF_INET,
            .sin_port = htons(static_cast<std::uint16_t>(port)),
            .sin_addr = {htonl(INADDR_LOOPBACK)}};
}

// One send may take only part of the data, hence the loop. MSG_NOSIGNAL turns a closed peer into a
// false result instead of a SIGPIPE that would end the test program. A size of 0 succeeds without
// sending.
bool SendAll(int socket, const char* data, ssize_t size) {
    while (size > 0) {
        const ssize_t sent = ::send(socket, data, static_cast<std::size_t>(size), MSG_NOSIGNAL);
        if (sent <= 0) return false;
        data += sent;
        size -= sent;
    }
    return true;
}

}  // namespace

Relay::Relay(const std::string& serverUrl)
    : _listener(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)), _port(PortOf(serverUrl)) {
    // Port 0 lets the system choose a free one, and getsockname below reads back which it was.
    sockaddr_in address = Loopback(0);
    socklen_t size = sizeof address;
    if (::bind(_listener.Number(), reinterpret_cast<sockaddr*>(&address), size) != 0 ||
        ::getsockname(_listener.Number(), reinterpret_cast<sockaddr*>(&address), &size) != 0 ||
        ::listen(_listener.Number(), 16) != 0) {
        throw std::runtime_error("The relay cannot listen.");
    }
    _url = fmt::format("http://127.0.0.1:{}", ntohs(address.sin_port));
    _acceptor = std::thread([this] { Accept(); });
}

Relay::~Relay() {
    _stopping = true;
    // The acceptor goes first because it alone adds carriers; once it has ended, the list can be
    // walked without the lock.
    _acceptor.join();
    for (std::thread& carrier : _carriers) carrier.join();
}

void Relay::Retarget(const std::string& serverUrl) { _port = PortOf(serverUrl); }

void Relay::Rewrite(std::string operation, Rewriter rewriter) {
    // Pass checks the mode and calls the rewriter under the same lock, so it cannot pair the new
    // operation with the old rewriter.
    const std::scoped_lock lock(_mutex);
    _rewritten = std::move(operation);
    _rewriter = std::move(rewriter);
    _mode = Mode::Rewrites;
}

int Relay::Asked(std::string_view operation) {
    const std::scoped_lock lock(_mutex);
    const auto found = _asked.find(operation);
    return found == _asked.end() ? 0 : found->second;
}

std::string Relay::Note(std::string_view bytes) {
    constexpr std::string_view kStart = "POST /v1/";
    // "POST /v1/Ping HTTP/1.1" gives "Ping". A later piece of a long request does not begin like
    // this, so it gives an empty name and is not counted again.
    if (!bytes.starts_with(kStart)) return {};
    bytes.remove_prefix(kStart.size());
    std::string operation(bytes.substr(0, bytes.find_first_of(" ?")));
    const std::scoped_lock lock(_mutex);
    ++_asked[operation];
    return operation;
}

// An answer that is still incomplete stays in `answers` until a later call brings the rest, so the
// result may be empty.
std::string Relay::Pass(std::string& answers, std::deque<std::string>& asked) {
    std::string passed;
    while (true) {
        const std::size_t headEnd = answers.find("\r\n\r\n");
        if (headEnd == std::string::npos) break;
        // Keeps the line break of the last header but not the blank line, so each header, even the
        // last, ends in a break that the searches below can find.
        std::string head = answers.substr(0, headEnd + 2);
        // Header names may come in any case. The copy has the same length, so positions found in
        // it hold for `head` too.
        std::string lower = head;
        std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return std::tolower(c); });
        const std::size_t field = lower.find("\r\ncontent-length:");
        if (field == std::string::npos) {
            // Not framed as the server frames its answers: passed on as it is.
            passed += std::exchange(answers, {});
            break;
        }
        const std::size_t valueStart = field + std::string_view("\r\ncontent-length:").size();
        const std::size_t valueEnd = head.find("\r\n", valueStart);
        const std::size_t length = std::stoul(head.substr(valueStart, valueEnd - valueStart));
        // With the head ending at 100 and a length of 20, the answer is whole at 124 bytes: the 4
        // are the blank line's breaks.
        if (answers.size() < headEnd + 4 + length) break;
        std::string body = answers.substr(headEnd + 4, length);
        answers.erase(0, headEnd + 4 + length);
        // HTTP/1.1 answers come in the order of their requests on a connection, so the oldest
        // operation waiting is the one answered.
        const std::string operation = asked.empty() ? std::string() : asked.front();
        if (!asked.empty()) asked.pop_front();
        {
            // The rewriter runs with the lock held, so it must not call Asked or Rewrite on this
            // relay.
            const std::scoped_lock lock(_mutex);
            if (_mode == Mode::Rewrites && _rewriter && operation == _rewritten) {
                body = _rewriter(body);
                // The client frames the answer by this number, so it must follow the new body:
                // "Content-Length: 5" becomes "Content-Length: 12" for 12 bytes.
                head = head.substr(0, valueStart) + fmt::format(" {}", body.size()) + head.substr(valueEnd);
            }
        }
        passed += head + "\r\n" + body;
    }
    return passed;
}

void Relay::Accept() {
    while (!Stopping()) {
        pollfd waiting{.fd = _listener.Number(), .events = POLLIN};
        if (::poll(&waiting, 1, kPollMs) <= 0) continue;
        online::Descriptor client(::accept4(_listener.Number(), nullptr, nullptr, SOCK_CLOEXEC));
        if (!client.IsOpen() || _mode == Mode::Down) continue;
        const std::scoped_lock lock(_mutex);
        // The port is read here, once per connection, which is why Retarget leaves the open ones
        // with their old server. Finished carriers stay in the list until the destructor joins
        // them.
        _carriers.emplace_back(
            [this, client = std::move(client), port = _port.load()]() mutable { Carry(std::move(client), port); });
    }
}

void Relay::Carry(online::Descriptor client, int port) {
    const online::Descriptor server(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0));
    const sockaddr_in address = Loopback(port);
    if (::connect(server.Number(), reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) return;

    Clock::time_point asked = Clock::now();
    std::array<char, 16 * 1024> buffer{};
    // The operations asked for on this connection whose answers are yet to pass, and the bytes of those answers.
    std::deque<std::string> operations;
    std::string answers;
    while (!Stopping()) {
        std::array<pollfd, 2> ends{pollfd{.fd = client.Number(), .events = POLLIN},
                                   pollfd{.fd = server.Number(), .events = POLLIN}};
        if (::poll(ends.data(), ends.size(), kPollMs) <= 0) continue;
        // Any event counts, a hang-up or error too: recv then reports the end and the connection
        // is dropped.
        if (ends[0].revents != 0) {
            const ssize_t size = ::recv(client.Number(), buffer.data(), buffer.size(), 0);
            if (size <= 0 || _mode == Mode::Down) return;
            std::string operation = Note({buffer.data(), static_cast<std::size_t>(size)});
            // Already counted by Note, but not queued, as no answer from the server will come for
            // it.
            if (_mode == Mode::Answers) {
                const std::string page = "<html><body>Not here.</body></html>";
                const std::string answer = fmt::format(
                    "HTTP/1.1 {} Refused\r\nContent-Type: text/html\r\n"
                    "Content-Length: {}\r\n\r\n{}",
                    _status.load(), page.size(), page);
                if (!SendAll(client.Number(), answer.data(), static_cast<ssize_t>(answer.size()))) return;
                continue;
            }
            // The exchange lets just one carrier take the late request, even when several
            // connections ask at once; the others find the mode already Through.
            if (Mode late = Mode::Late; _mode.compare_exchange_strong(late, Mode::Through)) {
                const Clock::time_point due = Clock::now() + kSlowAnswer;
                while (!Stopping() && Clock::now() < due)
                    std::this_thread::sleep_for(std::chrono::milliseconds(kPollMs));
            }
            if (!operation.empty()) operations.push_back(std::move(operation));
            if (!SendAll(server.Number(), buffer.data(), size)) return;
            asked = Clock::now();
        }
        if (ends[1].revents != 0) {
            const ssize_t size = ::recv(server.Number(), buffer.data(), buffer.size(), 0);
            if (size <= 0) return;
            if (_mode == Mode::Slow) {
                // Measured from when the request was last forwarded: an answer that took 2 seconds
                // waits 5 more, and further pieces after that pass without another wait.
                while (!Stopping() && Clock::now() < asked + kSlowAnswer)
                    std::this_thread::sleep_for(std::chrono::milliseconds(kPollMs));
            }
            answers.append(buffer.data(), static_cast<std::size_t>(size));
            const std::string passed = Pass(answers, operations);
            if (!SendAll(client.Number(), passed.data(), static_cast<ssize_t>(passed.size()))) return;
        }
    }
}

}  // namespace plinth::test
