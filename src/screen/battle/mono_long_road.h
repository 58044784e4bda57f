#pragma once

#include <map>

#include "core/notifications/subscriptions.h"
#include "engine/render/sprite_view.h"
#include "engine/tween/tween.h"
#include "screen/battle/entity_views.h"
#include "screen/effects/fx_creator.h"

namespace plinth {

class Buff;
class DamageEffect;

/// Runs the battle, a tick to a fixed step, and turns what it announces into views, effects, sounds and statistics.
/// It changes nothing in the battle.
class MonoLongRoad final : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

private:
    void OnCreated() override;
    void OnFirstFrame() override;
    void OnFixedStep() override;
    void OnDestroyed() override;

    void PreloadBackground();
    void Zoom(float halfHeight, engine::Ease ease);

    void AddBuff(const Buff& buff);
    void RemoveBuff(const Buff& buff);
    void BuffStack(const Buff& buff);
    void SpriteColor(const NotifySpriteColor& tint);
    void PostDamageApply(const DamageEffect& damage);

    engine::Ref<engine::SpriteView> _background;
    EntityViews _views;
    /// By buff id: its effects, and the id of the entity that it tints.
    std::map<int, FXList> _buffFXDict;
    std::map<int, int> _buffColorDict;
    engine::Tween _zoom;
    Subscriptions _subscriptions;
};

}  // namespace plinth
