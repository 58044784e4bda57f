/*
 * Sends each spark on two flights, out to a random point on a circle and then, after a random
 * wait, to the collector, which reports the arrival. The second flight is set up only when the
 * first has ended.
 */
#include "screen/effects/particle_collector.h"

#include "core/assets/asset_loader.h"
#include "core/settings/names.h"
#include "engine/scene/fields.h"
#include "engine/scene/random.h"
#include "engine/tween/animate.h"
#include "screen/framework/facing.h"

namespace plinth {

using namespace engine;

void ParticleCollector::Describe(Fields& fields) {
    fields.Value("TemplateName", _template);
    fields.Value("DispersionRadius", _dispersionRadius);
    fields.Value("DispersionDuration", _dispersionDuration);
    fields.Value("CollectionDuration", _collectionDuration);
    fields.Value("CollectionDelay", _collectionDelay);
}

void ParticleCollector::Launch(Vec2 start, int number) {
    for (int i = 0; i < number; ++i) Throw(AssetLoader::Spawn({AssetInfoKey::FXTemplates, _template.name}), start);
}

/// The spark owns its flight, so that it is cleared away even when the collector has gone meanwhile.
void ParticleCollector::Throw(Node& spark, Vec2 start) {
    // Only the direction is random; the distance is always the full radius.
    const float angle = Random::Between(0.0f, 360.0f) * kRadiansPerDegree;
    const Vec2 turningPoint = start + Vec2{std::cos(angle), std::sin(angle)} * _dispersionRadius;
    // A Ref and not `this`, because the collector may be gone when the callbacks run; both test
    // it.
    const Ref<ParticleCollector> collector = *this;
    const auto arrive = [&spark, collector] {
        spark.Destroy();
        if (collector && collector->OnCollected) collector->OnCollected();
    };

    spark.SetWorldPosition(start);
    Animate::MoveInWorld(spark, turningPoint, _dispersionDuration, Ease::OutSine).OnDone([&spark, collector, arrive] {
        if (!collector) return spark.Destroy();
        // The destination is read once here, so a collector that moves later is not chased. With
        // the default times, sparks arrive 0.9 to 1.3 seconds after launch.
        Animate::MoveInWorld(spark, collector->Object().WorldPosition(), collector->_collectionDuration, Ease::InSine)
            .Delay(Random::Between(0.0f, collector->_collectionDelay))
            .OnDone(arrive);
    });
}

}  // namespace plinth
