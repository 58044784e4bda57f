#pragma once

#include <array>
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

#include "online/service/recent.h"

namespace plinth::online {

/// A hash of a password that nobody knows, made as HashPassword makes them. Checking against it costs what checking
/// against a stored one costs.
inline constexpr std::string_view kDecoyPasswordHash =
    "$argon2id$v=19$m=65536,t=2,p=1$H6LTVHn34rEKrKJnkXrbtA$kJo7aNcCmCXii9kkkHxqBGUAmDtkvYthps2jwArm/d8";

/// Hashes passwords on a few threads of its own. Checks of a password come before hashes of new ones, so that logging
/// in never waits behind strangers' new accounts. Among either, the next turn is the waiting caller's who has had the
/// fewest hashes lately, so that whoever sends many waits behind everyone else and not in front.
class HashingPool {
public:
    /// The threads start with the first hash.
    explicit HashingPool(std::size_t workers = DefaultWorkers());
    /// Finishes the hashes that are waiting.
    ~HashingPool();
    HashingPool(const HashingPool&) = delete;
    HashingPool& operator=(const HashingPool&) = delete;

    /// Each hash takes 64 MB, so there are never many at once.
    static std::size_t DefaultWorkers();

    /// Work of this kind goes before work of the kinds after it.
    enum class Kind { Check, NewHash };

    /// These wait for their turn and their hash. They throw a Refusal when the caller has too many waiting already.
    std::string Hash(const std::string& caller, std::string_view password);
    /// Without a hash the work is the same as with a wrong password, and so is the answer. `admitted` is called once
    /// the check is sure to be made, before it waits for its turn; what it throws ends the call.
    bool Matches(const std::string& caller, const std::optional<std::string>& hash, std::string_view password,
                 const std::function<void()>& admitted = {});
    /// Does any work in the caller's turn, and passes on what it throws.
    void Run(const std::string& caller, const std::function<void()>& work, Kind kind = Kind::NewHash,
             const std::function<void()>& admitted = {});

    /// How many are waiting for a turn.
    std::size_t Waiting();

private:
    void Work();

    /// Hashes lately, a count that halves every minute.
    struct Load {
        double hashes = 0;
        std::chrono::steady_clock::time_point at;
    };

    /// The work of one kind.
    struct Queue {
        std::map<std::string, std::deque<std::function<void()>>, std::less<>> waiting;
        /// The callers who have work waiting, in the order in which they came, which settles ties.
        std::deque<std::string> turns;
    };

    double LoadOf(const std::string& caller, std::chrono::steady_clock::time_point now) const;
    std::size_t WaitingOf(const std::string& caller) const;

    std::size_t _size;
    std::mutex _mutex;
    std::condition_variable _ready;
    std::array<Queue, 2> _queues;
    Recent<Load> _loads;
    bool _closing = false;
    std::vector<std::jthread> _workers;
};

}  // namespace plinth::online
