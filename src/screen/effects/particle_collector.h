#pragma once

#include <functional>

#include "engine/scene/codec.h"
#include "engine/scene/component.h"

namespace plinth {

/// Throws small sprites out in a circle and lets them fly into itself.
class ParticleCollector final : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    /// `start` is a point of the screen.
    void Launch(engine::Vec2 start, int number);
    /// Seconds from a launch to the earliest arrival.
    float FirstCollectedDelay() const { return _dispersionDuration + _collectionDuration; }

    /// Called once for each sprite that arrives.
    std::function<void()> OnCollected;

private:
    void Throw(engine::Node& spark, engine::Vec2 start);

    engine::TemplateRef _template;
    float _dispersionRadius = 200;
    float _dispersionDuration = 0.4f;
    float _collectionDuration = 0.5f;
    /// The longest that a sprite lingers before it is collected.
    float _collectionDelay = 0.4f;
};

}  // namespace plinth
