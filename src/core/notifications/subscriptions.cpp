/*
 * Keeps one handler for each name in a list that also supplies the attention list, so a name that
 * the centre delivers can be looked up there.
 */
#include "core/notifications/subscriptions.h"

#include <algorithm>

namespace plinth {

void Subscriptions::OnNotification(NotificationName name, Handler handler) {
    // A new handler replaces the old one, while the centre keeps this subscriber's place in the
    // order.
    std::erase_if(_handlers, [name](const auto& entry) { return entry.first == name; });
    _handlers.emplace_back(name, std::move(handler));
    // Comes after the handler is stored, because AddSubscriber reads the names through
    // AttentionList.
    NotificationCenter::Instance().AddSubscriber(*this);
}

void Subscriptions::Clear() {
    NotificationCenter::Instance().RemoveSubscriber(*this);
    _handlers.clear();
}

std::vector<NotificationName> Subscriptions::AttentionList() const {
    std::vector<NotificationName> names;
    for (const auto& [name, handler] : _handlers) names.push_back(name);
    return names;
}

void Subscriptions::Notify(const Notification& notification) {
    // A copy, because the handler may clear or add to this list while it runs.
    const Handler handler =
        std::ranges::find(_handlers, notification.name, &std::pair<NotificationName, Handler>::first)->second;
    handler(notification);
}

}  // namespace plinth
