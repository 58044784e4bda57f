#pragma once

#include "online/service/accounts.h"
#include "online/service/title.h"

namespace plinth::online {

/// The backend itself, the same inside the game and behind HTTP.
class Service {
public:
    /// Keeps its store in the folder. Throws std::runtime_error when it cannot.
    Service(const std::filesystem::path& folder, Title title, Accounts::TimeSource now = std::chrono::system_clock::now,
            Store::Check check = Store::Check::AtOpen);

    /// Answers any bytes, from any thread. What it reports as done is on the disk.
    Response Handle(const Request& request);

private:
    using Handler = std::string (Service::*)(const Request&);

    template <class... Messages>
    static Handler FindHandler(std::string_view operation);
    template <class Message>
    std::string Serve(const Request& request);

    Title _title;
    Store _store;
    Accounts _accounts;
};

}  // namespace plinth::online
