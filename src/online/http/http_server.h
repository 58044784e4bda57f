#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>

#include "online/http/address.h"
#include "online/wire.h"

namespace plinth::online {

struct ServerSettings {
    /// Port 0 takes any that is free.
    Address address;
    /// PEM files. With them the server speaks only TLS.
    std::string certificateFile;
    std::string keyFile;
    std::size_t maxConnections = 4096;
};

/// Carries requests from HTTP to a handler, on threads of its own, for as long as it lives.
class HttpServer {
public:
    using Handler = std::function<Response(const Request&)>;

    /// Throws std::runtime_error when the address cannot be listened on or the certificate cannot be used.
    HttpServer(const ServerSettings& settings, Handler handler);
    /// Answers the requests in hand first.
    ~HttpServer();

    /// What a client has to be given.
    const std::string& Url() const { return _url; }

private:
    class Listener;

    std::unique_ptr<Listener> _listener;
    std::string _url;
};

}  // namespace plinth::online
