#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "battle/entities/buff.h"
#include "battle/entities/property_table.h"
#include "battle/physics/lite_rigidbody.h"
#include "core/settings/battle_codes.h"
#include "core/utils/property.h"
#include "core/utils/state_machine.h"

namespace plinth {

/// Anything that takes part in a battle.
///
/// BattleObject makes every entity and keeps it, destroyed or not, until the round is cleared: inside the simulation a
/// plain pointer to one is always valid. Whatever outlives a round holds an EntityHandle.
class Entity : public std::enable_shared_from_this<Entity> {
public:
    virtual ~Entity() = default;
    Entity(const Entity&) = delete;
    Entity& operator=(const Entity&) = delete;

    /// 1, 2, 3... in order of creation, afresh in every round.
    int ID() const { return _id; }
    static void ZeroIDCount();

    kEntityClass EntityClass() const { return _entityClass; }
    /// This entity as a Unit, a Projectile or a Decoration; null when it is of another class.
    template <class Class>
    const Class* As() const {
        return _entityClass == Class::kClass ? static_cast<const Class*>(this) : nullptr;
    }
    template <class Class>
    Class* As() {
        return _entityClass == Class::kClass ? static_cast<Class*>(this) : nullptr;
    }

    /// False once destroyed. A unit in the state Death is alive for another tick.
    bool Alive() const { return _alive; }
    bool Visible() const { return _visible; }
    void SetVisible(bool visible) { _visible = visible; }

    /// The ticks it has lived.
    int Timer() const { return _timer; }
    /// The Timer at which a timed state ends.
    int Timestamp() const { return _timestamp; }
    void SetTimestamp(int timestamp) { _timestamp = timestamp; }

    kAlliance Alliance() const { return _alliance; }
    void SetAlliance(kAlliance alliance) { _alliance = alliance; }
    bool IsAlliedWith(kAlliance side) const { return (static_cast<int>(_alliance) & static_cast<int>(side)) != 0; }
    kOracleID Owner() const { return _owner; }
    void SetOwner(kOracleID owner) { _owner = owner; }

    /// EntitySort bits: what it is, and what it may attack.
    std::uint32_t SortMask() const { return _sortMask; }
    bool HasSort(std::uint32_t anyOf) const { return (_sortMask & anyOf) != 0; }
    std::uint32_t TargetsMask() const { return _targetsMask; }
    void SetTargetsMask(std::uint32_t mask) { _targetsMask = mask; }

    const LiteRigidbody& Rigidbody() const { return _rigidbody; }
    LiteRigidbody& Rigidbody() { return _rigidbody; }
    float Radius() const { return _rigidbody.Radius(); }
    Vec3 Position() const { return _rigidbody.Position(); }
    void SetPosition(Vec3 position) { _rigidbody.SetPosition(position); }
    Vec3 Velocity() const { return _rigidbody.Velocity; }
    void SetVelocity(Vec3 velocity) { _rigidbody.Velocity = velocity; }
    Vec3 Acceleration() const { return _rigidbody.Acceleration; }
    void SetAcceleration(Vec3 acceleration) { _rigidbody.Acceleration = acceleration; }

    /// Its facing, of any length.
    Vec3 Towards() const { return _towards; }
    void SetTowards(Vec3 towards) { _towards = towards; }
    void LookAt(Vec3 position, bool allowedRotatePitch);

    EntityState State() const { return _stateMachine.GetState(); }
    /// Leaves one state and enters the next, even the same one, and announces both.
    void SetState(EntityState state);

    /// The buff of that ability entry, or null.
    Buff* HasBuff(int abilityEntry) const;
    /// Whether a buff imposes any of these EntityMark bits.
    bool HasMark(std::uint32_t anyOf) const {
        return std::ranges::any_of(_buffList, [anyOf](const auto& buff) { return (buff->Ruler & anyOf) != 0; });
    }
    void UninstallBuffs();

    /// These two throw std::logic_error when the key is taken.
    void AddIntProperty(PropertyKey key, int rawValue);
    void AddFloatProperty(PropertyKey key, float rawValue);
    bool HasProperty(PropertyKey key) const { return GetIntProperty(key) || GetFloatProperty(key); }

    /// Null when the entity has no such property.
    const IntProperty* GetIntProperty(PropertyKey key) const { return _intProperties.Find(key); }
    const FloatProperty* GetFloatProperty(PropertyKey key) const { return _floatProperties.Find(key); }

    /// For a property that the entity is known to have; they throw std::logic_error otherwise.
    const IntProperty& Int(PropertyKey key) const { return Required(_intProperties.Find(key), key); }
    IntProperty& Int(PropertyKey key) { return Required(_intProperties.Find(key), key); }
    const FloatProperty& Float(PropertyKey key) const { return Required(_floatProperties.Find(key), key); }
    FloatProperty& Float(PropertyKey key) { return Required(_floatProperties.Find(key), key); }

    /// Run by the factory, once the side and the owner are set.
    virtual void Init() = 0;
    /// Puts the body into the world and announces the entity to the views.
    virtual void Publish();
    virtual void Destroy();
    virtual void Tick();
    virtual void OnIntersection(Entity&) {}
    virtual void OnLanding() {}
    virtual Vec3 ProjectileLaunchPoint() const { return Position(); }
    virtual Vec3 ProjectileImpactPoint() const { return Position(); }

protected:
    explicit Entity(kEntityClass entityClass);

    void SetSortMask(std::uint32_t mask) { _sortMask = mask; }
    StateMachine<EntityState>& States() { return _stateMachine; }
    /// Makes the body a cylinder that stands on the entity's position and does not bounce.
    void InitStandingBody(float mass, float radius, float height);

private:
    friend class Buff;

    void AddBuff(std::unique_ptr<Buff> buff) { _buffList.push_back(std::move(buff)); }
    std::unique_ptr<Buff> RemoveBuff(int buffID);

    template <class Property>
    Property& Required(Property* property, PropertyKey key) const {
        if (!property) ThrowMissingProperty(key);
        return *property;
    }
    [[noreturn]] void ThrowMissingProperty(PropertyKey key) const;

    int _id;
    kEntityClass _entityClass;
    bool _alive = true;
    bool _visible = true;
    int _timer = 0;
    int _timestamp = 0;
    kAlliance _alliance = kAlliance::Clear;
    kOracleID _owner = kOracleID::Oracle0;
    std::uint32_t _sortMask = 0;
    std::uint32_t _targetsMask = 0;
    Vec3 _towards;
    LiteRigidbody _rigidbody;
    StateMachine<EntityState> _stateMachine;
    std::vector<std::unique_ptr<Buff>> _buffList;
    PropertyTable<IntProperty> _intProperties;
    PropertyTable<FloatProperty> _floatProperties;
};

}  // namespace plinth
