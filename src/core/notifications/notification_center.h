#pragma once

#include <array>
#include <cstddef>
#include <vector>

#include "core/notifications/notification.h"

namespace plinth {

/// Receives notifications from the centre, at the latest until it is destroyed.
class INotificationSubscriber {
public:
    INotificationSubscriber() = default;
    virtual ~INotificationSubscriber();
    INotificationSubscriber(const INotificationSubscriber&) = delete;
    INotificationSubscriber& operator=(const INotificationSubscriber&) = delete;

    virtual std::vector<NotificationName> AttentionList() const = 0;
    virtual void Notify(const Notification& notification) = 0;

private:
    friend class NotificationCenter;

    // Kept because a destructor can no longer ask for the attention list.
    std::vector<NotificationName> _subscribedTo;
};

/// Delivers a notification at once, on the poster's stack, to the subscribers of its name in the order they joined.
class NotificationCenter {
public:
    static NotificationCenter& Instance();

    /// A subscriber that already attends to a name keeps its place.
    void AddSubscriber(INotificationSubscriber& subscriber);
    void RemoveSubscriber(INotificationSubscriber& subscriber);

    void Post(const Notification& notification);
    void Post(NotificationName name) { Post(Notification{name}); }

    template <class Data>
    void Post(NotificationName name, Data&& data) {
        Post({name, Payload::BorrowOrOwn(std::forward<Data>(data))});
    }

    template <class Sender, class Data>
    void Post(Sender& sender, NotificationName name, Data&& data) {
        Post({name, Payload::BorrowOrOwn(std::forward<Data>(data)), Payload::BorrowOrOwn(sender)});
    }

private:
    using Subscribers = std::vector<INotificationSubscriber*>;

    NotificationCenter() = default;
    Subscribers& SubscribersOf(NotificationName name) { return _subscribers[static_cast<std::size_t>(name)]; }

    std::array<Subscribers, static_cast<std::size_t>(NotificationName::Count)> _subscribers;
};

/// Posts to the centre: `Post(NotificationName::NotifySceneLoad, SceneName::Road)`.
template <class... Data>
void Post(NotificationName name, Data&&... data) {
    NotificationCenter::Instance().Post(name, std::forward<Data>(data)...);
}

}  // namespace plinth
