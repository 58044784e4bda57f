#pragma once

#include <vector>

#include "core/notifications/subscriptions.h"
#include "screen/framework/popup.h"

namespace plinth {

class ShopItem;
struct ShopTableData;

/// Sells statues and boxes for gems.
class Shop final : public Popup {
public:
    void Describe(engine::Fields& fields) override;

private:
    void OnCreated() override;
    void OnFirstFrame() override;

    void InitStatueItem(ShopItem& item, const ShopTableData& data);
    void InitBoxItem(ShopItem& item, const ShopTableData& data);
    void RefreshStatueItem();

    void StatueInfo(const ShopTableData& data);
    void StatueConfirm(const ShopTableData& data);
    void BoxInfo(const ShopTableData& data);
    template <class T, class Prepare>
    void OpenOnTop(std::string_view templateName, Prepare prepare);

    /// There are at least as many tiles as goods of their kind.
    std::vector<engine::Ref<ShopItem>> _itemStatues;
    std::vector<engine::Ref<ShopItem>> _itemBoxs;

    /// The goods of the statues' tiles.
    std::vector<const ShopTableData*> _statues;
    bool _waitingResponse = false;
    Subscriptions _subscriptions;
};

}  // namespace plinth
