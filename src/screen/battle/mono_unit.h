#pragma once

#include "battle/entities/entity_handle.h"
#include "battle/entities/unit.h"
#include "engine/render/sprite_view.h"
#include "screen/battle/blend_color.h"
#include "screen/battle/hud_unit_bar.h"

namespace plinth {

/// What the views of a troop and of a nexus share: once a fixed step it reads its unit, and follows its state, place
/// and health. It comes from a pool, and takes nothing of one unit over to the next.
class MonoUnit : public engine::Component, public IRecyclable {
public:
    /// Takes on a unit and shows it at once. `shadow` is null for a unit that casts none.
    void Attach(const Unit& unit, HudUnitBar& bar, engine::SpriteView* shadow);

    BlendColor& TheBlendColor() { return _blendColor; }

protected:
    virtual void OnAttached(const Unit& unit) = 0;
    virtual void OnStateChanged(const Unit& unit) = 0;
    /// Once a step, with the view in its place.
    virtual void Draw(const Unit& unit) = 0;
    /// Whether the unit's health bar may be up at all.
    virtual bool ShowsHealth(const Unit&) const { return true; }

    void Recycle() override;

    /// Null when there is no such thing.
    const Unit* TheUnit() const { return _unit.Get(); }
    engine::SpriteView* Shadow() const { return _shadow.Get(); }
    /// Lays a silhouette on the ground as the unit's row says.
    static void CastShadow(engine::SpriteView& shadow, const UnitTableData& row);

private:
    void OnFixedStep() override;
    void RefreshBar(const Unit& unit);
    void HurtFlick(const Unit& unit);

    EntityHandle<Unit> _unit;
    engine::Lease<HudUnitBar> _unitBar;
    engine::Lease<engine::SpriteView> _shadow;
    BlendColor _blendColor;
    EntityState _currentState = EntityState::None;
    int _lastHealth = 0;
    bool _flicking = false;
};

}  // namespace plinth
