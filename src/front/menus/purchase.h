#pragma once

namespace plinth {

struct ShopTableData;

namespace MonoUtils {

/// Buys a box of the shop and queues its opening. With too few gems it only shows a hint.
void PurchaseByGem(const ShopTableData& data);

}  // namespace MonoUtils
}  // namespace plinth
