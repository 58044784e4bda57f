#pragma once

#include <optional>

#include "data/model/card.h"
#include "engine/render/sprite_view.h"
#include "engine/scene/node.h"
#include "screen/effects/sprite_animator.h"

namespace plinth {

/// One piece on a formation board: the card's unit, which stands or walks on the spot.
class Chess final : public engine::Component {
public:
    /// The facings that a piece has pictures for.
    static constexpr int kFacingAway = 0;
    static constexpr int kFacingViewer = 8;

    void Describe(engine::Fields& fields) override;

    void Init(CardPtr card, int dir);
    /// Sets it down on a board, in front of the pieces of a lesser order.
    void Fixed(int order);
    /// Whether it walks and, if it can, flies.
    void SetAction(bool action);
    void SetSelected(bool selected);

    const CardPtr& TheCard() const { return _card; }
    int SquareSide() const { return _card->Row().Square; }

private:
    void OnFixedStep() override;
    void StepAnimation();
    void FixedFlying();

    engine::Ref<engine::SpriteView> _body;
    engine::Ref<engine::SpriteView> _shadow;
    engine::Ref<engine::Node> _figure;
    engine::Ref<engine::Node> _target;
    engine::Ref<engine::Node> _wheel;

    CardPtr _card;
    std::optional<SpriteAnimatorSimple> _animator;
    engine::Vec2 _shadowScale;
    float _flyHeight = 0;
    bool _action = false;
    bool _selected = false;
    bool _flying = false;
};

}  // namespace plinth
