/*
 * Ties the effect components to the names by which templates refer to them. Registration is
 * gathered in one function, so a new kind of particle or animation needs a line here before a
 * template can use it.
 */
#include "screen/effects/components.h"

#include "engine/scene/registry.h"
#include "screen/effects/frames_animation.h"
#include "screen/effects/mono_auto_circle.h"
#include "screen/effects/particle_collector.h"
#include "screen/effects/particle_kinds.h"
#include "screen/effects/sprite_particle_system.h"

namespace plinth {

void RegisterEffectsComponents() {
    using engine::RegisterComponent;

    // The names are plain strings, independent of the C++ types: if a class is renamed, its string
    // has to stay for existing templates to find it.
    RegisterComponent<SpriteParticleSystem>("SpriteParticleSystem");
    RegisterComponent<SpriteParticle>("SpriteParticle");
    RegisterComponent<MonoBlink>("MonoBlink");
    RegisterComponent<MonoBloodBall>("MonoBloodBall");
    RegisterComponent<MonoBlueBlink>("MonoBlueBlink");
    RegisterComponent<MonoLandDust>("MonoLandDust");
    RegisterComponent<MonoRandomParticle>("MonoRandomParticle");
    RegisterComponent<MonoSpark>("MonoSpark");
    RegisterComponent<MonoWhitePoint>("MonoWhitePoint");
    RegisterComponent<FramesAnimation>("FramesAnimation");
    // Deriving from FramesAnimation is not enough; each derived type has an entry under its own
    // name.
    RegisterComponent<MonoDashFA>("MonoDashFA");
    RegisterComponent<MonoLightningBoltFA>("MonoLightningBoltFA");
    RegisterComponent<MonoAutoCircle>("MonoAutoCircle");
    RegisterComponent<ParticleCollector>("ParticleCollector");
}

}  // namespace plinth
