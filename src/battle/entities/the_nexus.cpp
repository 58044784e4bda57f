/*
 * Holds the nexus in place as a static body, turns it Idle once its deploy time is up, and checks
 * for death before each unit tick outside Ready.
 */
#include "battle/entities/the_nexus.h"

namespace plinth {

void TheNexus::Init() {
    Unit::Init();
    Rigidbody().Static = true;

    const auto startDeploying = [this] { SetTimestamp(Timer() + Int(PropertyKey::UnitDeployTime).Value()); };
    const auto deploy = [this] {
        if (Timer() >= Timestamp()) SetState(EntityState::Idle);
    };
    States().AddState(EntityState::Birth, startDeploying, deploy, {});
}

void TheNexus::Tick() {
    if (State() == EntityState::Ready) return;
    DieIfOutOfHealth();
    Unit::Tick();
}

}  // namespace plinth
