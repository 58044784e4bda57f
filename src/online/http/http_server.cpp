#include "online/http/http_server.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <limits>

#include <fmt/core.h>

#include "base/text.h"
#include "online/http/connection.h"
#include "online/http/connection_threads.h"

namespace plinth::online {
namespace {

using TlsContext = std::unique_ptr<SSL_CTX, decltype(&SSL_CTX_free)>;

constexpr const char* kJson = "application/json";
constexpr int kRequestsPerConnection = 1000;
constexpr std::chrono::milliseconds kAcceptRetry{10};

TlsContext LoadCertificate(const ServerSettings& settings) {
    if (settings.certificateFile.empty() && settings.keyFile.empty()) return {nullptr, SSL_CTX_free};

    TlsContext tls(SSL_CTX_new(TLS_server_method()), SSL_CTX_free);
    if (!tls || SSL_CTX_set_min_proto_version(tls.get(), TLS1_2_VERSION) != 1 ||
        SSL_CTX_use_certificate_chain_file(tls.get(), settings.certificateFile.c_str()) != 1 ||
        SSL_CTX_use_PrivateKey_file(tls.get(), settings.keyFile.c_str(), SSL_FILETYPE_PEM) != 1 ||
        SSL_CTX_check_private_key(tls.get()) != 1) {
        throw std::runtime_error(
            fmt::format("Cannot use the certificate {} with the key {}.", settings.certificateFile, settings.keyFile));
    }
    return tls;
}

/// Turns off what the library would do for these headers: unpack, pack, split and slice bodies.
void DropUnusedFeatures(httplib::Request& request) {
    for (const char* header : {"Accept-Encoding", "Content-Encoding", "Content-Type"}) request.headers.erase(header);
    request.ranges.clear();
}

/// Whether the library reads this request's body to its end, so that what follows it begins the next request. It reads
/// one only for a POST, by its Content-Length. A body framed in any other way a proxy before the server might read
/// otherwise, and what the library left of it would be answered as a request of its own.
bool IsWhole(const httplib::Request& request) {
    if (request.method != "POST" || request.has_header("Transfer-Encoding") ||
        request.get_header_value_count("Content-Length") != 1) {
        return false;
    }
    const std::string length = request.get_header_value("Content-Length");
    return !length.empty() && std::ranges::all_of(length, [](char c) { return c >= '0' && c <= '9'; });
}

/// The Content-Length of a whole request, up to what a size can hold.
std::size_t BodyLength(const httplib::Request& request) {
    std::size_t length = 0;
    for (const char digit : request.get_header_value("Content-Length")) {
        const auto value = static_cast<std::size_t>(digit - '0');
        if (length > (std::numeric_limits<std::size_t>::max() - value) / 10)
            return std::numeric_limits<std::size_t>::max();
        length = 10 * length + value;
    }
    return length;
}

std::string TicketOf(const httplib::Request& request) {
    constexpr std::string_view kScheme = "bearer ";
    const std::string header = request.get_header_value("Authorization");
    return ToLower(header).starts_with(kScheme) ? header.substr(kScheme.size()) : std::string();
}

/// Why the server cannot listen on `address`, and what the operator can do, from the error of binding to it.
std::string CannotListen(const Address& address, int error) {
    const char* remedy = error == EADDRINUSE      ? "Stop the program that listens there, or give another --listen."
                         : error == EACCES        ? "Give a port above 1023, or run the server with the right to bind."
                         : error == EADDRNOTAVAIL ? "Give an address that this machine has."
                                                  : "Give another --listen.";
    const std::string reason = error != 0 ? std::strerror(error) : "the address cannot be used";
    return fmt::format("Cannot listen on {}: {}. {}", address.ToString(), reason, remedy);
}

/// Gives the library's own refusals the body that every error has.
void ExplainError(const httplib::Request& /*request*/, httplib::Response& response) {
    if (!response.body.empty()) return;
    const auto status = static_cast<Status>(response.status);
    const char* reason = status == Status::NotFound   ? "there is no such operation"
                         : status == Status::TooLarge ? "the body is too large"
                                                      : "the request cannot be read";
    response.set_content(Response::Failure(status, reason).body, kJson);
}

}  // namespace

/// The library reads and writes HTTP, but the connections are ours: its own pool of threads can be tied up by a handful
/// of callers who say nothing.
class HttpServer::Listener : private httplib::Server {
public:
    Listener(const ServerSettings& settings, HttpServer::Handler handler)
        : _tls(LoadCertificate(settings)),
          _connections(settings.maxConnections, [this](int socket) { Serve(socket); }) {
        // OpenSSL writing to a caller who has hung up would otherwise end the program.
        std::signal(SIGPIPE, SIG_IGN);
        Route(std::move(handler));
        Bind(settings.address);
        _acceptor = std::jthread([this](const std::stop_token& stop) { Accept(stop); });
    }

    ~Listener() override {
        _acceptor.request_stop();
        // Wakes it from waiting for a caller.
        ::shutdown(_socket.Number(), SHUT_RDWR);
    }

    std::string Url() const { return (_tls ? "https://" : "http://") + _address.ToString(); }

private:
    void Route(HttpServer::Handler handler) {
        set_payload_max_length(kMaxRequestBytes);
        set_keep_alive_max_count(kRequestsPerConnection);
        set_error_handler(Handler(ExplainError));
        Post(std::string(kPathPrefix) + "([a-z-]{1,40})",
             [handler = std::move(handler)](const httplib::Request& in, httplib::Response& out) {
                 Response response = handler({in.matches[1], TicketOf(in), in.body, in.remote_addr});
                 out.status = static_cast<int>(response.status);
                 out.body = std::move(response.body);
                 out.set_header("Content-Type", kJson);
             });
    }

    void Bind(const Address& address) {
        set_tcp_nodelay(true);
        // The library's default would let a second server share the port unnoticed.
        set_socket_options([](int socket) {
            const int on = 1;
            ::setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
        });

        _address = address;
        errno = 0;
        if (address.port == 0) {
            _address.port = bind_to_any_port(address.host);
        } else {
            bind_to_port(address.host, address.port);
        }
        _socket = Descriptor(svr_sock_);
        if (!_socket.IsOpen() || ::listen(_socket.Number(), SOMAXCONN) != 0) {
            throw std::runtime_error(CannotListen(address, errno));
        }
    }

    void Accept(const std::stop_token& stop) {
        while (!stop.stop_requested()) {
            Descriptor socket(::accept4(_socket.Number(), nullptr, nullptr, SOCK_CLOEXEC));
            if (socket.IsOpen()) {
                _connections.Add(std::move(socket));
            } else if (!stop.stop_requested()) {
                std::this_thread::sleep_for(kAcceptRetry);
            }
        }
    }

    void Serve(int socket) {
        Connection connection(socket, _tls.get());
        bool callerIsDone = false;
        for (int left = kRequestsPerConnection; left > 0 && !callerIsDone && connection.AwaitRequest(); --left) {
            // Stays false for a request that the library refused before it had read all of its head.
            bool whole = false;
            const auto setUp = [&](httplib::Request& request) {
                DropUnusedFeatures(request);
                whole = IsWhole(request) && connection.HeadIsPlain();
                if (whole) {
                    // Refused at once, rather than once a body that may never come whole has been passed over.
                    if (const std::size_t length = BodyLength(request); length > kMaxRequestBytes) {
                        connection.HoldBody(length);
                    }
                    return;
                }
                request.headers.erase("Connection");
                request.set_header("Connection", "close");
                // Routed nowhere, so that the library reads no body in some way of its own, and answers 400.
                if (request.method == "POST") request.method = "-";
            };
            if (!process_request(connection, left == 1, callerIsDone, setUp) || !connection.Flush()) return;
            // What has not come of a body too large is waited for, the caller having had its answer.
            if (!connection.SkipHeldBody()) break;
            // What is left of it is passed over, and never read as a request.
            if (!whole) break;
        }
        connection.Finish();
    }

    TlsContext _tls;
    Address _address;
    Descriptor _socket;
    ConnectionThreads _connections;
    std::jthread _acceptor;
};

HttpServer::HttpServer(const ServerSettings& settings, Handler handler)
    : _listener(std::make_unique<Listener>(settings, std::move(handler))), _url(_listener->Url()) {}

HttpServer::~HttpServer() = default;

}  // namespace plinth::online
