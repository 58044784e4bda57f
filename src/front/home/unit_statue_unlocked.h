#pragma once

#include "core/notifications/subscriptions.h"
#include "core/tables/economy_rows.h"
#include "engine/ui/button.h"
#include "front/home/card_parts.h"
#include "front/home/unit_statue.h"
#include "screen/framework/popup.h"
#include "screen/framework/rotation_rays_ctrl.h"

namespace plinth {

/// The popup that presents a kind of statue: newly unlocked, in detail, or for sale.
class UnitStatueUnlocked final : public Popup {
public:
    void Describe(engine::Fields& fields) override;

    void UnlockStatue(int cardEntry);
    void ShowDetail(int cardEntry);
    void ConfirmBuy(const ShopTableData& data);

private:
    void OnFirstFrame() override;
    void Init(int cardEntry);
    void Buy(const ShopTableData& data);
    void TakeAnswer(bool bought);

    engine::Ref<UnitStatue> _statue;
    engine::Ref<engine::Text> _name;
    engine::Ref<engine::Text> _description;
    /// Each holds the five stars of one rating.
    std::vector<engine::Ref<engine::Node>> _attributeStars;
    engine::Ref<AbilityBlock> _ability;
    engine::Ref<engine::Button> _confirm;
    engine::Ref<engine::Text> _ok;
    engine::Ref<engine::Text> _price;
    std::vector<engine::Ref<SpriteParticleSystem>> _emitters;
    engine::Ref<RotationRaysCtrl> _rays;

    Subscriptions _subscriptions;
    bool _awaitingAnswer = false;
};

}  // namespace plinth
