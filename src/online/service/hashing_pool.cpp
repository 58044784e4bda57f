/*
 * Password work from many threads passes through Run, which files it under the caller's name in
 * the queue of its kind and blocks until a worker has done it. Workers loop in Work: they take the
 * first queue with anyone in turns, pick the caller with the lowest load there, and run one piece
 * of that caller's work. The mutex guards the queues, the loads and the closing flag, and is
 * released while the work runs. A caller stands once in a queue's turns for as long as it has work
 * waiting in that queue.
 */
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
/// Beyond this many, whoever hashed least lately is forgotten; a caller so long gone has hardly any load left.
constexpr std::size_t kLoadsRemembered = 4096;

}  // namespace

HashingPool::HashingPool(std::size_t workers) : _size(workers), _loads(kLoadsRemembered) {}

// The threads are joined by _workers, which is declared last and so destroyed first, while the
// mutex and queues that they use still exist.
HashingPool::~HashingPool() {
    {
        const std::scoped_lock lock(_mutex);
        _closing = true;
    }
    _ready.notify_all();
}

std::size_t HashingPool::DefaultWorkers() {
    // The lower bound also covers hardware_concurrency returning 0 for unknown: 0 gives 1 worker,
    // 6 gives 3 and 32 gives 8.
    return std::clamp<std::size_t>(std::thread::hardware_concurrency() / 2, 1, kMostWorkers);
}

std::string HashingPool::Hash(const std::string& caller, std::string_view password) {
    std::string hash;
    Run(caller, [&] { hash = HashPassword(password); });
    return hash;
}

bool HashingPool::Matches(const std::string& caller, const std::optional<std::string>& hash, std::string_view password,
                          const std::function<void()>& admitted) {
    bool matches = false;
    Run(
        caller,
        [&] {
            // The hashing stands left of the && so that it runs without a stored hash too;
            // swapped, a missing hash would be answered at once.
            matches = PasswordMatches(hash.value_or(std::string(kDecoyPasswordHash)), password) && hash.has_value();
        },
        Kind::Check, admitted);
    return matches;
}

void HashingPool::Run(const std::string& caller, const std::function<void()>& work, Kind kind,
                      const std::function<void()>& admitted) {
    // Shared, since the worker may still hold it when this returns.
    const auto task = std::make_shared<std::packaged_task<void()>>(work);
    std::future<void> done = task->get_future();
    {
        const std::scoped_lock lock(_mutex);
        Require(WaitingOf(caller) < kWaitingPerCaller, Status::TooManyRequests,
                "too many passwords at once; try again later");
        // Called with the mutex held and before anything is queued, so a throw leaves no work
        // behind, and calling back into the pool from here would deadlock.
        if (admitted) admitted();
        Queue& queue = _queues[static_cast<std::size_t>(kind)];
        auto& waiting = queue.waiting[caller];
        if (waiting.empty()) queue.turns.push_back(caller);
        waiting.emplace_back([task] { (*task)(); });
        if (_workers.size() < _size) _workers.emplace_back([this] { Work(); });
    }
    _ready.notify_one();
    done.get();
}

double HashingPool::LoadOf(const std::string& caller, std::chrono::steady_clock::time_point now) const {
    const Load* load = _loads.Find(caller);
    if (!load) return 0;
    const std::chrono::duration<double> since = now - load->at;
    // The count fades on reading, not in storage: 4 hashes noted 120 seconds ago count as 4 * 2^-2
    // = 1.
    return load->hashes * std::exp2(-since / kLoadHalfLife);
}

std::size_t HashingPool::WaitingOf(const std::string& caller) const {
    std::size_t count = 0;
    for (const Queue& queue : _queues) {
        if (const auto found = queue.waiting.find(caller); found != queue.waiting.end()) count += found->second.size();
    }
    return count;
}

std::size_t HashingPool::Waiting() {
    const std::scoped_lock lock(_mutex);
    std::size_t count = 0;
    for (const Queue& queue : _queues) {
        for (const auto& [caller, waiting] : queue.waiting) count += waiting.size();
    }
    return count;
}

void HashingPool::Work() {
    const auto anyWaiting = [this] {
        return std::ranges::find_if(_queues, [](const Queue& queue) { return !queue.turns.empty(); });
    };
    const KeptHashingMemory memory;
    std::unique_lock lock(_mutex);
    while (true) {
        _ready.wait(lock, [&] { return _closing || anyWaiting() != _queues.end(); });
        const auto queue = anyWaiting();
        // Woken with nothing waiting means closing, so the queues are drained before a worker
        // ends.
        if (queue == _queues.end()) return;

        const auto now = std::chrono::steady_clock::now();
        const auto next =
            std::ranges::min_element(queue->turns, {}, [&](const std::string& c) { return LoadOf(c, now); });
        const std::string caller = std::move(*next);
        queue->turns.erase(next);
        // Counted before the work runs, so that other workers choosing meanwhile already see it.
        const Load load{LoadOf(caller, now) + 1, now};
        _loads.Use(caller, load) = load;
        const auto waiting = queue->waiting.find(caller);
        const std::function<void()> work = std::move(waiting->second.front());
        waiting->second.pop_front();
        if (waiting->second.empty()) {
            queue->waiting.erase(waiting);
        } else {
            queue->turns.push_back(caller);
        }

        lock.unlock();
        work();
        lock.lock();
    }
}

}  // namespace plinth::online
