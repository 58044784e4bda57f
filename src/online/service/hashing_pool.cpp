#include "online/service/hashing_pool.h"

#include <algorithm>
#include <cmath>
#include <future>
#include <memory>

#include "online/secrets.h"
#include "online/service/refusal.h"

namespace plinth::online {
namespace {

/// Beyond this, a caller is asking for more than anyone who types a password.
constexpr std::size_t kWaitingPerCaller = 4;
constexpr std::size_t kMostWorkers = 8;
constexpr std::chrono::seconds kLoadHalfLife{60};
/// Below this many callers none is forgotten, so that a sweep is rare.
constexpr std::size_t kLoadsRemembered = 4096;

}  // namespace

HashingPool::~HashingPool() {
    {
        const std::scoped_lock lock(_mutex);
        _closing = true;
    }
    _ready.notify_all();
}

std::size_t HashingPool::DefaultWorkers() {
    return std::clamp<std::size_t>(std::thread::hardware_concurrency() / 2, 1, kMostWorkers);
}

std::string HashingPool::Hash(const std::string& caller, std::string_view password) {
    std::string hash;
    Run(caller, [&] { hash = HashPassword(password); });
    return hash;
}

bool HashingPool::Matches(const std::string& caller, const std::optional<std::string>& hash,
                          std::string_view password) {
    bool matches = false;
    Run(caller, [&] {
        matches = PasswordMatches(hash.value_or(std::string(kDecoyPasswordHash)), password) && hash.has_value();
    });
    return matches;
}

void HashingPool::Run(const std::string& caller, const std::function<void()>& work) {
    // Shared, since the worker may still hold it when this returns.
    const auto task = std::make_shared<std::packaged_task<void()>>(work);
    std::future<void> done = task->get_future();
    {
        const std::scoped_lock lock(_mutex);
        auto& waiting = _waiting[caller];
        Require(waiting.size() < kWaitingPerCaller, Status::TooManyRequests,
                "too many passwords at once; try again later");
        if (waiting.empty()) _turns.push_back(caller);
        waiting.emplace_back([task] { (*task)(); });
        if (_workers.size() < _size) _workers.emplace_back([this] { Work(); });
    }
    _ready.notify_one();
    done.get();
}

double HashingPool::LoadOf(const std::string& caller, std::chrono::steady_clock::time_point now) {
    if (_loads.size() >= kLoadsRemembered) {
        std::erase_if(_loads, [&](const auto& entry) { return now - entry.second.at > 10 * kLoadHalfLife; });
    }
    const auto found = _loads.find(caller);
    if (found == _loads.end()) return 0;
    const std::chrono::duration<double> since = now - found->second.at;
    return found->second.hashes * std::exp2(-since / kLoadHalfLife);
}

std::size_t HashingPool::Waiting() {
    const std::scoped_lock lock(_mutex);
    std::size_t count = 0;
    for (const auto& [caller, waiting] : _waiting) count += waiting.size();
    return count;
}

void HashingPool::Work() {
    std::unique_lock lock(_mutex);
    while (true) {
        _ready.wait(lock, [this] { return _closing || !_turns.empty(); });
        if (_turns.empty()) return;

        const auto now = std::chrono::steady_clock::now();
        const auto next = std::ranges::min_element(_turns, {}, [&](const std::string& c) { return LoadOf(c, now); });
        const std::string caller = std::move(*next);
        _turns.erase(next);
        _loads[caller] = {LoadOf(caller, now) + 1, now};
        const auto waiting = _waiting.find(caller);
        const std::function<void()> work = std::move(waiting->second.front());
        waiting->second.pop_front();
        if (waiting->second.empty()) {
            _waiting.erase(waiting);
        } else {
            _turns.push_back(caller);
        }

        lock.unlock();
        work();
        lock.lock();
    }
}

}  // namespace plinth::online
