/*
 * Turns the rows of an effect table entry into running effects. Each row may post a tint or load
 * an object, which is placed by the target's height and started, and its sound is played as well.
 * Emitters start from the position passed in, while frame animations take theirs from the target.
 * The returned list holds only the objects made, so a tint adds nothing to it.
 */
#include "screen/effects/fx_creator.h"

#include "base/text.h"
#include "battle/entities/unit.h"
#include "core/assets/asset_loader.h"
#include "core/assets/audio_manager.h"
#include "core/notifications/notification_center.h"
#include "core/tables/table_data_manager.h"
#include "screen/effects/frames_animation.h"
#include "screen/effects/sprite_particle_system.h"
#include "screen/framework/facing.h"

namespace plinth::FXCreator {
namespace {

/// `distance` ahead of a unit in the facing in which it is drawn.
Vec3 Ahead(const Unit& unit, float distance) {
    // Uses the sector in which the unit is drawn, not its exact heading, so that the effect lines
    // up with the visible sprite.
    const float angle = static_cast<float>(MonoUtils::GetTowardSector(unit)) * kDegreesPerSector * kRadiansPerDegree;
    return Vec3{std::cos(angle), 0, std::sin(angle)} * distance;
}

void StartEmitter(SpriteParticleSystem& emitter, const FXTableData& row, const Entity& target, Vec3 position) {
    const Vec3 lift{0, CalAltitudeDistance(target, row.Pivot), 0};
    // An emitter that follows gets the lift as a lasting offset. The row's Orbital counts only for
    // one that stays put, and only on a unit, since other entities have no drawn facing here.
    if (row.Follow) {
        emitter.FollowTarget = target;
        emitter.FollowOffset = lift;
        emitter.GoneWith = row.GoneWith;
    } else if (const Unit* unit = target.As<Unit>(); unit && row.FollowToward) {
        position += Ahead(*unit, row.Orbital);
    }
    emitter.EmitterPosition = position + lift;
    emitter.Play();
}

void StartFrames(FramesAnimation& animation, const FXTableData& row, const Entity& target) {
    animation.Target = target;
    animation.Follow = row.Follow;
    animation.FollowToward = row.FollowToward;
    animation.GoneWith = row.GoneWith;
    animation.Altitude = CalAltitudeDistance(target, row.Pivot);
    animation.SetOrbital(row.Orbital);
    animation.SetStartRenderFrame(row.StartRenderFrame);
    // Places the effect before its first frame is drawn. It is also the only placement for a row
    // that does not follow.
    animation.CalTransform();
    animation.Play();
}

/// Null for a row that makes no object.
engine::Node* Show(const FXTableData& row, const Entity& target, Vec3 position, int buffID) {
    if (row.Type == FXType::SpriteColor) {
        // A colour that cannot be parsed becomes opaque white.
        const std::uint32_t color = ParseHex(row.Color).value_or(0xFFFFFFFF);
        Post(NotificationName::NotifySpriteColor, NotifySpriteColor{buffID, target.ID(), color});
    }
    // A tint ends here, as it has no object to load.
    if (row.Type != FXType::ParticleSystem && row.Type != FXType::FramesAnimation) return nullptr;

    engine::Node* effect = AssetLoader::LoadAsset<engine::Node>({row.AssetBundle, row.AssetName});
    if (!effect) return nullptr;
    if (row.Type == FXType::ParticleSystem) {
        StartEmitter(effect->Get<SpriteParticleSystem>(), row, target, position);
    } else {
        StartFrames(effect->Get<FramesAnimation>(), row, target);
    }
    return effect;
}

}  // namespace

FXList CreateStandardFX(int entry, const Entity& target, Vec3 position, int buffID) {
    FXList effects;
    const auto* rows = TableDataManager::GetRawDataArrayTable<FXTableData>().Find(entry);
    if (!rows) return effects;

    for (const FXTableData& row : *rows) {
        // The sound does not depend on an object: it is also played for tints and for assets that
        // failed to load.
        if (engine::Node* effect = Show(row, target, position, buffID)) effects.emplace_back(effect);
        PlayOneOf(row.Sound);
    }
    return effects;
}

float CalAltitudeDistance(const Entity& entity, FXPivot pivot) {
    const FloatProperty* property = entity.GetFloatProperty(PropertyKey::RigidbodyHeight);
    // An entity without the height property counts as 0 high, which puts every pivot at its
    // position.
    const float height = property ? property->Value() : 0;
    // For a height of 100, Overhead gives 100, Head 80, Waist 50 and Foot 20.
    switch (pivot) {
        case FXPivot::Overhead: return height;
        case FXPivot::Head: return height * 4 / 5;
        case FXPivot::Waist: return height / 2;
        case FXPivot::Foot: return height / 5;
        default: return 0;
    }
}

}  // namespace plinth::FXCreator
