#include "online/http/http_transport.h"

#include <csignal>
#include <future>
#include <mutex>

#include <httplib.h>

#include "base/text.h"
#include "online/descriptor.h"
#include "online/http/address.h"

namespace plinth::online {
namespace {

constexpr int kHttpPort = 80;
constexpr int kHttpsPort = 443;

std::unique_ptr<httplib::ClientImpl> MakeClient(std::string_view url) {
    while (url.ends_with('/')) url.remove_suffix(1);
    const std::string text = ToLower(url);

    if (constexpr std::string_view kScheme = "https://"; text.starts_with(kScheme)) {
        const Address address = Address::Parse(text.substr(kScheme.size()), kHttpsPort);
        auto client = std::make_unique<httplib::SSLClient>(address.host, address.port);
        client->enable_server_certificate_verification(true);
        return client;
    }
    if (constexpr std::string_view kScheme = "http://"; text.starts_with(kScheme)) {
        const Address address = Address::Parse(text.substr(kScheme.size()), kHttpPort);
        return std::make_unique<httplib::ClientImpl>(address.host, address.port);
    }
    throw std::invalid_argument("A backend's URL begins with http:// or https://.");
}

/// Each request has a connection of its own. The game makes few, and none is then lost to a connection gone stale.
class HttpTransport final : public Transport {
public:
    HttpTransport(std::string_view url, std::chrono::milliseconds patience)
        : _client(MakeClient(url)), _patience(patience) {
        // Writing to a server that has hung up would otherwise end the program.
        std::signal(SIGPIPE, SIG_IGN);
        _client->set_tcp_nodelay(true);
        _client->set_connection_timeout(patience);
        _client->set_read_timeout(patience);
        _client->set_write_timeout(patience);
        _client->set_socket_options([this](int socket) { Watch(socket); });
    }

    Response Send(const Request& request) override {
        // The library limits each read, not their sum, so the exchange runs aside and is cut off from here.
        if (_exchange.valid() && _exchange.wait_for(_patience) != std::future_status::ready) return TimedOut();
        {
            const std::scoped_lock lock(_mutex);
            if (_closed) return Response::Failure(Status::NoAnswer, "the connection is closed");
            _cut = false;
        }
        _exchange = std::async(std::launch::async, [this, request] { return Exchange(request); });
        if (_exchange.wait_for(_patience) == std::future_status::ready) return _exchange.get();

        const std::scoped_lock lock(_mutex);
        Cut();
        return TimedOut();
    }

    void Close() override {
        const std::scoped_lock lock(_mutex);
        _closed = true;
        Cut();
    }

private:
    static Response TimedOut() { return Response::Failure(Status::NoAnswer, "no answer in time"); }

    Response Exchange(const Request& request) {
        httplib::Request post;
        post.method = "POST";
        post.path = std::string(kPathPrefix) + request.operation;
        post.body = request.body;
        post.set_header("Content-Type", "application/json");
        if (!request.ticket.empty()) post.set_header("Authorization", "Bearer " + request.ticket);

        std::string body;
        post.content_receiver = [&body](const char* data, std::size_t size, std::uint64_t, std::uint64_t) {
            body.append(data, size);
            return body.size() <= kMaxResponseBytes;
        };
        const httplib::Result result = _client->send(post);

        const std::scoped_lock lock(_mutex);
        _socket = Descriptor();
        if (!result) return Response::Failure(Status::NoAnswer, "no answer: " + httplib::to_string(result.error()));
        return {static_cast<Status>(result->status), std::move(body)};
    }

    void Watch(int socket) {
        const std::scoped_lock lock(_mutex);
        // A copy, whose number cannot pass to another file when the library closes its own.
        _socket = Descriptor(::fcntl(socket, F_DUPFD_CLOEXEC, 0));
        if (_cut) Cut();
    }

    void Cut() {
        _cut = true;
        if (_socket.IsOpen()) ::shutdown(_socket.Number(), SHUT_RDWR);
    }

    std::unique_ptr<httplib::ClientImpl> _client;
    std::chrono::milliseconds _patience;

    std::mutex _mutex;
    Descriptor _socket;
    bool _cut = false;
    bool _closed = false;

    /// Outlasts its Send only when that gave up. Last, so that it is waited for before the rest goes.
    std::future<Response> _exchange;
};

}  // namespace

std::unique_ptr<Transport> MakeHttpTransport(std::string_view url, std::chrono::milliseconds patience) {
    return std::make_unique<HttpTransport>(url, patience);
}

}  // namespace plinth::online
