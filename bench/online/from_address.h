#pragma once

#include <string>
#include <string_view>

#include "online/descriptor.h"

namespace plinth::online {

/// One kept-alive HTTP connection to a server on the loopback, from an address of the loopback of its own choosing
/// (127.0.0.1 to 127.255.255.254), so that the server sees each such caller as someone else.
class FromAddress {
public:
    FromAddress(int port, const std::string& address);

    /// The status of the answer; 0 when the connection failed, after which it is made again at the next call.
    int Post(std::string_view operation, std::string_view body, std::string_view ticket = {});

private:
    bool Connect();

    int _port;
    std::string _address;
    Descriptor _socket;
    std::string _received;
};

/// The `number`th address of the loopback past 127.1.0.0, never 127.0.0.1.
std::string LoopbackAddress(int number);

}  // namespace plinth::online
