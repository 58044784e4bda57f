#pragma once

#include "engine/tween/tween.h"
#include "front/home/card_parts.h"
#include "front/home/unit_attribute.h"

namespace plinth {

/// The panel that describes the selected card. A card that is dropped on it is fused into that one: it previews the
/// result beforehand, and counts the experience up afterwards.
class UnitResume final : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    void Init(CardPtr card);
    /// Null until a card has been selected.
    const CardPtr& TheCard() const { return _card; }

    void DragStart(const Card& dragCard);
    /// Returns whether the point is on the panel, and previews the fuse for as long as it is.
    bool DragTest(engine::Vec2 screenPosition);
    void DragEnd();

    /// Sets aside the experience of a card that has been fused. The counting begins with the next SwallowFX.
    void StartUpgradeCardExpAndAttributes(const Card& dragCard);
    void SwallowFX();

private:
    void OnCreated() override;
    void OnFixedStep() override;
    void NullCard();
    void SetAura();
    void Redraw();
    void SetCardExp(const Card& card);
    void PreviewCardExp(const Card& card, CardProgress after);
    void SetCardAttributes(const Card& card, std::optional<int> toLevel);
    void SetBar(engine::Node& bar, float fraction) const;

    engine::Ref<engine::Node> _glowFrame;
    engine::Ref<engine::Image> _photo;
    engine::Ref<engine::Image> _quality;
    engine::Ref<engine::Text> _extra;
    engine::Ref<engine::Image> _extraIcon;
    engine::Ref<engine::Text> _name;
    engine::Ref<engine::Text> _cost;
    std::vector<engine::Ref<engine::Image>> _stars;
    engine::Ref<engine::Text> _level;
    engine::Ref<engine::Node> _expBar;
    engine::Ref<engine::Node> _previewBar;
    engine::Ref<engine::Node> _levelMax;
    std::vector<engine::Ref<UnitAttribute>> _attributes;
    engine::Ref<AbilityBlock> _ability;

    CardPtr _card;
    engine::Tween _photoGrowth;

    /// What fusing the dragged card would give; empty when nothing is dragged, or the card itself is.
    std::optional<CardProgress> _afterFuse;
    bool _previewing = false;

    /// What is shown of the card, which lags behind it while the experience is counted up.
    Card _upgradeCard;
    int _upgradeRemain = 0;
    int _upgradeSpeed = 0;
    bool _upgrading = false;
};

}  // namespace plinth
