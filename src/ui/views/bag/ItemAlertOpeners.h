#pragma once
#include <optional>
#include <string>

#include "services/models/item/ItemData.h"
#include "ui/uikit/AlertRootLayer.h"

namespace mj {

// The dialogs of the player's items: selling one, exchanging one for phone credit or a real prize, a
// level too low to use one, and items about to expire or expired.
class ItemAlertOpeners {
 public:
  explicit ItemAlertOpeners(AlertRootLayer& alerts) : alerts_(alerts) {}

  // The item's name in its quality's colour and the total beside the small gold icon; none without
  // either argument.
  NormalAlertLayerPtr showSaleSuccessful(std::optional<int> itemId, std::optional<long long> total);
  NormalAlertLayerPtr showSaleFailed(std::optional<int> itemId, std::optional<long long> total);
  // Exchanges of an item (none without its catalogue row).
  NormalAlertLayerPtr showExchangeHuafeiSuccessful(const ItemDataPtr& itemConfig);
  NormalAlertLayerPtr showExchangeHuafeiFailed(const ItemDataPtr& itemConfig, const std::string& errorMsg);
  NormalAlertLayerPtr showExchangeRealConfirm(const ItemDataPtr& itemConfig, const std::string& phone,
                                              const std::string& name, const std::string& address);
  NormalAlertLayerPtr showExchangeRealSuccessful(const ItemDataPtr& itemConfig);
  NormalAlertLayerPtr showExchangeRealFailed(const ItemDataPtr& itemConfig, const std::string& errorMsg);
  NormalAlertLayerPtr showUseItemLevelNotEnough(int level);
  AlertLayerBasePtr showItemTimeShow(const pf::Table& items);
  AlertLayerBasePtr showItemTimeOver(const pf::Table& items);

 private:
  NormalAlertLayerPtr openSaleResult(int id, std::optional<int> itemId, std::optional<long long> total);
  // The exchange dialog of that number naming the item; with keepItem its field `itemConfig_` holds it.
  NormalAlertLayerPtr openExchange(int id, const ItemDataPtr& itemConfig, pf::Table params, bool keepItem);

  AlertRootLayer& alerts_;
};

}  // namespace mj
