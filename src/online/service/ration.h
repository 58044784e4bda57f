#pragma once

#include <chrono>
#include <cstddef>
#include <mutex>
#include <string>

#include "online/service/recent.h"

namespace plinth::online {

/// So many of something for each caller at first, and one more after each interval, up to the first number again.
class Ration {
public:
    using Clock = std::chrono::system_clock;

    /// How many callers are remembered: beyond that, whoever has taken nothing for longest starts afresh.
    static constexpr std::size_t kCallers = 8192;

    Ration(int most, Clock::duration interval, std::size_t callers = kCallers)
        : _most(most), _interval(interval), _shares(callers) {}

    /// Takes one of the caller's; false when none is left.
    bool Take(const std::string& caller, Clock::time_point now);

private:
    struct Share {
        int left = 0;
        /// When the last one came back, or was taken from a full share.
        Clock::time_point since;
    };

    Share Refilled(Share share, Clock::time_point now) const;

    int _most;
    Clock::duration _interval;
    std::mutex _mutex;
    Recent<Share> _shares;
};

}  // namespace plinth::online
