/*
 * Pop hands out the oldest notification and sets the flag that keeps Running false until Unblock
 * or Reset. Pop does not test that flag itself, so a caller who respects the block asks Running
 * first.
 */
#include "core/notifications/notification_queue.h"

namespace plinth {

NotificationQueue& NotificationQueue::Instance() {
    static NotificationQueue queue;
    return queue;
}

std::optional<Notification> NotificationQueue::Pop() {
    if (_notifications.empty()) return std::nullopt;

    _blocking = true;
    Notification oldest = std::move(_notifications.front());
    _notifications.pop_front();
    return oldest;
}

}  // namespace plinth
