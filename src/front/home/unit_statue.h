#pragma once

#include <vector>

#include "data/model/card.h"
#include "engine/scene/node.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace plinth {

class SpriteParticleSystem;

/// A card as a statue on its plinth: in the belt, under the finger, out of a box or in the card popup.
class UnitStatue final : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    /// For the belt.
    void Init(CardPtr card);
    void InitInDragObject(CardPtr card);
    /// In its frame, with the rest held back until TweenInOpenBox has played.
    void InitInOpenBox(CardPtr card);
    void InitInUnlockedPopup(int cardEntry);

    /// Shows the statue and stamps it into its frame.
    engine::Tween TweenInOpenBox();

    /// Null in the card popup.
    const CardPtr& TheCard() const { return _card; }
    void SetSelected(bool selected);
    void SetInnerScale(float scale) { _bg->Parent().SetScale(scale); }
    /// Whether Click counts.
    void SetInteractable(bool interactable) { _interactable = interactable; }
    /// The card has been seen, and is no longer new.
    void Click();
    void HideBrand() { _brand->Hide(); }
    void ShowCost(bool show) { _cost->Parent().Show(show); }

private:
    /// Leaves only the statue, its cost and its shadow showing.
    void InitPhotoAndCost(int cardEntry);
    void InitQualityAndExtra();
    void ShowInOpenBox();

    engine::Ref<engine::Image> _bg;
    engine::Ref<engine::Image> _photo;
    engine::Ref<engine::Image> _quality;
    engine::Ref<engine::Image> _extraIcon;
    engine::Ref<engine::Text> _extra;
    std::vector<engine::Ref<engine::Image>> _stars;
    engine::Ref<engine::Text> _cost;
    engine::Ref<engine::Node> _shadow;
    engine::Ref<engine::Node> _selectedShadow;
    engine::Ref<engine::Node> _brand;
    engine::Ref<SpriteParticleSystem> _haloSPS;
    engine::Ref<SpriteParticleSystem> _starSPS;

    CardPtr _card;
    bool _interactable = true;
};

}  // namespace plinth
