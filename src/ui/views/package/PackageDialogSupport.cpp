/*
 * Gives package dialogs a common modal shell, item icon buttons, statistics calls and access to
 * the current screen. The functions keep no state: alerts() and toast() look the screen up on each
 * call, so neither holds on to a screen that has been replaced. A tap on a button from itemButton
 * runs openItemDetail, which measures the button and hands the item and that rectangle to the
 * dialog stack. Statistics, toasts and popups are skipped silently when the manager, the screen or
 * the item is absent.
 */
#include "ui/views/package/PackageDialogSupport.h"

#include "platform/base/TableReader.h"
#include "platform/ui/Layout.h"
#include "ui/uikit/AppContext.h"
#include "services/models/st/STManager.h"
#include "ui/uikit/AlertRootLayer.h"
#include "ui/uikit/ButtonHelper.h"
#include "ui/uikit/ItemNode.h"
#include "ui/views/ToastRootLayer.h"
#include "ui/views/pay/PayDialogParts.h"

namespace mj {

pf::NodePtr PackageDialogSupport::addOfferShell(AlertLayerBase& dialog, const pf::Table& alertInfo, const pf::Size& size,
                                                int panelZ) {
  // Both switches default to false, so a row that names neither keeps the dialog open on an
  // outside tap and on the back key.
  dialog.setEnableOutside(pf::TableReader::fieldOr(alertInfo, "enableOutside", false));
  dialog.setEnableBackKeyToClose(pf::TableReader::fieldOr(alertInfo, "enableBack", false));
  dialog.addBlockLayer();
  auto root = dialog.addCentredRootNode(size);
  auto panel = pf::Layout::create();
  panel->setContentSize(size);
  panel->setTouchEnabled(true);
  panel->setSwallowTouches(true);
  root->addChild(panel, panelZ);
  return root;
}

pf::Table PackageDialogSupport::shownPayTypes(const GoodsData* goods, const std::vector<int>& shown) {
  if (!shown.empty()) return PayDialogParts::idList(shown);
  pf::Table only = pf::Table::array();
  only.push_back(PayDialogParts::recommendedPayType(goods));
  return only;
}

void PackageDialogSupport::recordShowed(const std::string& reason, const GoodsData* goods, const pf::Table& payTypes,
                                        const pf::Table& automatic) {
  if (auto* st = gVKSTMgr()) {
    st->stLEPayAlertShowed(reason, PayDialogParts::goodsId(goods), PayDialogParts::recommendedPayType(goods), payTypes,
                           PayDialogParts::firstGift(goods), automatic);
  }
}

void PackageDialogSupport::recordButton(const std::string& reason, const GoodsData* goods, const std::string& title,
                                        const pf::Table& payTypes, const pf::Table& automatic) {
  if (auto* st = gVKSTMgr()) {
    st->stLEPayAlertButtonClicked(reason, PayDialogParts::goodsId(goods), PayDialogParts::recommendedPayType(goods),
                                  title, payTypes, PayDialogParts::firstGift(goods), automatic);
  }
}

std::shared_ptr<AlertRootLayer> PackageDialogSupport::alerts() {
  // Two links can be missing here, the app or its screen. Either gives null, which callers have to
  // test before they open a view.
  const auto screen = app() ? app()->getScreen() : nullptr;
  return screen ? screen->getAlertRootLayer() : nullptr;
}

void PackageDialogSupport::toast(const std::string& text) {
  if (const auto screen = app() ? app()->getScreen() : nullptr) screen->addToast(text, ToastRootLayer::kDefaultDuration);
}

void PackageDialogSupport::openItemDetail(const ItemDataPtr& item, const pf::Node& button) {
  const auto stack = alerts();
  if (!item || !stack) return;
  const pf::Vec2 origin = button.convertToWorldSpace(pf::Vec2(0, 0));
  const pf::Size size = button.getContentSize();
  // The content size is unscaled, so the button's own scale is applied here: an 80-wide button at
  // scale 0.5 is reported as 40 wide.
  const pf::Table rect{{"x", origin.x},
                       {"y", origin.y},
                       {"width", size.width * button.getScaleX()},
                       {"height", size.height * button.getScaleY()}};
  stack->openView("SignCellInfoLayer", {std::nullopt, {{"data", item->toTable()}, {"itemCellRect", rect}}, nullptr},
                  true);
}

VKButtonPtr PackageDialogSupport::itemButton(const ItemDataPtr& item, float scale, bool needCount, bool swallowTouches) {
  auto icon = std::make_shared<ItemNode>(pf::Table{{"needCount", needCount}});
  icon->resetData(item);
  icon->setScale(scale);
  // The button's size uses the same scale as the icon, so both shrink together; at scale 0.5 each
  // side is half of ItemNode::kSize.
  auto button = ButtonHelper::createScaleButton(icon, kPressedScale,
                                                pf::Size(ItemNode::kSize * scale, ItemNode::kSize * scale), swallowTouches);
  // The listener holds its own copy of the item pointer but takes the button from the call, so it
  // keeps no reference to the button that owns it.
  button->setClickedListener([item](VKButton& pressed, bool) { openItemDetail(item, pressed); });
  return button;
}

}  // namespace mj
