#pragma once

#include "engine/ui/button.h"
#include "engine/ui/text.h"

namespace plinth {

struct ShopTableData;

/// One tile of the shop.
class ShopItem final : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    void InitStatue(const ShopTableData& data);
    void InitBox(const ShopTableData& data);
    /// What is owned shows a mark in place of its price.
    void SetPurchased(bool purchased);

    engine::Button& GoodsDetail() const { return *_goodsDetail; }
    engine::Button& PriceButton() const { return *_priceButton; }

private:
    engine::Ref<engine::Button> _goodsDetail;
    engine::Ref<engine::Text> _goodsName;
    engine::Ref<engine::Image> _goodsIcon;
    engine::Ref<engine::Node> _goodsNumber;
    engine::Ref<engine::Button> _priceButton;
    engine::Ref<engine::Text> _priceText;
};

}  // namespace plinth
