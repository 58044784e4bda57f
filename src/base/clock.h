#pragma once

#include <cstdint>
#include <functional>

/// The local date and time. Everything that depends on it, timers and random seeds alike, asks here, so that a test
/// can play eight hours in a second.
namespace plinth::Clock {

/// Units of 100 ns. As a moment, counted from 0001-01-01 00:00 local time.
using Ticks = std::int64_t;

inline constexpr Ticks kMillisecond = 10'000;
inline constexpr Ticks kSecond = 1000 * kMillisecond;
inline constexpr Ticks kMinute = 60 * kSecond;
inline constexpr Ticks kHour = 60 * kMinute;
inline constexpr Ticks kDay = 24 * kHour;
/// The last moment of the year 9999.
inline constexpr Ticks kLatest = 3'652'059 * kDay - 1;

struct DateTime {
    int year = 1;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;
    int millisecond = 0;

    bool operator==(const DateTime&) const = default;
};

/// A moment outside 0 to kLatest reads as the nearer of the two.
DateTime ToDateTime(Ticks moment);
Ticks ToTicks(const DateTime& time);

using Source = std::function<Ticks()>;

/// Makes `source` answer Now and returns the source that it replaces. The first source is SystemNow.
Source SetSource(Source source);
Ticks SystemNow();
Ticks Now();

}  // namespace plinth::Clock
