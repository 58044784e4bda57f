#pragma once

#include <chrono>
#include <mutex>
#include <string>
#include <unordered_map>

namespace plinth::online {

/// So many of something for each caller at first, and one more after each interval, up to the first number again.
class Ration {
public:
    using Clock = std::chrono::system_clock;

    Ration(int most, Clock::duration interval) : _most(most), _interval(interval) {}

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
    /// Only those who took some lately: a share that is full again is forgotten.
    std::unordered_map<std::string, Share> _shares;
};

}  // namespace plinth::online
