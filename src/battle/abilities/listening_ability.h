#pragma once

#include <utility>
#include <vector>

#include "battle/entities/unit.h"
#include "core/notifications/notification_center.h"

namespace plinth {

/// An ability that attends to notifications for as long as it is loaded. It hears those of every unit.
class ListeningAbility : public Ability, private INotificationSubscriber {
public:
    void OnLoad(Unit& host) override {
        _host = &host;
        NotificationCenter::Instance().AddSubscriber(*this);
    }

    void OnUnload(Unit&) override { NotificationCenter::Instance().RemoveSubscriber(*this); }

protected:
    /// Made from a row or, if built in, from an entry.
    template <class Origin>
    ListeningAbility(const Origin& origin, std::vector<NotificationName> names)
        : Ability(origin), _names(std::move(names)) {}

    Unit& Host() const { return *_host; }
    bool IsHost(const Entity& entity) const { return &entity == _host; }
    void AnnounceCast() const { Ability::AnnounceCast(*_host); }

private:
    std::vector<NotificationName> AttentionList() const final { return _names; }

    std::vector<NotificationName> _names;
    Unit* _host = nullptr;
};

/// An ability that acts on each shot of its own unit's weapon, of the melee or of the ranged kind.
class ShotAbility : public ListeningAbility {
protected:
    template <class Origin>
    ShotAbility(const Origin& origin, NotificationName shot) : ListeningAbility(origin, {shot}) {}

    virtual void OnShot(Unit& target) = 0;

private:
    void Notify(const Notification& notification) final {
        if (IsHost(notification.Sender<Entity>())) OnShot(*notification.Data<Entity>().As<Unit>());
    }
};

}  // namespace plinth
