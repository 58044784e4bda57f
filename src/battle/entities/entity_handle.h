#pragma once

#include <memory>

#include "battle/entities/entity.h"

namespace plinth {

/// How a view or an effect keeps sight of an entity: read-only, and empty once the entity's round is cleared.
/// Until then a destroyed entity can still be read; ask Alive.
template <class Class = Entity>
class EntityHandle {
public:
    EntityHandle() = default;
    EntityHandle(const Class& entity) : _entity(std::static_pointer_cast<const Class>(entity.shared_from_this())) {}

    /// Null when empty. Not to be kept beyond the current step.
    const Class* Get() const { return _entity.lock().get(); }
    const Class* operator->() const { return Get(); }
    const Class& operator*() const { return *Get(); }
    explicit operator bool() const { return !_entity.expired(); }

private:
    std::weak_ptr<const Class> _entity;
};

}  // namespace plinth
