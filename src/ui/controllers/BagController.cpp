/*
 * Runs the bag screen as a switchboard between views, components and the bag manager. The
 * controller is the target of the views and dialogs and hands their callbacks to the components
 * added in initComponent. The manager's answers come back over the bus to the handle methods,
 * which refresh the screen, play a sound and open the result dialogs. The manager is also told
 * when the screen is entered and left, and its unread state is updated on the way back.
 */
#include "ui/controllers/BagController.h"

#include "services/ManagerRegistry.h"
#include "services/configs/PlatformConfig.h"
#include "services/configs/PlistResConfig.h"
#include "services/models/bag/BagManager.h"
#include "services/models/item/ItemManager.h"
#include "services/models/marquee/MarqueeManager.h"
#include "services/utils/AudioManager.h"
#include "platform/base/TableReader.h"
#include "ui/uikit/AppContext.h"
#include "ui/controllers/components/EquipNodeProtocal.h"
#include "ui/controllers/components/EquipPickerProtocal.h"
#include "ui/controllers/components/ExchangeHuafeiProtocal.h"
#include "ui/controllers/components/ExchangeRealProtocal.h"
#include "ui/controllers/components/ItemDetailProtocal.h"
#include "ui/controllers/components/ItemListViewProtocal.h"
#include "ui/controllers/components/MergeFragmentProtocal.h"
#include "ui/controllers/components/SaleItemProtocal.h"
#include "ui/views/bag/EquipPickerLayer.h"
#include "ui/views/bag/ItemAlertOpeners.h"
#include "ui/views/reward/RewardAlertOpeners.h"

namespace mj {
namespace {

constexpr int kOk = 200;

// An answer without a code reads as 0 and so counts as failed.
bool succeeded(const BusPayload& msg) { return pf::TableReader::fieldOr(msg.data, "code", 0) == kOk; }

// The name is joined directly to the suffix, so callers end it with the dot, as in
// "sound/get_gold.".
void playEffect(const char* name) { gAudioMgr().playEffect(std::string(name) + kAudioFileSuffix); }

}  // namespace

void BagController::ctor(const pf::Table& params) {
  ControllerBase::ctor(params);
  setEnableAutoLogin(true);
}

void BagController::initComponent(const pf::Table& params) {
  // The callbacks further down find their component by type; one that is not added here would
  // leave its buttons without effect.
  ControllerBase::initComponent(params);
  addComponent(std::make_unique<EquipNodeProtocal>());
  addComponent(std::make_unique<ItemDetailProtocal>());
  addComponent(std::make_unique<ItemListViewProtocal>());
  addComponent(std::make_unique<MergeFragmentProtocal>());
  addComponent(std::make_unique<SaleItemProtocal>());
  addComponent(std::make_unique<ExchangeHuafeiProtocal>());
  addComponent(std::make_unique<ExchangeRealProtocal>());
  addComponent(std::make_unique<EquipPickerProtocal>());
}

std::shared_ptr<SceneRootLayer> BagController::createSceneRootLayer(const pf::Table& params) {
  return LayerBase::create<BagRootLayer>(params);
}

void BagController::initSceneRootLayer(const pf::Table& params) {
  // The atlases are added before the base call builds the root layer, so their frames are there
  // when the views are made.
  addPlist(PlistResConfig::BAG_PLIST);
  addPlist(PlistResConfig::SUBPAGE_PLIST);
  addPlist(PlistResConfig::HOME_PLIST);  // the store button's icon
  ControllerBase::initSceneRootLayer(params);
  // Relies on the base call having set the layer that createSceneRootLayer made. That method must
  // go on returning a BagRootLayer, as the cast result is used directly.
  getBagRootLayer()->setBagController(std::dynamic_pointer_cast<ViewTarget>(shared_from_this()));
}

std::shared_ptr<BagRootLayer> BagController::getBagRootLayer() const {
  return std::dynamic_pointer_cast<BagRootLayer>(getSceneRootLayer());
}

void BagController::onEnterTransitionFinish() {
  ControllerBase::onEnterTransitionFinish();
  auto bag = gMgr().getBagManager();
  // The manager learns that the screen is open before it is asked for fresh bag data.
  bag->didEnterScene();
  bag->updateBagInfo();
}

void BagController::onExitTransitionStart() {
  // The counterpart of didEnterScene. It runs before the base's exit work, the reverse of the
  // order on entering.
  gMgr().getBagManager()->didExitScene();
  ControllerBase::onExitTransitionStart();
}

void BagController::backOnClicked() {
  // While a guide layer is up the back button does nothing, so a guided step cannot be left
  // halfway.
  if (auto guide = getGuideRootLayer(); guide && guide->getGuideLayer()) return;
  // Brought up to date before the pop, so the scene returned to finds the current unread state.
  gMgr().getBagManager()->updateIsHasUnread();
  popScene();
}

// ---- the views' and dialogs' callbacks, answered by the components ----

void BagController::bagItemListDidClickedCell(BagItemListView& list, BagItemCell& cell) {
  // The pattern of all the forwards below: the controller owns the components, findComponent gives
  // a plain pointer or null, and without a component the click is dropped silently.
  if (auto* component = findComponent<ItemListViewProtocal>()) component->bagItemListDidClickedCell(list, cell, cell.getData());
}

void BagController::bagEquipNodeDidClickedCell(BagEquipNode& panel, EquipCell& cell) {
  if (auto* component = findComponent<EquipNodeProtocal>()) {
    // The part id goes along beside the equipment data, so the slot is known even when the cell
    // holds no data.
    component->bagEquipNodeDidClickedCell(panel, cell, cell.getData(), cell.getPartId());
  }
}

void BagController::equipPickerDidClickedCell(EquipPickerLayer& picker, BagItemCell& cell) {
  if (auto* component = findComponent<EquipPickerProtocal>()) {
    // The uninstall flag travels with the data, so the component can tell taking a piece off from
    // choosing another one.
    component->equipPickerDidClickedCell(picker, cell.getData(), cell.getIsUninstall());
  }
}

void BagController::itemDetailDidClickedSale(AlertLayerBase& dialog) {
  // All seven buttons of the detail dialog go to this component, the two exchanges included; the
  // exchange components further down get only the confirm step of their forms.
  if (auto* component = findComponent<ItemDetailProtocal>()) component->itemDetailDidClickedSale(dialog);
}

void BagController::itemDetailDidClickedMerge(AlertLayerBase& dialog) {
  if (auto* component = findComponent<ItemDetailProtocal>()) component->itemDetailDidClickedMerge(dialog);
}

void BagController::itemDetailDidClickedInstall(AlertLayerBase& dialog) {
  if (auto* component = findComponent<ItemDetailProtocal>()) component->itemDetailDidClickedInstall(dialog);
}

void BagController::itemDetailDidClickedUninstall(AlertLayerBase& dialog) {
  if (auto* component = findComponent<ItemDetailProtocal>()) component->itemDetailDidClickedUninstall(dialog);
}

void BagController::itemDetailDidClickedUse(AlertLayerBase& dialog) {
  if (auto* component = findComponent<ItemDetailProtocal>()) component->itemDetailDidClickedUse(dialog);
}

void BagController::itemDetailDidClickedExchangeHuafei(AlertLayerBase& dialog) {
  if (auto* component = findComponent<ItemDetailProtocal>()) component->itemDetailDidClickedExchangeHuafei(dialog);
}

void BagController::itemDetailDidClickedExchangeReal(AlertLayerBase& dialog) {
  if (auto* component = findComponent<ItemDetailProtocal>()) component->itemDetailDidClickedExchangeReal(dialog);
}

void BagController::mergeFragmentLayerDidClickedMerge(AlertLayerBase& dialog) {
  if (auto* component = findComponent<MergeFragmentProtocal>()) component->mergeFragmentLayerDidClickedMerge(dialog);
}

void BagController::mergeFragmentLayerDidClickedCancel(AlertLayerBase& dialog) {
  if (auto* component = findComponent<MergeFragmentProtocal>()) component->mergeFragmentLayerDidClickedCancel(dialog);
}

void BagController::mergeFragmentLayerDidClickedClose(AlertLayerBase& dialog) {
  // Cancel and close are forwarded like the merge itself: the controller does not take the dialog
  // down, that is left to the component.
  if (auto* component = findComponent<MergeFragmentProtocal>()) component->mergeFragmentLayerDidClickedClose(dialog);
}

void BagController::saleItemLayerDidClickedSale(AlertLayerBase& dialog) {
  if (auto* component = findComponent<SaleItemProtocal>()) component->saleItemLayerDidClickedSale(dialog);
}

void BagController::saleItemLayerDidClickedSaleAll(AlertLayerBase& dialog) {
  if (auto* component = findComponent<SaleItemProtocal>()) component->saleItemLayerDidClickedSaleAll(dialog);
}

void BagController::saleItemLayerDidClickedCancel(AlertLayerBase& dialog) {
  if (auto* component = findComponent<SaleItemProtocal>()) component->saleItemLayerDidClickedCancel(dialog);
}

void BagController::saleItemLayerDidClickedClose(AlertLayerBase& dialog) {
  if (auto* component = findComponent<SaleItemProtocal>()) component->saleItemLayerDidClickedClose(dialog);
}

void BagController::exchangeHuafeiLayerClickedConfirm(AlertLayerBase& form, const std::string& phone) {
  if (auto* component = findComponent<ExchangeHuafeiProtocal>()) component->exchangeHuafeiLayerClickedConfirm(form, phone);
}

void BagController::exchangeRealLayerClickedConfirm(AlertLayerBase& form, const std::string& phone,
                                                    const std::string& name, const std::string& address) {
  if (auto* component = findComponent<ExchangeRealProtocal>()) {
    component->exchangeRealLayerClickedConfirm(form, phone, name, address);
  }
}

// ---- the bag manager's answers ----

void BagController::initEventListener() {
  ControllerBase::initEventListener();
  regMsg(this, [this](const std::string&, const BusPayload&) { reloadView(); }, "responseEquipInfo");
  regMsg(this, [this](const std::string&, const BusPayload& msg) { handleInstallEquip(msg); }, "responseInstallEquip");
  regMsg(this, [this](const std::string&, const BusPayload& msg) { handleUninstallEquip(msg); }, "responseUninstallEquip");
  regMsg(this, [this](const std::string&, const BusPayload& msg) { handleMergeFragment(msg); }, "responseMergeFragment");
  // The two sale answers share one handler; the flag tells it whether the payload carries a ready
  // total or a price and a count.
  regMsg(this, [this](const std::string&, const BusPayload& msg) { handleSaleItem(msg, false); }, "responseSaleItem");
  regMsg(this, [this](const std::string&, const BusPayload& msg) { handleSaleItem(msg, true); }, "responseSaleTimeItem");
  regMsg(this, [this](const std::string&, const BusPayload& msg) { handleUseItem(msg); }, "responseUseItem");
  // Here the flag chooses between the two sets of result dialogs; the payload is read in the same
  // way for both.
  regMsg(this, [this](const std::string&, const BusPayload& msg) { handleExchange(msg, false); }, "responseExchangeHuafei");
  regMsg(this, [this](const std::string&, const BusPayload& msg) { handleExchange(msg, true); }, "responseExchangeReal");
}

// For answers after which the profile has to be reloaded as well. Equipment changes call
// reloadView alone.
void BagController::refresh() {
  reloadProfile();
  reloadView();
}

// The payload is not read: the message only signals that profile and view have to be reloaded.
void BagController::handleBagInfo(const BusPayload&) { refresh(); }
void BagController::handleOnUserItems(const BusPayload&) { refresh(); }

void BagController::endGridGuide() {
  if (auto root = getBagRootLayer()) root->getItemListView()->removeGuiderLayer();
}

void BagController::handleInstallEquip(const BusPayload& msg) {
  if (succeeded(msg)) {
    // Success closes the whole stack of dialogs, not just the top one; after a failure they stay
    // open.
    if (auto alerts = getAlertRootLayer()) alerts->popAllAlertLayer();
    playEffect("sound/use_equip.");
  }
  // The guide is removed whether or not the install succeeded, so it does not stay over the list.
  // Using an item removes it only on success.
  endGridGuide();
  reloadView();
}

void BagController::handleUninstallEquip(const BusPayload& msg) {
  // No dialog is closed here, unlike after an install.
  if (succeeded(msg)) playEffect("sound/use_equip.");
  reloadView();
}

void BagController::handleMergeFragment(const BusPayload& msg) {
  // Runs before the code is looked at, so a failed merge also leaves the screen showing the
  // current state.
  refresh();
  const int mergeId = pf::TableReader::fieldOr(msg.data, "mergeId", 0);
  // A missing mergeId reads as 0 and ends here even with a success code, since there would be no
  // item to show.
  if (!succeeded(msg) || mergeId <= 0) return;
  // The default is cast so that fieldOr works in long long, the type of the count handed to the
  // dialog.
  const long long count = pf::TableReader::fieldOr(msg.data, "mergeCount", static_cast<long long>(kDefaultMergeCount));
  if (auto alerts = getAlertRootLayer()) {
    // The reward dialog takes an award table, so the merged item is wrapped as a list of one: id
    // 12 with count 2 becomes items holding a single row with that id and count.
    RewardAlertOpeners(*alerts).showGainAwardAlert(
        pf::Table{{"items", pf::Table::array({pf::Table{{"id", mergeId}, {"count", count}}})}});
  }
  // The marquee entry needs the item's configuration; an id without one still gets its dialog but
  // no entry.
  if (const ItemDataPtr merged = gMgr().getItemManager()->getItemConfigDataWithId(mergeId)) {
    gMgr().getMarqueeManager()->addMergeItemInfo(merged);
  }
}

void BagController::handleSaleItem(const BusPayload& msg, bool timed) {
  refresh();
  // The value is always set, with 0 for a missing id; the optional is only the type handed to the
  // dialogs.
  const std::optional<int> itemId = pf::TableReader::fieldOr(msg.data, "itemId", 0);
  // A timed sale brings its total. Otherwise it is worked out: price 50 and count 3 give 150, and
  // if either is missing the total is 0. The 0LL defaults make the product a long long.
  const long long total = timed ? pf::TableReader::fieldOr(msg.data, "total", 0LL)
                                : pf::TableReader::fieldOr(msg.data, "price", 0LL) * pf::TableReader::fieldOr(msg.data, "count", 0LL);
  auto alerts = getAlertRootLayer();
  if (!alerts) return;
  if (succeeded(msg)) {
    playEffect("sound/get_gold.");
    ItemAlertOpeners(*alerts).showSaleSuccessful(itemId, total);
  } else {
    // The failure dialog gets the same item and total, so both must be worked out before the code
    // is checked.
    ItemAlertOpeners(*alerts).showSaleFailed(itemId, total);
  }
}

void BagController::handleUseItem(const BusPayload& msg) {
  refresh();
  // After a failure only the refresh has happened: no sound, no dialog, and the guide stays.
  if (!succeeded(msg)) return;
  playEffect("sound/use_case.");
  endGridGuide();
  // The data part of the answer is passed on unchanged as the award table.
  if (auto alerts = getAlertRootLayer()) RewardAlertOpeners(*alerts).showGainAwardAlert(pf::TableReader::field(msg.data, "data"));
}

void BagController::handleExchange(const BusPayload& msg, bool real) {
  refresh();
  auto alerts = getAlertRootLayer();
  if (!alerts) return;
  // Built for success and failure alike, since all four result dialogs take the item.
  const ItemDataPtr item = ItemData::create(pf::TableReader::field(msg.data, "data"));
  // The answer's own message comes first; the fixed text stands in only when there is none. It is
  // used by the failure dialogs alone.
  const std::string error = pf::TableReader::fieldOr(msg.data, "errorMsg", std::string("网络异常，请稍后重试"));
  ItemAlertOpeners openers(*alerts);
  if (succeeded(msg)) {
    if (real) openers.showExchangeRealSuccessful(item);
    else openers.showExchangeHuafeiSuccessful(item);
  } else if (real) {
    openers.showExchangeRealFailed(item, error);
  } else {
    openers.showExchangeHuafeiFailed(item, error);
  }
}

}  // namespace mj
