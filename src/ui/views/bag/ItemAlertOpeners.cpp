/*
 * Fills parameter tables for the item dialogs and asks the alert root layer to open each by its
 * number. Sale results share openSaleResult and exchanges share openExchange, so the checks for
 * missing arguments sit in those two helpers; the level and expiry notices go straight to the root
 * layer. A missing item, id or total gives a null result and opens nothing. Otherwise the caller
 * gets whatever the root layer returns.
 */
#include "ui/views/bag/ItemAlertOpeners.h"

#include "services/ManagerRegistry.h"
#include "services/configs/AlertIdConfig.h"
#include "services/configs/ImageResConfig.h"
#include "services/models/item/ItemManager.h"
#include "ui/uikit/RichLabel.h"

namespace mj {
namespace {

// The item's catalogue name, in its quality's font colour when the quality has one.
std::string saleItemName(int itemId) {
  auto items = gMgr().getItemManager();
  // An id without a catalogue row gives an empty name, so the sale dialog still opens, with the
  // name left blank.
  const ItemDataPtr item = items->getItemConfigDataWithId(itemId);
  if (!item) return "";
  const ItemQualityDataPtr quality = items->getItemQualityDataWithId(item->getQuality());
  if (!quality || quality->getFontColor().empty()) return item->getName();
  // The colour is stored as bare digits; the leading # is added here, which is why an empty colour
  // takes the plain branch above.
  return "<div fontcolor=#" + quality->getFontColor() + ">" + item->getName() + "</div>";
}

// The sale's total beside the small gold icon: dark on the success dialog, bright on the failure one.
std::string saleTotalText(bool success, long long total) {
  const std::string icon = ImageResConfig::ICON_SMALL_GOLD_PNG;
  const std::string amount = std::to_string(total);
  if (success) return " <img src='" + icon + "' scale=0.5 /> <div fontcolor=#401800>" + amount + "</div>";
  return "<img src='" + icon + "' scale=1 /><div fontcolor=#faee60>" + amount + "</div>";
}

}  // namespace

NormalAlertLayerPtr ItemAlertOpeners::openSaleResult(int id, std::optional<int> itemId,
                                                     std::optional<long long> total) {
  // Only presence is tested, so a total of 0 still opens the dialog. Both optionals are
  // dereferenced below and must pass this check first.
  if (!itemId || !total) return nullptr;
  // The id picks the dialog and also the look of the total: any id other than kSaleSuccessful gets
  // the failure style.
  return alerts_.addAlertLayerWithConfig(
      id, {{"itemName", saleItemName(*itemId)}, {"total", saleTotalText(id == AlertId::kSaleSuccessful, *total)}});
}

NormalAlertLayerPtr ItemAlertOpeners::showSaleSuccessful(std::optional<int> itemId, std::optional<long long> total) {
  return openSaleResult(AlertId::kSaleSuccessful, itemId, total);
}

NormalAlertLayerPtr ItemAlertOpeners::showSaleFailed(std::optional<int> itemId, std::optional<long long> total) {
  return openSaleResult(AlertId::kSaleFailed, itemId, total);
}

// params is taken by value, so the item name can be added without touching the caller's table.
NormalAlertLayerPtr ItemAlertOpeners::openExchange(int id, const ItemDataPtr& itemConfig, pf::Table params,
                                                   bool keepItem) {
  if (!itemConfig) return nullptr;
  params["itemName"] = itemConfig->getName();
  NormalAlertLayerPtr alert = alerts_.addAlertLayerWithConfig(id, params);
  // The field can only be set once the dialog exists. It holds the item as a table, not as the
  // shared pointer. The failure and confirm dialogs ask for it; the success dialogs do not.
  if (alert && keepItem) alert->setField("itemConfig_", itemConfig->toTable());
  return alert;
}

NormalAlertLayerPtr ItemAlertOpeners::showExchangeHuafeiSuccessful(const ItemDataPtr& itemConfig) {
  return openExchange(AlertId::kExchangeHuafeiSuccessful, itemConfig, pf::Table::object(), false);
}

NormalAlertLayerPtr ItemAlertOpeners::showExchangeHuafeiFailed(const ItemDataPtr& itemConfig,
                                                               const std::string& errorMsg) {
  return openExchange(AlertId::kExchangeHuafeiFailed, itemConfig, {{"errorMsg", errorMsg}}, true);
}

NormalAlertLayerPtr ItemAlertOpeners::showExchangeRealConfirm(const ItemDataPtr& itemConfig, const std::string& phone,
                                                              const std::string& name, const std::string& address) {
  // What the player typed is shown as text, never read as markup.
  return openExchange(AlertId::kExchangeRealConfirm, itemConfig,
                      {{"phone", RichLabel::escape(phone)}, {"name", RichLabel::escape(name)},
                       {"address", RichLabel::escape(address)}},
                      true);
}

NormalAlertLayerPtr ItemAlertOpeners::showExchangeRealSuccessful(const ItemDataPtr& itemConfig) {
  return openExchange(AlertId::kExchangeRealSuccessful, itemConfig, pf::Table::object(), false);
}

NormalAlertLayerPtr ItemAlertOpeners::showExchangeRealFailed(const ItemDataPtr& itemConfig,
                                                             const std::string& errorMsg) {
  return openExchange(AlertId::kExchangeRealFailed, itemConfig, {{"errorMsg", errorMsg}}, true);
}

NormalAlertLayerPtr ItemAlertOpeners::showUseItemLevelNotEnough(int level) {
  return alerts_.addAlertLayerWithConfig(AlertId::kUseItemLevelNotEnough, {{"level", level}});
}

AlertLayerBasePtr ItemAlertOpeners::showItemTimeShow(const pf::Table& items) {
  // The two expiry notices open the same view and differ only in the alert number. The rows travel
  // under "data", the key ItemTimeOverAlertLayer reads its items from.
  return alerts_.openRowView("ItemTimeOverAlertLayer", AlertId::kItemTimeShow, {{"data", items}});
}

AlertLayerBasePtr ItemAlertOpeners::showItemTimeOver(const pf::Table& items) {
  return alerts_.openRowView("ItemTimeOverAlertLayer", AlertId::kItemTimeOver, {{"data", items}});
}

}  // namespace mj
