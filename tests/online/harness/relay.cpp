#include "online/harness/relay.h"

#include <array>
#include <stdexcept>

#include <fmt/core.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>

namespace plinth::test {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int kPollMs = 50;

int PortOf(const std::string& url) { return std::stoi(url.substr(url.rfind(':') + 1)); }

sockaddr_in Loopback(int port) {
    return {.sin_family = AF_INET,
            .sin_port = htons(static_cast<std::uint16_t>(port)),
            .sin_addr = {htonl(INADDR_LOOPBACK)}};
}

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
    _acceptor.join();
    for (std::thread& carrier : _carriers) carrier.join();
}

void Relay::Retarget(const std::string& serverUrl) { _port = PortOf(serverUrl); }

void Relay::Accept() {
    while (!Stopping()) {
        pollfd waiting{.fd = _listener.Number(), .events = POLLIN};
        if (::poll(&waiting, 1, kPollMs) <= 0) continue;
        online::Descriptor client(::accept4(_listener.Number(), nullptr, nullptr, SOCK_CLOEXEC));
        if (!client.IsOpen() || _mode == Mode::Down) continue;
        const std::scoped_lock lock(_mutex);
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
    while (!Stopping()) {
        std::array<pollfd, 2> ends{pollfd{.fd = client.Number(), .events = POLLIN},
                                   pollfd{.fd = server.Number(), .events = POLLIN}};
        if (::poll(ends.data(), ends.size(), kPollMs) <= 0) continue;
        if (ends[0].revents != 0) {
            const ssize_t size = ::recv(client.Number(), buffer.data(), buffer.size(), 0);
            if (size <= 0 || _mode == Mode::Down) return;
            if (_mode == Mode::Answers) {
                const std::string page = "<html><body>Not here.</body></html>";
                const std::string answer = fmt::format(
                    "HTTP/1.1 {} Refused\r\nContent-Type: text/html\r\n"
                    "Content-Length: {}\r\n\r\n{}",
                    _status.load(), page.size(), page);
                if (!SendAll(client.Number(), answer.data(), static_cast<ssize_t>(answer.size()))) return;
                continue;
            }
            if (Mode late = Mode::Late; _mode.compare_exchange_strong(late, Mode::Through)) {
                const Clock::time_point due = Clock::now() + kSlowAnswer;
                while (!Stopping() && Clock::now() < due)
                    std::this_thread::sleep_for(std::chrono::milliseconds(kPollMs));
            }
            if (!SendAll(server.Number(), buffer.data(), size)) return;
            asked = Clock::now();
        }
        if (ends[1].revents != 0) {
            const ssize_t size = ::recv(server.Number(), buffer.data(), buffer.size(), 0);
            if (size <= 0) return;
            if (_mode == Mode::Slow) {
                while (!Stopping() && Clock::now() < asked + kSlowAnswer)
                    std::this_thread::sleep_for(std::chrono::milliseconds(kPollMs));
            }
            if (!SendAll(client.Number(), buffer.data(), size)) return;
        }
    }
}

}  // namespace plinth::test
