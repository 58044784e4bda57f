#include "core/notifications/notification_center.h"

#include <algorithm>

namespace plinth {

INotificationSubscriber::~INotificationSubscriber() { NotificationCenter::Instance().RemoveSubscriber(*this); }

NotificationCenter& NotificationCenter::Instance() {
    // Never destroyed, so that subscribers owned by other statics can still leave it.
    static NotificationCenter& center = *new NotificationCenter;
    return center;
}

void NotificationCenter::AddSubscriber(INotificationSubscriber& subscriber) {
    auto& joined = subscriber._subscribedTo;
    for (const NotificationName name : subscriber.AttentionList()) {
        if (std::ranges::find(joined, name) != joined.end()) continue;
        joined.push_back(name);
        SubscribersOf(name).push_back(&subscriber);
    }
}

void NotificationCenter::RemoveSubscriber(INotificationSubscriber& subscriber) {
    for (const NotificationName name : subscriber._subscribedTo) std::erase(SubscribersOf(name), &subscriber);
    subscriber._subscribedTo.clear();
}

void NotificationCenter::Post(const Notification& notification) {
    // By position, over the live list: one who joins during the delivery is reached, and the one behind a leaver is
    // passed over. Recorded battles depend on both.
    const Subscribers& subscribers = SubscribersOf(notification.name);
    for (std::size_t i = 0; i < subscribers.size(); ++i) subscribers[i]->Notify(notification);
}

}  // namespace plinth
