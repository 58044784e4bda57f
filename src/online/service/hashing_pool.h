#pragma once

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace plinth::online {

/// A hash of a password that nobody knows, made as HashPassword makes them. Checking against it costs what checking
/// against a stored one costs.
inline constexpr std::string_view kDecoyPasswordHash =
    "$argon2id$v=19$m=65536,t=2,p=1$H6LTVHn34rEKrKJnkXrbtA$kJo7aNcCmCXii9kkkHxqBGUAmDtkvYthps2jwArm/d8";

/// Hashes passwords on a few threads of its own. The next turn is the waiting caller's who has had the fewest hashes
/// lately, so that whoever sends many waits behind everyone else and not in front.
class HashingPool {
public:
    /// The threads start with the first hash.
    explicit HashingPool(std::size_t workers = DefaultWorkers()) : _size(workers) {}
    /// Finishes the hashes that are waiting.
    ~HashingPool();
    HashingPool(const HashingPool&) = delete;
    HashingPool& operator=(const HashingPool&) = delete;

    /// Each hash takes 64 MB, so there are never many at once.
    static std::size_t DefaultWorkers();

    /// These wait for their turn and their hash. They throw a Refusal when the caller has too many waiting already.
    std::string Hash(const std::string& caller, std::string_view password);
    /// Without a hash the work is the same as with a wrong password, and so is the answer.
    bool Matches(const std::string& caller, const std::optional<std::string>& hash, std::string_view password);
    /// Does any work in the caller's turn, and passes on what it throws.
    void Run(const std::string& caller, const std::function<void()>& work);

    /// How many are waiting for a turn.
    std::size_t Waiting();

private:
    void Work();

    /// Hashes lately, a count that halves every minute.
    struct Load {
        double hashes = 0;
        std::chrono::steady_clock::time_point at;
    };

    double LoadOf(const std::string& caller, std::chrono::steady_clock::time_point now);

    std::size_t _size;
    std::mutex _mutex;
    std::condition_variable _ready;
    std::map<std::string, std::deque<std::function<void()>>, std::less<>> _waiting;
    /// The callers who have work waiting, in the order in which they came, which settles ties.
    std::deque<std::string> _turns;
    std::map<std::string, Load, std::less<>> _loads;
    bool _closing = false;
    std::vector<std::jthread> _workers;
};

}  // namespace plinth::online
