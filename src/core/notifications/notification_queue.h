#pragma once

#include <deque>
#include <optional>

#include "core/notifications/notification.h"

namespace plinth {

/// Notifications that wait for the home screen, which takes one at a time and holds the rest back until it is done.
class NotificationQueue {
public:
    static NotificationQueue& Instance();

    void Push(Notification notification) { _notifications.push_back(std::move(notification)); }
    void Push(NotificationName name) { Push(Notification{name}); }

    template <class Data>
    void Push(NotificationName name, Data&& data) {
        Push({name, Payload::Own(std::forward<Data>(data))});
    }

    /// Takes the oldest notification and blocks the queue. An empty queue is left as it is.
    std::optional<Notification> Pop();
    void Unblock() { _blocking = false; }

    int Count() const { return static_cast<int>(_notifications.size()); }
    bool Running() const { return !_notifications.empty() && !_blocking; }

    /// Empty and unblocked, as when the program starts.
    void Reset() { *this = {}; }

private:
    std::deque<Notification> _notifications;
    bool _blocking = false;
};

}  // namespace plinth
