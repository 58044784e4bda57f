/*
 * Drives the battle from the scene's fixed steps and shows what it announces. OnCreated subscribes
 * before OnFirstFrame starts the core, so whatever the start announces already finds its handler.
 * From then on OnFixedStep ticks the core, and the handlers answer with views, effects, sounds and
 * statistics. The effects and tints of a buff are kept under its id, which lets RemoveBuff and
 * BuffStack find them again. OnDestroyed drops the subscriptions before it clears the core, so
 * nothing said while clearing comes back here.
 */
#include "screen/battle/mono_long_road.h"

#include <string>

#include "battle/core/battle_core.h"
#include "battle/core/battle_lookups.h"
#include "battle/core/battle_statistics.h"
#include "battle/entities/effect.h"
#include "core/assets/audio_manager.h"
#include "core/settings/names.h"
#include "core/settings/switches.h"
#include "core/tables/presentation_rows.h"
#include "core/tables/table_data_manager.h"
#include "data/model/game_data.h"
#include "engine/assets/asset_library.h"
#include "engine/render/camera.h"
#include "engine/scene/fields.h"
#include "engine/scene/stage.h"
#include "engine/tween/animate.h"
#include "screen/battle/hud_floating_text.h"
#include "screen/battle/mono_unit.h"
#include "screen/battle/strike_fx.h"
#include "screen/effects/frames_animation.h"
#include "screen/effects/sprite_animation_library.h"
#include "screen/effects/sprite_particle_system.h"

namespace plinth {

using namespace engine;

namespace {

/// Has the counters of the home screen jump, or run, to the present gems and medals.
void QueueCounters(bool immediately) {
    GameData& data = GameData::Instance();
    if (!data.TheProfile) return;
    data.ShowGems(immediately);
    data.ShowMedals(immediately);
}

// The order matters. Emitters and pooled objects of the last round go before ReleaseUnused, so
// that assets only they were using can be released. The missing atlases are loaded after it, when
// the old ones no longer take up room.
void BattleRoundStart(int round) {
    for (SpriteParticleSystem* emitter : Stage::Current().Root().FindAll<SpriteParticleSystem>()) {
        if (emitter->Object().IsActive()) emitter->Object().Destroy();
    }
    RecycleCenter::Destroy();

    // Every atlas of the round is loaded now, so that no troop's arrival holds up a frame.
    const auto missingAtlases = MonoUtils::SpriteAnimationLibrarySmartProcess();
    AssetLibrary::Current().ReleaseUnused();
    for (const auto& [asset, atlas] : missingAtlases) SpriteAnimationLibrary::GetSpriteAnimation(asset, atlas);

    BattleStatistics::Instance().Clear();
    // Rounds count from 0, so the first one opens without the switch sound.
    if (round > 0) PlaySound(AssetName::UI_round_switch);
}

// Called for every entity that enters a state, but only a unit that dies or leaves has its timer
// recorded; for another kind of entity `unit` is null.
void EntityEnterState(const Entity& entity) {
    const Unit* unit = entity.As<Unit>();
    if (unit && (unit->IsDead() || unit->State() == EntityState::Leave)) {
        BattleStatistics::Instance().RecordSurvival(unit->Owner(), unit->TableData().Entry, unit->ID(), unit->Timer());
    }
}

// Serves melee and ranged attacks alike. The sender has to be a unit, since the result of the cast
// is used without a test.
void UnitAttack(const Notification& shot) {
    const Unit& attacker = *shot.Sender<Entity>().As<Unit>();
    PlayOneOf(attacker.TableData().AttackSound, GameConstant::SOUND_PRIORITY_UNIT_ATTACK);
    StrikeFX::ShowAttack(attacker);
}

void AbilityCast(const NotifyAbilityCast& cast) {
    FXCreator::CreateStandardFX(cast.ability.TableData()->CasterFX, cast.caster, cast.caster.Position());
}

void AbilityHit(const NotifyAbilityHit& hit) {
    FXCreator::CreateStandardFX(hit.ability.TableData()->TargetFX, hit.target, hit.target.Position());
}

void FloatNumber(Node& parent, const DamageEffect& damage) {
    const auto show = [&](std::int64_t number, int size, std::uint32_t color) {
        FXCreator::FloatingDamage(parent, damage.Target().Position(), std::to_string(number), size, color);
    };
    switch (damage.Type()) {
        case DamageEffectType::Normal: return show(damage.FinalDamage(), 46, 0xFFFFFFFF);
        case DamageEffectType::Increase: return show(damage.FinalDamage(), 60, 0xFF0000FF);
        case DamageEffectType::Decrease: return show(damage.FinalDamage(), 46, 0x00FFFFFF);
        // Healing is damage below zero, so the sign is turned for display: a FinalDamage of -25
        // floats up as 25. Widening to 64 bits before the minus keeps even the lowest int from
        // overflowing.
        case DamageEffectType::Healing: return show(-std::int64_t{damage.FinalDamage()}, 60, 0x00FF00FF);
    }
}

}  // namespace

void MonoLongRoad::Describe(Fields& fields) {
    fields.Link("Background", _background);
    fields.Link("WorldRoot", _views.WorldRoot);
    fields.Link("ShadowRoot", _views.ShadowRoot);
    fields.Link("HudRoot", _views.HudRoot);
}

void MonoLongRoad::OnCreated() {
    using Name = NotificationName;
    Subscriptions& on = _subscriptions;
    on.On(Name::NotifyCameraZoomIn, [this] { Zoom(GameConstant::BATTLE_CAMERA_ZOOM_IN, Ease::OutCubic); });
    on.On(Name::NotifyCameraZoomOut, [this] { Zoom(GameConstant::BATTLE_CAMERA_ZOOM_OUT, Ease::OutExpo); });
    on.On<int>(Name::NotifyBattleRoundStart, BattleRoundStart);

    on.On<Entity>(Name::NotifyEntityCreate, [this](const Entity& entity) { _views.Create(entity); });
    on.On<Entity>(Name::NotifyEntityDestroy, [this](const Entity& entity) { _views.Destroy(entity); });
    on.On<Entity>(Name::NotifyEntityEnterState, EntityEnterState);
    // The two attacks pass the notification itself and not a payload, because UnitAttack reads the
    // attacker from its sender.
    on.OnNotification(Name::NotifyMeleeAttack, UnitAttack);
    on.OnNotification(Name::NotifyRangeAttack, UnitAttack);
    on.On<DamageEffect>(Name::NotifyPostDamageApply, [this](const DamageEffect& damage) { PostDamageApply(damage); });

    on.On<NotifyAbilityCast>(Name::NotifyAbilityCast, AbilityCast);
    on.On<NotifyAbilityHit>(Name::NotifyAbilityHit, AbilityHit);
    on.On<Buff>(Name::NotifyAddBuff, [this](const Buff& buff) { AddBuff(buff); });
    on.On<Buff>(Name::NotifyRemoveBuff, [this](const Buff& buff) { RemoveBuff(buff); });
    on.On<Buff>(Name::NotifyBuffStack, [this](const Buff& buff) { BuffStack(buff); });
    on.On<NotifySpriteColor>(Name::NotifySpriteColor, [this](const NotifySpriteColor& tint) { SpriteColor(tint); });
}

// The counters jump here, and run only when the scene is destroyed. PreloadBackground asks the
// core for its map entry, so it comes after Start.
void MonoLongRoad::OnFirstFrame() {
    QueueCounters(true);
    BattleCore::Instance().Start();
    PreloadBackground();
}

void MonoLongRoad::OnFixedStep() { BattleCore::Instance().Tick(); }

void MonoLongRoad::OnDestroyed() {
    QueueCounters(false);
    // First, since the views and the effects are going with the scene anyway.
    _subscriptions.Clear();
    BattleCore::Instance().Clear();
}

void MonoLongRoad::PreloadBackground() {
    const auto& theme = GetRow<ThemeTableData>(BattleCore::Instance().MapEntry());
    _background->sprite = AssetLoader::LoadAsset<Sprite>({AssetInfoKey::LevelAtlas, theme.BattleBg});

    // Taking one damage number and handing it straight back leaves an instance in the pool, so the
    // first hit of the battle need not build one.
    Node& number = RecycleCenter::Take({AssetInfoKey::MiscTemplates, AssetName::HudFloatingDamage});
    number.SetParent(*_views.HudRoot);
    RecycleCenter::Recycle(number);
}

// Starts from the camera's present half height, so a zoom that interrupts another carries on from
// where the view is. The old tween is cancelled first, or both would write the same value.
void MonoLongRoad::Zoom(float halfHeight, Ease ease) {
    Camera* camera = Camera::Main();
    if (!camera) return;

    _zoom.Cancel();
    _zoom = Animate::Value(*camera, camera->halfHeight, halfHeight, GameConstant::BATTLE_CAMERA_RESIZE_DURATION, ease);
}

void MonoLongRoad::AddBuff(const Buff& buff) {
    const auto* ability = FindRow<AbilityTableData>(buff.Ability());
    // A BuffFX of 0 or less stands for no effect. Such a buff gets no entry, and BuffStack and
    // RemoveBuff cope with finding none.
    if (!ability || ability->BuffFX <= 0) return;

    const Entity& host = *buff.Host();
    _buffFXDict[buff.ID()] = FXCreator::CreateStandardFX(ability->BuffFX, host, host.Position(), buff.ID());
}

// Takes the buff's entries out of both maps as it reads them, so a second removal of the same buff
// finds nothing to do. Either entry may be missing, as a buff can have effects without a tint or a
// tint without effects.
void MonoLongRoad::RemoveBuff(const Buff& buff) {
    if (const auto effects = _buffFXDict.extract(buff.ID())) {
        for (const Lease<Node>& effect : effects.mapped()) {
            // An effect can be gone before its buff ends; its lease then tests false and it is
            // skipped.
            if (effect) effect->Destroy();
        }
    }
    if (const auto tinted = _buffColorDict.extract(buff.ID())) {
        // The view may have gone before the buff, and then forgetting the entry is enough.
        if (MonoUnit* view = _views.FindUnit(tinted.mapped())) view->TheBlendColor().RemoveColor(buff.ID());
    }
}

void MonoLongRoad::BuffStack(const Buff& buff) {
    const auto effects = _buffFXDict.find(buff.ID());
    if (effects == _buffFXDict.end()) return;

    for (const Lease<Node>& effect : effects->second) {
        // Only effects that carry an IStackFX component react to the stacks; the others stay as
        // they are.
        if (auto* stacking = effect ? effect->Find<IStackFX>() : nullptr) {
            stacking->OnStack(buff.Stacks(), buff.MaxStacks());
        }
    }
}

void MonoLongRoad::SpriteColor(const NotifySpriteColor& tint) {
    // The first tint of a buff stands: if buff 7 already tints entity 3, a later tint of buff 7
    // for entity 4 is ignored. One id per buff is thus all that RemoveBuff has to look up.
    if (!_buffColorDict.emplace(tint.buffID, tint.entityID).second) return;
    if (MonoUnit* view = _views.FindUnit(tint.entityID)) {
        view->TheBlendColor().AddColor(tint.buffID, Color::Unpack(tint.color));
    }
}

void MonoLongRoad::PostDamageApply(const DamageEffect& damage) {
    if (Switches::DamageFloating) FloatNumber(*_views.HudRoot, damage);
    // A healing shows its number and nothing more; the hit effect, the statistics and the impact
    // sound belong to real damage.
    if (damage.Type() == DamageEffectType::Healing) return;

    const Unit& target = damage.Target();
    FXCreator::CreateStandardFX(FXEntry::DAMAGE_APPLY, target, target.Position());

    const Unit* attacker = damage.Attacker();
    // Damage without an attacker has shown its number and effect by now, but there is nobody to
    // credit and no weapon to pick an impact sound by.
    if (!attacker) return;
    StrikeFX::ShowHit(*attacker, damage);
    const UnitTableData& row = attacker->TableData();
    BattleStatistics::Instance().RecordDamage(attacker->Owner(), row.Entry, attacker->ID(), damage.FinalDamage());
    PlaySound(BattleHelper::GetImpactSoundName(row.WeaponType, target.TableData().ArmorType),
              GameConstant::SOUND_PRIORITY_BATTLE_IMPACT);
}

}  // namespace plinth
