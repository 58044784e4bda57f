/*
 * Brings a caller's share up to date for the time that has passed, then takes one from it, under
 * one lock.
 */
#include "online/service/ration.h"

#include <algorithm>

namespace plinth::online {

bool Ration::Take(const std::string& caller, Clock::time_point now) {
    const std::scoped_lock lock(_mutex);
    Share& share = _shares.Use(caller, Share{_most, now});
    share = Refilled(share, now);
    if (share.left == 0) return false;
    if (share.left == _most) share.since = now;
    --share.left;
    return true;
}

Ration::Share Ration::Refilled(Share share, Clock::time_point now) const {
    const auto intervals = now > share.since ? (now - share.since) / _interval : 0;
    share.left = static_cast<int>(std::min<std::int64_t>(share.left + intervals, _most));
    // Moves on by whole intervals only: 25 s at 10 s each give two back, and 5 s still count.
    share.since += intervals * _interval;
    return share;
}

}  // namespace plinth::online
