#pragma once

#include <optional>

#include "base/log.h"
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
        if (!_service) Open();
        return _service->Handle(request);
    }

private:
    /// A damaged store would fail every call until it was removed by hand. The login makes a new account, which
    /// the game then fills from its saved profile.
    void Open() {
        try {
            _service.emplace(_folder, _title);
        } catch (const std::exception& failure) {
            const std::optional<std::filesystem::path> aside = Store::SetAsideIfDamaged(_folder, failure);
            if (!aside) throw;
            Log::Error("The backend's store was damaged ({}) and is kept as {}", failure.what(), aside->string());
            _service.emplace(_folder, _title);
        }
    }

    std::filesystem::path _folder;
    Title _title;
    std::optional<Service> _service;
};

}  // namespace plinth::online
