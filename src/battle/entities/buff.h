#pragma once

#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <memory>

#include "core/settings/battle_codes.h"

namespace plinth {

class Entity;

/// A timed condition that an ability puts on an entity, which owns it. An entity carries one buff of each ability.
class Buff {
public:
    using BuffDelegate = std::function<void(Buff& buff, Entity& host)>;

    static constexpr int kForever = std::numeric_limits<int>::max();

    Buff(int ability, int casterID, int duration);

    /// Replaces the host's buff of the same ability.
    static void Install(Entity& host, std::unique_ptr<Buff> buff);
    /// The buff is gone when this returns.
    static void Uninstall(Entity& host, Buff& buff);

    /// 1, 2, 3... in order of creation, afresh in every round.
    int ID() const { return _id; }
    static void ZeroIDCount();

    /// The entry of the ability that made it.
    int Ability() const { return _ability; }
    int CasterID() const { return _casterID; }
    /// Null before it is installed, and again by the time its removal is announced.
    Entity* Host() const { return _host; }

    /// In ticks.
    int Duration() const { return _duration; }
    void SetDuration(int duration) { _duration = duration; }
    /// How many times OnPeriod runs within the duration.
    void SetPeriodCount(int count) { _periodCount = count; }
    void SetElapse(int ticks) { _elapse = ticks; }

    int Stacks() const { return _stacks; }
    /// For an installed buff. Capped at MaxStacks, and announced even when nothing changes.
    void SetStacks(int stacks);
    int MaxStacks() const { return _maxStacks; }
    void SetMaxStacks(int maxStacks) { _maxStacks = maxStacks; }

    /// One tick of the host's. The last one uninstalls the buff.
    void Update();

    /// The EntityMark bits that it imposes.
    std::uint32_t Ruler = 0;
    /// The keys of the factors that it has put on the host's properties.
    std::map<PropertyKey, int> PropertyFactorDict;
    BuffDelegate OnAttach;
    BuffDelegate OnPeriod;
    BuffDelegate OnStacks;
    BuffDelegate OnDetach;

private:
    int _id;
    int _ability;
    int _casterID;
    Entity* _host = nullptr;
    int _duration;
    int _periodCount = 0;
    int _elapse = 0;
    int _stacks = 1;
    int _maxStacks = 1;
};

}  // namespace plinth
