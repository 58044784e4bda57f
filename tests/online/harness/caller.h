#pragma once

#include <functional>
#include <memory>
#include <stdexcept>

#include "online/http/http_transport.h"
#include "online/messages.h"

namespace plinth::test {

/// One player who calls the backend directly and waits for each answer.
class Caller {
public:
    using Route = std::function<online::Response(const online::Request&)>;

    static Route To(std::string_view url) {
        return [transport = std::shared_ptr(online::MakeHttpTransport(url))](const online::Request& request) {
            return transport->Send(request);
        };
    }

    /// The address is what the service is told when it is called directly.
    Caller(Route route, std::string customId, std::string address = {})
        : _route(std::move(route)), _address(std::move(address)) {
        session = Call(online::LoginCustom{std::move(customId)});
    }

    online::Response Send(std::string_view operation, std::string body) const {
        return _route({std::string(operation), session.ticket, std::move(body), _address});
    }

    template <class Message>
    online::Status Try(const Message& message) const {
        return Send(Message::kOperation, online::Encode(message)).status;
    }

    /// Throws std::runtime_error when the call fails.
    template <class Message>
    typename Message::Reply Call(const Message& message) const {
        const online::Response response = Send(Message::kOperation, online::Encode(message));
        if (response.status != online::Status::Ok) throw std::runtime_error(response.ErrorReport());
        return online::Decode<typename Message::Reply>(response.body);
    }

    int Gems() const { return Call(online::GetInventory{}).currencies.at("GM"); }

    online::Session session;

private:
    Route _route;
    std::string _address;
};

}  // namespace plinth::test
