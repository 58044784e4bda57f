/*
 * Implements what all battle entities share: identity, body, states, buffs and properties. An
 * entity joins the physics world in Publish, advances its state machine, buffs and timer with each
 * Tick while it is alive, and gives up its buffs in Destroy. The body points back to its entity
 * through UserData.
 */
#include "battle/entities/entity.h"

#include <stdexcept>

#include <fmt/core.h>

#include "battle/physics/wc3_world.h"
#include "core/notifications/notification_center.h"

namespace plinth {
namespace {

int idCount = 0;

}  // namespace

Entity::Entity(kEntityClass entityClass) : _id(++idCount), _entityClass(entityClass) { _rigidbody.UserData = this; }

void Entity::ZeroIDCount() { idCount = 0; }

void Entity::InitStandingBody(float mass, float radius, float height) {
    AddFloatProperty(PropertyKey::RigidbodyMass, mass);
    AddFloatProperty(PropertyKey::RigidbodyRadius, radius);
    AddFloatProperty(PropertyKey::RigidbodyHeight, height);

    _rigidbody.Mass = mass;
    // The bounds take full widths, hence the doubled radius: radius 0.5 and height 2 give a box of
    // 1 by 2 by 1.
    _rigidbody.SetBoundSize({2 * radius, height, 2 * radius});
    _rigidbody.BoundPivot = kBoundPivot::Bottom;
    _rigidbody.Bounciness = 0;
}

void Entity::Publish() {
    WC3World::Instance().AddRigidbody(_rigidbody);
    Post(NotificationName::NotifyEntityCreate, *this);
}

void Entity::Destroy() {
    _alive = false;
    _rigidbody.Exist = false;
    // The entity already counts as dead here, so each OnDetach sees Alive() as false.
    UninstallBuffs();
    Post(NotificationName::NotifyEntityDestroy, *this);
}

void Entity::Tick() {
    if (!_alive) return;

    // The state machine runs before the buffs. If a state destroys the entity, the buff list is
    // empty by the time the loop starts, and only the timer still advances.
    _stateMachine.Update();
    // By position, over the live list: the buff behind one that ends misses this tick. Recorded battles depend on it.
    for (std::size_t i = 0; i < _buffList.size(); ++i) _buffList[i]->Update();  // NOLINT(modernize-loop-convert)
    ++_timer;
}

void Entity::LookAt(Vec3 position, bool allowedRotatePitch) {
    const Vec3 offset = position - Position();
    _towards = allowedRotatePitch ? offset : offset.Flat();
}

void Entity::SetState(EntityState state) {
    // The exit function and its notification come before the switch, so they still see the old
    // state; the enter pair comes after it and sees the new one.
    _stateMachine.DoExitFunc();
    Post(NotificationName::NotifyEntityExitState, *this);
    _stateMachine.SetState(state);
    _stateMachine.DoEnterFunc();
    Post(NotificationName::NotifyEntityEnterState, *this);
}

Buff* Entity::HasBuff(int abilityEntry) const {
    const auto found = std::ranges::find(_buffList, abilityEntry, &Buff::Ability);
    return found == _buffList.end() ? nullptr : found->get();
}

// Takes the front buff again and again instead of iterating, because each Uninstall erases from
// this list. A buff that an OnDetach adds meanwhile is removed as well.
void Entity::UninstallBuffs() {
    while (!_buffList.empty()) Buff::Uninstall(*this, *_buffList.front());
}

std::unique_ptr<Buff> Entity::RemoveBuff(int buffID) {
    const auto found = std::ranges::find(_buffList, buffID, &Buff::ID);
    if (found == _buffList.end()) return nullptr;

    // Ownership moves out first, so the erase destroys only an empty pointer and the caller
    // decides how long the buff lives.
    std::unique_ptr<Buff> removed = std::move(*found);
    _buffList.erase(found);
    return removed;
}

void Entity::AddIntProperty(PropertyKey key, int rawValue) {
    if (!_intProperties.Add(key, IntProperty(rawValue))) {
        throw std::logic_error("Entity AddIntProperty key already exists!!!");
    }
}

void Entity::AddFloatProperty(PropertyKey key, float rawValue) {
    if (!_floatProperties.Add(key, FloatProperty(rawValue))) {
        throw std::logic_error("Entity AddFloatProperty key already exists!!!");
    }
}

void Entity::ThrowMissingProperty(PropertyKey key) const {
    throw std::logic_error(fmt::format("Entity {} has no property {}", _id, static_cast<int>(key)));
}

}  // namespace plinth
