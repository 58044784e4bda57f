#pragma once

#include <chrono>
#include <functional>
#include <mutex>

#include "online/messages.h"
#include "online/service/hashing_pool.h"
#include "online/service/ration.h"
#include "online/service/recent.h"
#include "online/service/store.h"

namespace plinth::online {

/// Who is who: custom ids, passwords and tickets, none of which is stored but as a hash.
/// Each operation makes its own transactions, so that nobody waits while a password is being hashed. What costs the
/// service much, a new account or a password, is rationed by the caller's address.
class Accounts {
public:
    using TimeSource = std::function<std::chrono::system_clock::time_point()>;

    Accounts(Store& store, int startingBalance, TimeSource now);

    Session LogIn(const LoginCustom& request, const std::string& caller);
    Session LogIn(const LoginPassword& request, const std::string& caller);
    Done AddCredentials(const std::string& ticket, const AddUsernamePassword& request, const std::string& caller);

    // Inside a transaction.
    PlayerKey Create(const std::string& customId);
    PlayerKey Authenticate(const std::string& ticket);

private:
    /// Wrong passwords for one user name from one address. Someone else's guesses do not bar its owner.
    struct Guesses {
        int failures = 0;
        std::int64_t barredUntil = 0;
    };

    /// Each is for the address and the folded user name, in one key.
    void RefuseIfBarred(const std::string& key, std::int64_t now);
    /// Once the password is sure to be checked.
    void BeginAttempt(const std::string& key, std::int64_t now);
    void EndAttempt(const std::string& key);
    void TakePasswordTry(const std::string& caller);
    Session OpenSession(PlayerKey player);

    Store& _store;
    int _startingBalance;
    TimeSource _now;

    HashingPool _hashing;
    Ration _newAccounts;
    Ration _passwordTries;
    std::mutex _guessesMutex;
    Recent<Guesses> _guesses;
};

}  // namespace plinth::online
