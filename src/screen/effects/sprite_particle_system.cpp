/*
 * Emits pooled particles at intervals and in bursts, and carries those that move with it. A fixed
 * step first follows the target, then drops ended particles, emits, moves the emitter's origin for
 * the rest and advances the clock. Limits on live and total particles are checked in one place,
 * AddParticle.
 */
#include "screen/effects/sprite_particle_system.h"

#include "core/assets/recycle_center.h"
#include "core/settings/game_constant.h"
#include "core/settings/names.h"
#include "engine/scene/fields.h"
#include "engine/scene/random.h"

namespace plinth {

void SpriteParticleSystem::Describe(engine::Fields& fields) {
    fields.Value("TemplateName", _template);
    fields.Value("Duration", _duration);
    fields.Value("AutoDestroy", _autoDestroy);
    fields.Value("MaxParticles", _maxParticles);
    fields.Value("EmitQuantify", _emitQuantify);
    fields.Value("EmissionInterval", _emissionInterval);
    fields.Value("EmissionBursts", _bursts);
    _recipe.Describe(fields);
}

void SpriteParticleSystem::Play() {
    _running = true;
    // The particle list is kept, so survivors of the last run still count toward the maximum.
    _elapsed = 0;
    _quantify = 0;
}

void SpriteParticleSystem::Stop(bool stopAll) {
    _running = false;
    for (const auto& particle : _particles) {
        if (stopAll && particle) particle->Kill();
    }
    _particles.clear();
}

void SpriteParticleSystem::OnCreated() { _particles.reserve(static_cast<std::size_t>(std::max(_maxParticles, 0))); }

void SpriteParticleSystem::OnFixedStep() {
    if (FollowTarget && FollowTarget->Alive()) {
        EmitterPosition = FollowTarget->Position() + FollowOffset;
    } else if (GoneWith) {
        Stop(true);
        return Object().Destroy();
    }
    if (_running) Tick();
}

void SpriteParticleSystem::OnDestroyed() { Stop(true); }

void SpriteParticleSystem::Tick() {
    // A duration of zero or less never ends. Destroying kills the particles through OnDestroyed,
    // while Stop(false) lets them finish.
    if (_duration > 0 && _duration < _elapsed) return _autoDestroy ? Object().Destroy() : Stop(false);

    // Frees places before emitting, and the loop below needs leases that are still valid.
    std::erase_if(_particles, [](const auto& particle) { return !particle; });
    // The clock goes on while blocked, so a burst that falls due meanwhile is lost.
    if (!Blocking) Emit();
    for (const auto& particle : _particles) particle->SetEmitterPosition(EmitterPosition);
    _elapsed += GameConstant::FRAME_TIME;
}

void SpriteParticleSystem::Emit() {
    if (_emissionInterval > MIN_INTERVAL) {
        if (_intervalTimer == 0) AddParticle();
        _intervalTimer += GameConstant::FRAME_TIME;
        if (_emissionInterval <= _intervalTimer) _intervalTimer = 0;
    }
    for (const auto& [time, least, most] : _bursts) {
        // _elapsed is a sum of rounded steps, so an exact comparison could miss the burst.
        if (std::abs(time - _elapsed) >= MIN_INTERVAL) continue;
        for (int left = static_cast<int>(engine::Random::Between(least, most)); left > 0; --left) {
            // A limit that refuses this particle would refuse those of later bursts too.
            if (!AddParticle()) return;
        }
    }
}

bool SpriteParticleSystem::AddParticle() {
    if (std::ssize(_particles) >= _maxParticles || (_emitQuantify > 0 && _quantify >= _emitQuantify)) return false;

    auto& particle = RecycleCenter::Take<SpriteParticle>({AssetInfoKey::FXTemplates, _template.name});
    particle.Play(_recipe.Draw(EmitterPosition));
    _particles.emplace_back(particle);
    ++_quantify;
    return true;
}

}  // namespace plinth
