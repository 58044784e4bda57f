#pragma once

#include "core/notifications/subscriptions.h"
#include "engine/scene/component.h"

namespace plinth {

/// Opens the home screen's popups: for its buttons, for notifications, and one at a time from the queue.
class HomePopups final : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

private:
    void OnCreated() override;
    void OnFixedStep() override;

    Subscriptions _subscriptions;
};

/// Whether the current deck can fight. If not, a hint says so.
bool RequireFormation();

}  // namespace plinth
