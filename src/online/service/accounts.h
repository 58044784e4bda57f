#pragma once

#include <chrono>
#include <functional>

#include "online/messages.h"
#include "online/service/store.h"

namespace plinth::online {

/// Who is who: custom ids, passwords and tickets, none of which is stored but as a hash.
/// Each operation makes its own transactions, so that nobody waits while a password is being hashed.
class Accounts {
public:
    using TimeSource = std::function<std::chrono::system_clock::time_point()>;

    Accounts(Store& store, int startingBalance, TimeSource now)
        : _store(store), _startingBalance(startingBalance), _now(std::move(now)) {}

    Session LogIn(const LoginCustom& request);
    Session LogIn(const LoginPassword& request);
    Done AddCredentials(const std::string& ticket, const AddUsernamePassword& request);

    // Inside a transaction.
    PlayerKey Create(const std::string& customId);
    PlayerKey Authenticate(const std::string& ticket);

private:
    struct Attempt {
        PlayerKey player = 0;
        std::string passwordHash;
    };

    std::optional<Attempt> BeginAttempt(const std::string& username);
    Session OpenSession(PlayerKey player);

    Store& _store;
    int _startingBalance;
    TimeSource _now;
};

}  // namespace plinth::online
