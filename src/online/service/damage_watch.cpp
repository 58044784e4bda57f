/*
 * Runs one check of a store on a thread of its own and turns damage into refused writes. Start
 * launches the check, Found records and logs the first damage, and from then on
 * RefuseWriteIfDamaged throws. The report mutex guards the count of refusals and the time of the
 * last report.
 */
#include "online/service/damage_watch.h"

#include <algorithm>
#include <utility>

#include "base/log.h"

namespace plinth::online {

DamageWatch::DamageWatch(std::string store, std::function<Clock::time_point()> now)
    : _store(std::move(store)), _now(std::move(now)) {}

DamageWatch::~DamageWatch() = default;

void DamageWatch::Start(Check check, std::string remedy) {
    _remedy = std::move(remedy);
    _watching = true;
    // Set before the thread starts, or a quick check could clear it first and leave it true for
    // good.
    _underWay = true;
    _checking = std::jthread([this, check = std::move(check)](const std::stop_token& stop) {
        try {
            if (const std::optional<std::string> damage = check(stop)) Found(*damage);
        } catch (const std::exception& failure) {
            if (!stop.stop_requested()) Log::Error("The store {} could not be checked: {}", _store, failure.what());
        }
        _underWay = false;
    });
}

void DamageWatch::Found(const std::string& damage) {
    {
        const std::scoped_lock lock(_reportMutex);
        if (_damaged) return;
        _lastReport = _now();
        _damaged = true;
    }
    // On one line, as SQLite's account of the damage may take several.
    std::string told = damage;
    std::ranges::replace(told, '\n', ' ');
    Log::Error("The store {} is damaged, and takes no more writes: {}. {}", _store, told, _remedy);
}

void DamageWatch::RefuseWriteIfDamaged() {
    if (!_damaged) return;
    {
        const std::scoped_lock lock(_reportMutex);
        // With damage told at 0 s, writes refused at 10 s and 50 s are only counted; one at 61 s
        // logs 3.
        ++_refused;
        const Clock::time_point now = _now();
        if (now - _lastReport >= kReportInterval) {
            Log::Error("The store {} is damaged: {} writes refused since it was last told. {}", _store,
                       std::exchange(_refused, 0), _remedy);
            _lastReport = now;
        }
    }
    throw StoreDamaged("the store is damaged");
}

}  // namespace plinth::online
