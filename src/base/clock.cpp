/*
 * Converts between ticks and calendar fields, and answers Now from a source that can be replaced.
 */
#include "base/clock.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <utility>

namespace plinth::Clock {
namespace {

namespace chrono = std::chrono;

constexpr chrono::sys_days kFirstDay = chrono::year{1} / 1 / 1;

// Built on first use, so Now also works while other statics are being initialised.
Source& CurrentSource() {
    static Source source = SystemNow;
    return source;
}

}  // namespace

DateTime ToDateTime(Ticks moment) {
    moment = std::clamp<Ticks>(moment, 0, kLatest);
    const chrono::year_month_day date = kFirstDay + chrono::days{moment / kDay};
    return {
        .year = static_cast<int>(date.year()),
        .month = static_cast<int>(static_cast<unsigned>(date.month())),
        .day = static_cast<int>(static_cast<unsigned>(date.day())),
        .hour = static_cast<int>(moment % kDay / kHour),
        .minute = static_cast<int>(moment % kHour / kMinute),
        .second = static_cast<int>(moment % kMinute / kSecond),
        .millisecond = static_cast<int>(moment % kSecond / kMillisecond),
    };
}

// Fields of the time of day are simply added up, so an hour of 25 runs into the next day.
Ticks ToTicks(const DateTime& time) {
    const chrono::sys_days date = chrono::year{time.year} / time.month / time.day;
    return (date - kFirstDay).count() * kDay + time.hour * kHour + time.minute * kMinute + time.second * kSecond +
           time.millisecond * kMillisecond;
}

Source SetSource(Source source) { return std::exchange(CurrentSource(), std::move(source)); }

Ticks SystemNow() {
    std::timespec now{};
    std::timespec_get(&now, TIME_UTC);
    std::tm local{};
    localtime_r(&now.tv_sec, &local);
    // The offset turns UTC seconds into local ones, and 100 nanoseconds make one tick.
    return ToTicks({.year = 1970}) + (now.tv_sec + local.tm_gmtoff) * kSecond + now.tv_nsec / 100;
}

Ticks Now() { return CurrentSource()(); }

}  // namespace plinth::Clock
