#pragma once

#include <vector>

#include "screen/effects/sprite_particle.h"

namespace plinth {

/// How a start sample (x, y, z) is read: as it is; as radius, height and angle; or as radius, angle from the up axis
/// and azimuth. In the round shapes the x of a velocity points outward.
enum class SpriteParticleSystemSpaceShape { Cube, Cylinder, Sphere };
/// Where start samples come from: the ranges, or the sequence in order or shuffled.
enum class SpriteParticleSystemInitPos { Random, Sequence, SequenceRandom };

/// What an emitter's particles are like. Time is in seconds, and a Range is drawn from anew for every particle.
class ParticleRecipe {
public:
    void Describe(engine::Fields& fields);
    /// The life of the next particle of an emitter at `origin`.
    ParticleLife Draw(Vec3 origin);

private:
    /// The least and the greatest value; a template may give one number for both.
    using Range = engine::Vec2;

    Vec3 NextSample();
    engine::Vec2 DrawSize(Range x, Range y) const;

    SpriteParticleSystemSpaceSimulation _simulation{};
    SpriteParticleSystemSpaceTransform _transform{};
    SpriteParticleSystemSpaceShape _shape{};
    SpriteParticleSystemInitPos _initPos{};
    std::vector<Vec3> _sequence;
    Range _lifetime{1, 5};
    Range _startX, _startY, _startZ;
    Range _velocityX, _velocityY, _velocityZ;
    Vec3 _acceleration;
    Range _spinStart, _spinEnd;
    engine::Ease _spinEase = engine::Ease::Linear;
    Range _sizeStartX{1, 1}, _sizeStartY{1, 1}, _sizeEndX{1, 1}, _sizeEndY{1, 1};
    bool _sizeOnlyX = false;
    engine::Ease _sizeEase = engine::Ease::Linear;
    Glide<engine::Color> _color{.ease = engine::Ease::Linear};

    /// What is left of the sequence.
    std::vector<Vec3> _samples;
};

}  // namespace plinth
