#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "core/notifications/notification_center.h"

namespace plinth {

/// A subscriber made of one handler for each name, for an owner that would otherwise switch over many.
///
///     _subscriptions.On(NotificationName::NotifyMusic, [this] { RefreshMusic(); });
///     _subscriptions.On<int>(NotificationName::NotifyBoxInfo, [this](int slot) { ShowBox(slot); });
class Subscriptions final : private INotificationSubscriber {
public:
    using Handler = std::function<void(const Notification&)>;

    void OnNotification(NotificationName name, Handler handler);

    void On(NotificationName name, std::function<void()> handler) {
        OnNotification(name, [call = std::move(handler)](const Notification&) { call(); });
    }

    template <class Data, class Callable>
    void On(NotificationName name, Callable handler) {
        OnNotification(name,
                       [call = std::move(handler)](const Notification& received) { call(received.Data<Data>()); });
    }

    void Clear();

private:
    std::vector<NotificationName> AttentionList() const override;
    void Notify(const Notification& notification) override;

    std::vector<std::pair<NotificationName, Handler>> _handlers;
};

}  // namespace plinth
