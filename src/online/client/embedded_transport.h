#pragma once

#include <optional>

#include "online/client/transport.h"
#include "online/service/service.h"

namespace plinth::online {

/// Runs the service inside the program.
class EmbeddedTransport final : public Transport {
public:
    EmbeddedTransport(std::filesystem::path folder, Title title)
        : _folder(std::move(folder)), _title(std::move(title)) {}

    Response Send(const Request& request) override {
        // Opened here, a slow disk holds up no frame and a broken one is only a failed call.
        if (!_service) _service.emplace(_folder, _title);
        return _service->Handle(request);
    }

private:
    std::filesystem::path _folder;
    Title _title;
    std::optional<Service> _service;
};

}  // namespace plinth::online
