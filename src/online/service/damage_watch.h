#pragma once

#include <atomic>
#include <chrono>
#include <functional>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <stop_token>
#include <string>
#include <thread>

namespace plinth::online {

/// A write refused because the store is damaged. Waiting does not cure it: the store has to be mended.
class StoreDamaged : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Reads a store through once beside the work, and from the damage that it finds refuses every write. The operator is
/// told of the damage once, with what to do, and then of the writes refused at most once a minute, however many come.
class DamageWatch {
public:
    using Clock = std::chrono::steady_clock;
    /// Reads the whole store until done or `stop`, and returns the damage that it found. Throws when it cannot read.
    using Check = std::function<std::optional<std::string>(const std::stop_token& stop)>;

    static constexpr std::chrono::minutes kReportInterval{1};

    /// `store` names the store in what is logged.
    explicit DamageWatch(std::string store, std::function<Clock::time_point()> now = Clock::now);
    ~DamageWatch();
    DamageWatch(const DamageWatch&) = delete;
    DamageWatch& operator=(const DamageWatch&) = delete;

    /// Runs `check` on a thread of its own, once; it is stopped when this is destroyed. `remedy` tells the operator
    /// what to do about damage.
    void Start(Check check, std::string remedy);
    /// While the check reads the store.
    bool UnderWay() const { return _underWay; }
    bool Damaged() const { return _damaged; }

    /// Whether Start was called: only then is damage told and writes refused.
    bool Watching() const { return _watching; }
    /// Throws StoreDamaged once damage has been found, and counts the write refused.
    void RefuseWriteIfDamaged();
    /// Damage found by the check, or by a write that ran into it while the check was under way. Told the first time.
    void Found(const std::string& damage);

private:
    std::string _store;
    std::string _remedy;
    std::function<Clock::time_point()> _now;

    std::atomic<bool> _watching = false;
    std::atomic<bool> _underWay = false;
    std::atomic<bool> _damaged = false;

    std::mutex _reportMutex;
    /// Refused since the last report.
    long long _refused = 0;
    Clock::time_point _lastReport;

    /// Last, so that it stops before the rest is gone.
    std::jthread _checking;
};

}  // namespace plinth::online
