// The named openers of AlertRootLayer: the common dialogs of every screen.
#include <algorithm>

#include "services/AppServices.h"
#include "ui/AppContext.h"
#include "services/ManagerRegistry.h"
#include "services/configs/AlertIdConfig.h"
#include "services/configs/GameModeConfig.h"
#include "services/configs/ImageResConfig.h"
#include "services/configs/PackageIdConfig.h"
#include "services/configs/UmengConfig.h"
#include "ui/controllers/ControllerBase.h"
#include "services/models/activity/ActivityManager.h"
#include "services/models/alert/AlertManager.h"
#include "services/models/authorize/AuthorizeManager.h"
#include "services/models/customized/CustomizedManager.h"
#include "services/models/goods/GoodsManager.h"
#include "services/models/item/ItemManager.h"
#include "services/models/login/LoginManager.h"
#include "services/models/notice/NoticeManager.h"
#include "services/models/package/PackageManager.h"
#include "services/models/pay/PayManager.h"
#include "services/models/rankmatch/RankmatchManager.h"
#include "services/models/relief/ReliefManager.h"
#include "table/seat/SeatManager.h"
#include "services/models/sign/SignManager.h"
#include "services/models/st/STManager.h"
#include "services/models/task/TaskManager.h"
#include "services/models/user/UserManager.h"
#include "ui/uikit/AlertRootLayer.h"
#include "ui/uikit/AlertViewRegistry.h"
#include "ui/views/private/PrivateInviteAlertLayer.h"
#include "ui/views/private/VerifyApplicationAlertLayer.h"
#include "ui/uikit/ToastNode.h"
#include "services/utils/AppMiddleManager.h"
#include "services/utils/LocalDataKeys.h"
#include "services/utils/OnlineParamManager.h"
#include "services/utils/VKData.h"
#include "ui/views/GuideRootLayer.h"
#include "platform/engine/Director.h"
#include "platform/engine/ActionInstant.h"
#include "platform/engine/ActionInterval.h"
#include "platform/base/TableReader.h"

namespace mj {
namespace {

// The goods offered by the kExit4 dialog of showExit.
constexpr int kExitGoodsId = 302;
// Compared with the current controller's class name in showNetworkError, where it decides which
// dialog opens and whether the player may dismiss it.
constexpr const char* kHomeControllerName = "HomeController";

// An absent value becomes a null table, so a missing pay type is reported as null and cannot be
// mistaken for a type numbered 0.
pf::Table optionalOf(std::optional<int> value) { return value ? pf::Table(*value) : pf::Table(); }

// The pay-dialog event: label, goods id (-1 without goods), recommended pay type, no item list,
// whether a first-purchase gift is due, and the package dialogs' extra flag.
void recordPayAlert(const std::string& label, const GoodsData* goods, const pf::Table& extra = nullptr) {
  // Missing goods do not hold the event back: payType then stays null and firstGift false.
  pf::Table payType, firstGift = false;
  if (goods) {
    payType = optionalOf(gMgr().getPayManager()->getGoodsRecommendPayType(*goods));
    firstGift = gMgr().getGoodsManager()->isHaveFirstGift(*goods);
  }
  gMgr().getSTManager()->stLEPayAlertShowed(label, goods ? goods->getId() : -1, payType, nullptr, firstGift, extra);
}

// The goods' texts as a quick-recharge row fills them; empty texts without goods.
pf::Table rechargePlaceholders(const GoodsData* goods) {
  // Both branches fill the same five keys, so a placeholder added to one of them has to be added
  // to the other as well.
  if (!goods) return {{"price", ""}, {"goodsName", ""}, {"giftDesc", ""}, {"firstGiftDesc", ""}, {"allGiftDesc", ""}};
  return {{"price", goods->getRichPriceString()},
          {"goodsName", goods->getName()},
          {"giftDesc", goods->getGiftDesc()},
          {"firstGiftDesc", goods->getFirstGiftDesc()},
          {"allGiftDesc", gMgr().getAlertManager()->getAllGiftDesc(goods->getGiftDesc(), goods->getFirstGiftDesc())}};
}

// The controller the app shows now, which need not be the one this stack belongs to (that is
// getController). Null when there is no app context, so callers have to check it.
std::shared_ptr<ControllerBase> currentController() { return app() ? app()->getController() : nullptr; }

// An online parameter; empty before the parameters are bound (a dialog may open that early).
std::string onlineParam(const std::string& key) {
  OnlineParamManager* params = gParamsManager();
  return params ? params->getValue(key) : "";
}

// Read anew for each dialog and not kept, because the parameters may be bound only after the first
// dialogs have opened. Until then the name is empty.
std::string authorizeName() { return onlineParam(kConfigAuthorizeName); }

// The item's catalogue name, in its quality's font colour when the quality has one.
std::string saleItemName(int itemId) {
  auto items = gMgr().getItemManager();
  const ItemDataPtr item = items->getItemConfigDataWithId(itemId);
  // An unknown item gives an empty name; openSaleResult does not check for that and opens its
  // dialog all the same.
  if (!item) return "";
  const ItemQualityDataPtr quality = items->getItemQualityDataWithId(item->getQuality());
  if (!quality || quality->getFontColor().empty()) return item->getName();
  // The # is added here, so the quality's colour has to be stored as bare digits without it.
  return "<div fontcolor=#" + quality->getFontColor() + ">" + item->getName() + "</div>";
}

// The sale's total beside the small gold icon: dark on the success dialog, bright on the failure one.
std::string saleTotalText(bool success, long long total) {
  const std::string icon = ImageResConfig::ICON_SMALL_GOLD_PNG;
  // Plain digits without grouping: a total of 15000 is shown as 15000.
  const std::string amount = std::to_string(total);
  if (success) return " <img src='" + icon + "' scale=0.5 /> <div fontcolor=#401800>" + amount + "</div>";
  return "<img src='" + icon + "' scale=1 /><div fontcolor=#faee60>" + amount + "</div>";
}

// Whether the award-list entry at that 1-based position was taken.
bool awardTaken(const pf::Table& awardList, int position) {
  // Position 1 is the entry at index 0. Position 0, which showPackageReturnAlertLayer passes when
  // the day is missing, and positions past the end count as not taken.
  if (!awardList.is_array() || position < 1 || position > static_cast<int>(awardList.size())) return false;
  return pf::TableReader::fieldOr(awardList[position - 1], "didAward", 0) == 1;
}

// The stored player id as text, "未登录" before any login.
std::string storedUidText() {
  const pf::Table& data = VKData();
  // A table that is no object is not searched; its own end() stands for a miss, so the comparison
  // below stays within one table.
  const auto it = data.is_object() ? data.find(kUid) : data.end();
  // An id stored as anything but a number also reads as not logged in.
  return it != data.end() && it->is_number() ? std::to_string(it->get<long long>()) : "未登录";
}

}  // namespace

// ---- feature dialogs by name ----

AlertLayerBasePtr AlertRootLayer::createView(const std::string& name, const AlertViewArgs& args) {
  return AlertViewRegistry::createView(name, args);
}

AlertLayerBasePtr AlertRootLayer::openView(const std::string& name, const AlertViewArgs& args, std::optional<bool> show) {
  AlertLayerBasePtr view = createView(name, args);
  // A name the registry does not know ends here with nullptr, so an opener that goes on to use the
  // view has to check it first.
  if (!view) return nullptr;
  pushAlertLayer(view);
  if (show) view->show(*show);
  return view;
}

// ---- text dialogs ----

NormalAlertLayerPtr AlertRootLayer::showSaveInfo() { return addAlertLayerWithConfig(AlertId::kSaveProfile); }

// Opens one of five exit dialogs, chosen by the first condition that holds: no game played gives
// kExit1, something unread among the tasks kExit2, an undone task kExit3, nothing paid today
// kExit4, and otherwise kExit5. A player with both an undone task and no payment therefore sees
// kExit3 and not the goods offer.
NormalAlertLayerPtr AlertRootLayer::showExit() {
  // True from the authorize manager means that no dialog of this stack is opened, and the caller
  // gets nullptr.
  if (gMgr().getAuthorizeManager()->showExit()) return nullptr;
  int id = AlertId::kExit5;
  pf::Table params = pf::Table::object();
  std::shared_ptr<GoodsData> goods;
  auto tasks = gMgr().getTaskManager();
  if (!gMgr().getSeatManager()->getIsDidPlayGame()) {
    id = AlertId::kExit1;
  } else if (tasks->getIsHasUnread()) {
    id = AlertId::kExit2;
  } else if (tasks->hasUndoneTask()) {
    id = AlertId::kExit3;
  } else if (!gMgr().getPayManager()->getTodayDidPay()) {
    id = AlertId::kExit4;
    goods = gMgr().getGoodsManager()->getGoodsWithId(kExitGoodsId);
    // Goods missing from the catalogue are replaced by general words, so the row's placeholders
    // are still filled. In that case no pay event is recorded, and the dialog opens without goods.
    params = goods ? pf::Table{{"price", goods->getRichPriceString()},
                               {"goodsName", goods->getName()},
                               {"giftDesc", goods->getGiftDesc()}}
                   : pf::Table{{"price", "小钱"}, {"goodsName", "礼包"}, {"giftDesc", "赠品"}};
    if (goods) recordPayAlert("退出礼包", goods.get());
  }
  NormalAlertLayerPtr alert = addAlertLayerWithConfig(id, params);
  // Only the kExit4 branch looks up goods; for the other four numbers this stores null.
  if (alert) alert->setGoodsData(goods);
  return alert;
}

NormalAlertLayerPtr AlertRootLayer::showBuyFailedAlert(const std::shared_ptr<const GoodsData>& goods) {
  NormalAlertLayerPtr alert =
      addAlertLayerWithConfig(AlertId::kBuyFailed, {{"goodsName", goods ? goods->getName() : std::string()}});
  // The placeholders carry only the goods' name, so the goods themselves are put on the dialog
  // separately, once it is known to exist. Without goods the dialog still opens, with an empty
  // name.
  if (alert) alert->setGoodsData(goods);
  return alert;
}

// Makes room for a connection dialog. False means that a dialog of this very number is already
// open and the caller has to give up. Otherwise the stack is closed first, including a connection
// dialog of another number; dialogs with a top number stay, since popAllAlertLayer is called
// without includeTop.
bool AlertRootLayer::clearForConnectionAlert(int id) {
  if (getAlertLayerWithId(id)) return false;
  popAllAlertLayer();
  return true;
}

// Ends the loading display and the connection together. A controller of another class, or one
// without a loading layer, only skips the hiding; the connection is closed in either case.
void AlertRootLayer::dropConnection() {
  if (const auto controller = std::dynamic_pointer_cast<ControllerBase>(getController())) {
    if (const auto& loading = controller->getLoadingRootLayer()) loading->hideLoading();
  }
  gMgr().getLoginManager()->closeConnect();
}

// The shared body of the two sale results. The number selects both the row and the look of the
// total, so a new result number would get the failure colours unless it is handled here.
NormalAlertLayerPtr AlertRootLayer::openSaleResult(int id, std::optional<int> itemId, std::optional<long long> total) {
  // Both values are needed for the text; if either is absent nothing opens.
  if (!itemId || !total) return nullptr;
  return addAlertLayerWithConfig(
      id, {{"itemName", saleItemName(*itemId)}, {"total", saleTotalText(id == AlertId::kSaleSuccessful, *total)}});
}

NormalAlertLayerPtr AlertRootLayer::showSaleSuccessful(std::optional<int> itemId, std::optional<long long> total) {
  return openSaleResult(AlertId::kSaleSuccessful, itemId, total);
}
NormalAlertLayerPtr AlertRootLayer::showSaleFailed(std::optional<int> itemId, std::optional<long long> total) {
  return openSaleResult(AlertId::kSaleFailed, itemId, total);
}

// The shared body of the five exchange dialogs. It adds the item's name to the caller's
// placeholders and, with keepItem, stores the item's table on the dialog as itemConfig_. The
// confirmation and the two failure dialogs keep the item; the two success dialogs do not.
NormalAlertLayerPtr AlertRootLayer::openExchange(int id, const ItemDataPtr& itemConfig, pf::Table params, bool keepItem) {
  // Without an item there is neither a name to show nor a table to keep, so nothing opens.
  if (!itemConfig) return nullptr;
  params["itemName"] = itemConfig->getName();
  NormalAlertLayerPtr alert = addAlertLayerWithConfig(id, params);
  // Stored after the dialog exists, since fields belong to the dialog and are not part of the
  // row's placeholders.
  if (alert && keepItem) alert->setField("itemConfig_", itemConfig->toTable());
  return alert;
}

NormalAlertLayerPtr AlertRootLayer::showExchangeHuafeiSuccessful(const ItemDataPtr& itemConfig) {
  return openExchange(AlertId::kExchangeHuafeiSuccessful, itemConfig, pf::Table::object(), false);
}
NormalAlertLayerPtr AlertRootLayer::showExchangeHuafeiFailed(const ItemDataPtr& itemConfig, const std::string& errorMsg) {
  return openExchange(AlertId::kExchangeHuafeiFailed, itemConfig, {{"errorMsg", errorMsg}}, true);
}
NormalAlertLayerPtr AlertRootLayer::showExchangeRealConfirm(const ItemDataPtr& itemConfig, const std::string& phone,
                                                            const std::string& name, const std::string& address) {
  return openExchange(AlertId::kExchangeRealConfirm, itemConfig,
                      {{"phone", phone}, {"name", name}, {"address", address}}, true);
}
NormalAlertLayerPtr AlertRootLayer::showExchangeRealSuccessful(const ItemDataPtr& itemConfig) {
  return openExchange(AlertId::kExchangeRealSuccessful, itemConfig, pf::Table::object(), false);
}
NormalAlertLayerPtr AlertRootLayer::showExchangeRealFailed(const ItemDataPtr& itemConfig, const std::string& errorMsg) {
  return openExchange(AlertId::kExchangeRealFailed, itemConfig, {{"errorMsg", errorMsg}}, true);
}

NormalAlertLayerPtr AlertRootLayer::showCallService() {
  // The versions are handed over twice, joined in versionName and singly as appVersion and
  // resVersion, so the row can use either form. The resource number is turned into text first
  // because it is joined into that string.
  const std::string appVersion = gAppMiddleMgr().device_getVersion();
  const std::string resVersion = std::to_string(gAppMiddleMgr().getResVersion());
  return addAlertLayerWithConfig(AlertId::kCallService,
                                 {{"uid", storedUidText()},
                                  {"versionName", "版本号: " + appVersion + "    资源号: " + resVersion},
                                  {"appVersion", appVersion},
                                  {"resVersion", resVersion},
                                  {"serviceCall", onlineParam(kConfigServiceCall)}});
}

NormalAlertLayerPtr AlertRootLayer::showRankmatchChangeSignup(int matchId, int modelId, int roundId, int signedModelId) {
  auto rankmatch = gMgr().getRankmatchManager();
  // The two titles come from different models: signedModel is the match the player has already
  // entered and becomes didSignupTitle, chosenModel is the one wanted now and becomes title. If
  // either is unknown nothing opens.
  const pf::Table signedModel = rankmatch->getModelDataWithModelId(signedModelId);
  const pf::Table chosenModel = rankmatch->getModelDataWithModelId(modelId);
  if (signedModel.is_null() || chosenModel.is_null()) return nullptr;
  NormalAlertLayerPtr alert = addAlertLayerWithConfig(
      AlertId::kRankmatchDidSignup, {{"didSignupTitle", pf::TableReader::fieldOr(signedModel, "title", "")},
                                     {"title", pf::TableReader::fieldOr(chosenModel, "title", "")}});
  if (!alert) return nullptr;
  // The row's text holds only the titles, so the ids of the chosen match travel as fields on the
  // dialog, where the handling of the player's answer can read them. The id of the earlier signup
  // is not kept.
  alert->setField("rankmatchId_", matchId);
  alert->setField("modelId_", modelId);
  alert->setField("roundId_", roundId);
  return alert;
}

// Replaces what is open with a connection dialog and drops the connection. The tests come first,
// so a call refused by the controller, by a web view or by an open dialog of the same number
// changes nothing. After that the stack and the guide are cleared, the dialog is opened and
// adjusted, the error is recorded and the connection is closed.
NormalAlertLayerPtr AlertRootLayer::showNetworkError(const std::string& errorMsg) {
  const auto current = currentController();
  // The app's current controller is asked whether the dialog is wanted, while the web view test
  // concerns the controller of this stack.
  if (!current || !current->getNeedShowNetworkError() || isWebViewShown()) return nullptr;
  const bool atHome = current->getClassName() == kHomeControllerName;
  // Away from the home screen the number is kNetworkErrorNoHome, whatever getSingleOpen says; that
  // setting only chooses between the two home dialogs.
  const int id = !atHome                         ? AlertId::kNetworkErrorNoHome
                 : appServices().getSingleOpen() ? AlertId::kNetworkError
                                                 : AlertId::kNetworkErrorNoSingle;
  // A repeated error while its dialog is open ends here, so it is neither recorded again nor
  // followed by another disconnect.
  if (!clearForConnectionAlert(id)) return nullptr;
  if (const auto& guide = current->getGuideRootLayer()) guide->removeGuideLayer();
  std::optional<pf::Table> row = gMgr().getAlertManager()->getAlertData(id);
  if (!row) return nullptr;
  // The server's own reason for the last failed login says more than the row's text.
  if (kNetworkErrorMsg && !kNetworkErrorMsg->empty()) (*row)["msg"] = *kNetworkErrorMsg;
  // Opened from the row edited above. addAlertLayerWithConfig would fetch the row afresh and lose
  // the replaced text.
  NormalAlertLayerPtr alert = addAlertLayer(*row);
  if (!alert) return nullptr;
  // Off the home screen the player must answer: there is nowhere to go back to.
  alert->getFrameNode()->setShowCloseNode(atHome);
  // The close button, the back key and outside taps follow the same condition and have to change
  // together; one left enabled would still let the player leave the dialog without an answer.
  alert->setEnableBackKeyToClose(atHome);
  alert->setEnableOutside(atHome);
  // The field and the statistics carry the caller's errorMsg, whereas the dialog shows the row's
  // text or kNetworkErrorMsg. The two can differ.
  alert->setField("errorMsg", errorMsg);
  gMgr().getSTManager()->stLENetworkError(errorMsg);
  // Reached only once the dialog is made; an early return above leaves the connection as it was.
  dropConnection();
  return alert;
}

NormalAlertLayerPtr AlertRootLayer::showLoginAgain() {
  // As at home in showNetworkError, getSingleOpen chooses between two numbers. Only the chosen one
  // is tested for being open.
  const int id = appServices().getSingleOpen() ? AlertId::kLoginAgain : AlertId::kLoginAgainNoSingle;
  if (!clearForConnectionAlert(id)) return nullptr;
  NormalAlertLayerPtr alert = addAlertLayerWithConfig(id);
  // Not tied to the dialog: the connection is closed even when the number has no row and alert is
  // null.
  dropConnection();
  return alert;
}

NormalAlertLayerPtr AlertRootLayer::showTouristLoginHint(const std::string& name) {
  // activityName is an online parameter and may be empty; name comes from the caller.
  return addAlertLayerWithConfig(AlertId::kTouristLoginHint, {{"activityName", authorizeName()}, {"name", name}});
}

NormalAlertLayerPtr AlertRootLayer::showGetPointAlert() { return addAlertLayerWithConfig(AlertId::kGetVipPoint); }
NormalAlertLayerPtr AlertRootLayer::showWatchDisconnectAlertLayer() {
  return addAlertLayerWithConfig(AlertId::kPrivateOffineDisconnect);
}

NormalAlertLayerPtr AlertRootLayer::showArenaHasNoDoneGameAlert(const pf::Table& roomData) {
  NormalAlertLayerPtr alert = addAlertLayerWithConfig(AlertId::kArenaHasNoDoneGame);
  // The room is not needed for the text. It is kept as a field, so that the player's answer can be
  // applied to the room the dialog was opened for.
  if (alert) alert->setField("roomData", roomData);
  return alert;
}

NormalAlertLayerPtr AlertRootLayer::showArenaRulesAlert() { return addAlertLayerWithConfig(AlertId::kArenaRules); }
NormalAlertLayerPtr AlertRootLayer::showArenaForceLeaveSeatAlert() {
  return addAlertLayerWithConfig(AlertId::kArenaForceLeaveSeat);
}
NormalAlertLayerPtr AlertRootLayer::showArenaLeaveSeatAlert() { return addAlertLayerWithConfig(AlertId::kArenaLeaveSeat); }
NormalAlertLayerPtr AlertRootLayer::showArenaLeaveTeamAlert() { return addAlertLayerWithConfig(AlertId::kArenaLeaveTeam); }
NormalAlertLayerPtr AlertRootLayer::showArenaMatchingLeaveTeamAlert() {
  return addAlertLayerWithConfig(AlertId::kArenaMatchingLeaveTeam);
}
NormalAlertLayerPtr AlertRootLayer::showArenaGameDidEndLayer() { return addAlertLayerWithConfig(AlertId::kArenaGameDidEnd); }
NormalAlertLayerPtr AlertRootLayer::showArenaSeatExitAlert() { return addAlertLayerWithConfig(AlertId::kArenaSeatExit); }

NormalAlertLayerPtr AlertRootLayer::showConfirmDeleteFriendAlert(const pf::Table& params, std::int64_t uid) {
  NormalAlertLayerPtr alert = addAlertLayerWithConfig(AlertId::kConfirmDeleteFriend, params);
  // params only fill the text. The uid is stored apart from them, so the confirmation knows which
  // friend is meant even if the text names no id.
  if (alert) alert->setField("uid", uid);
  return alert;
}

// The shared body of the migration dialogs: the caller's message takes the place of the row's own
// text. Without forced, the row's settings for closing stay as they are.
NormalAlertLayerPtr AlertRootLayer::openMigrationAlert(int id, const std::string& message, bool forced) {
  std::optional<pf::Table> row = gMgr().getAlertManager()->getAlertData(id);
  if (!row) return nullptr;
  (*row)["msg"] = message;
  // Forced switches off all three ways of dismissing the dialog through the row's columns, which
  // have to be set before the dialog is made from the row.
  if (forced) {
    (*row)["needCloseBtn"] = false;
    (*row)["enableBack"] = false;
    (*row)["enableOutside"] = false;
  }
  return addAlertLayer(*row);
}

// This number and the one of showQianyiForceUpdateAlert are preset in topIdMap_, so these two
// dialogs draw above the others and survive a popAllAlertLayer without includeTop.
NormalAlertLayerPtr AlertRootLayer::showQianyiTipUpdateAlert(const std::string& message, bool forced) {
  // Reported before the dialog is opened, so the report does not depend on whether the row is
  // found.
  gMgr().getCustomizedManager()->stQianyiTipUpdateAlertShow(forced);
  return openMigrationAlert(AlertId::kQianyiTipUpdate, message, forced);
}
NormalAlertLayerPtr AlertRootLayer::showQianyiForceUpdateAlert(const std::string& message, bool forced) {
  gMgr().getCustomizedManager()->stQianyiForceUpdateAlertShow();
  return openMigrationAlert(AlertId::kQianyiForceUpdate, message, forced);
}
// Passed as not forced, and its number is not among the preset top numbers, so it is drawn and
// closed like an ordinary dialog.
NormalAlertLayerPtr AlertRootLayer::showQianyiGetAwardAlert(const std::string& message) {
  return openMigrationAlert(AlertId::kQianyiGetAward, message, false);
}
NormalAlertLayerPtr AlertRootLayer::showQianyiGetAwardFailedAlert() {
  std::optional<pf::Table> row = gMgr().getAlertManager()->getAlertData(AlertId::kQianyiGetAwardFailed);
  return row ? addAlertLayer(*row) : nullptr;
}

NormalAlertLayerPtr AlertRootLayer::showUseItemLevelNotEnough(int level) {
  return addAlertLayerWithConfig(AlertId::kUseItemLevelNotEnough, {{"level", level}});
}
NormalAlertLayerPtr AlertRootLayer::showHongBaoNotEnough() { return addAlertLayerWithConfig(AlertId::kHongBaoNotEnough); }

NormalAlertLayerPtr AlertRootLayer::showCopyHongBaoCode(const std::string& code) {
  // A failed copy only adds a toast. The dialog opens in both cases and gets the code as a
  // placeholder, so the player can still be shown it.
  if (!gAppMiddleMgr().device_copyString(code)) {
    if (const auto controller = std::dynamic_pointer_cast<ControllerBase>(getController())) {
      controller->addToast("复制红包码失败", ToastNode::kDefaultDelay);
    }
  }
  return addAlertLayerWithConfig(AlertId::kCopyHongBaoCode, {{"hongbaoCode", code}});
}

NormalAlertLayerPtr AlertRootLayer::showShouQiHongBaoRuleAlert() {
  return addAlertLayerWithConfig(AlertId::kShouQiHongBaoRule);
}
NormalAlertLayerPtr AlertRootLayer::showHongBaoTiXianRuleAlert() {
  return addAlertLayerWithConfig(AlertId::kHongBaoTiXianRule);
}

// The shared body of the guest dialogs. activityName is written last, so a value the caller passed
// under that key is replaced.
NormalAlertLayerPtr AlertRootLayer::openGuestAlert(int id, pf::Table params) {
  params["activityName"] = authorizeName();
  return addAlertLayerWithConfig(id, params);
}

NormalAlertLayerPtr AlertRootLayer::showGuestTiXianHongBaoAlert() { return openGuestAlert(AlertId::kGuestTiXianHongBao); }
NormalAlertLayerPtr AlertRootLayer::showGuestLingQuHongBaoAlert() { return openGuestAlert(AlertId::kGuestLingQuHongBao); }
NormalAlertLayerPtr AlertRootLayer::showGuestGouMaiFanLiHongBaoAlert() {
  return openGuestAlert(AlertId::kGuestGouMaiFanLiHongBao);
}
NormalAlertLayerPtr AlertRootLayer::showGuestDuiHuanHuaFeiAlert() { return openGuestAlert(AlertId::kGuestDuiHuanHuaFei); }
NormalAlertLayerPtr AlertRootLayer::showGuestLingQuJiangPinAlert(const std::string& itemName) {
  return openGuestAlert(AlertId::kGuestLingQuJiangPin, {{"itemName", itemName}});
}

// ---- quick recharge ----

AlertLayerBasePtr AlertRootLayer::showQuickRechargeAlertWithConfigId(std::optional<int> alertId,
                                                                     const std::shared_ptr<const GoodsData>& goods,
                                                                     const std::string& reason) {
  // Only the number is required. Goods may be null: the row is then filled with empty texts and
  // the dialog gets no goods to sell.
  if (!alertId) return nullptr;
  // The goods' texts are worked into the row here, so the dialog receives finished text as
  // alertInfo and the goods object beside it.
  std::optional<pf::Table> row = gMgr().getAlertManager()->getAlertData(*alertId, rechargePlaceholders(goods.get()));
  if (!row) return nullptr;
  // The dialog takes its number from the row.
  const std::optional<int> id =
      row->contains("id") ? std::optional<int>(pf::TableReader::fieldOr(*row, "id", *alertId)) : alertId;
  return openView("QuickRechargeAlertLayer", {id, {{"alertInfo", *row}, {"reason", reason}}, goods});
}

AlertLayerBasePtr AlertRootLayer::showGoldNotenough(const pf::Table& roomData, long long missing) {
  auto goodsManager = gMgr().getGoodsManager();
  // This flag picks the currency: beans when it is true, gold when it is false or missing. missing
  // is the shortfall, from which the goods manager chooses the goods to offer.
  if (pf::TableReader::fieldOr(roomData, "isSingle", false)) {
    return showQuickRechargeAlertWithConfigId(AlertId::kBeanNotEnough, goodsManager->getGoodsWithDeltaBean(missing),
                                              "金豆不足");
  }
  return showQuickRechargeAlertWithConfigId(AlertId::kGoldNotEnough, goodsManager->getGoodsWithDeltaGold(missing),
                                            "金币不足");
}

AlertLayerBasePtr AlertRootLayer::showDiamondNotenoughAlert(long long missing) {
  return showQuickRechargeAlertWithConfigId(AlertId::kDiamondNotEnough,
                                            gMgr().getGoodsManager()->getGoodsWithDeltaDiamond(missing), "钻石不足");
}

AlertLayerBasePtr AlertRootLayer::showArenaGoldNotEnoughAlert(long long missing, const std::string& reason) {
  const auto goods = gMgr().getGoodsManager()->getGoodsWithDeltaGold(missing);
  // Recorded here before the dialog is tried. showGoldNotenough and showDiamondNotenoughAlert
  // share the quick-recharge path but record no pay event in it.
  recordPayAlert(reason, goods.get());
  return showQuickRechargeAlertWithConfigId(AlertId::kArenaGoldNotEnough, goods, reason);
}

// Offers a recharge to a player who gives up in a room, and answers the offer itself if the player
// does not. The room's mode decides the row, the reason and whether the package manager is
// involved; the room's id decides the goods.
AlertLayerBasePtr AlertRootLayer::showSurrenderAlert(const pf::Table& roomData) {
  if (!roomData.is_object()) return nullptr;
  const int mode = pf::TableReader::fieldOr(roomData, "modeType", kGameSingleMode);
  // Defined by exclusion: any mode besides online and arena counts as single, a missing or unknown
  // one included. A new network mode would have to be added here and in the choice of the reason.
  const bool single = mode != kGameOnlineMode && mode != kGameArenaMode;
  const int id = single ? AlertId::kSingleXueZhanBroke : AlertId::kXueZhanBroke;
  const char* reason = mode == kGameOnlineMode ? "联机-认输" : mode == kGameArenaMode ? "竞技场-认输" : "单机-认输";
  const int goodsId =
      gMgr().getSeatManager()->getGiveUpRechargeGoodsId(pf::TableReader::fieldOr(roomData, "roomId", 0));
  const std::shared_ptr<GoodsData> goods = gMgr().getGoodsManager()->getGoodsWithId(goodsId);
  // The offer consists of these goods, so without them no dialog opens and nothing is requested.
  if (!goods) return nullptr;
  if (!single) {
    // The package id is put on the goods before the dialog receives the same object, so a purchase
    // made from the dialog carries it. Single mode skips this and the request.
    goods->setPackageId(PackageIdConfig::kPoChanKuaiChong);
    gMgr().getPackageManager()->requestCommonTrigger(PackageIdConfig::kPoChanKuaiChong, goods->getId());
  }
  AlertLayerBasePtr alert = showQuickRechargeAlertWithConfigId(id, goods, reason);
  if (!alert) return nullptr;
  scheduleSurrenderRefusal(alert);
  // Set only after the dialog was made; a missing row has returned above and leaves the mark
  // unset.
  if (!single) gMgr().getPackageManager()->setIsTodayDidShowSeatRecharge(true);
  return alert;
}

// Refuses the offer for the player once kSurrenderAutoRefuseDelay has passed, by pressing the
// dialog's left button.
void AlertRootLayer::scheduleSurrenderRefusal(const AlertLayerBasePtr& alert) {
  // The callback belongs to an action that the dialog runs. A strong pointer to the dialog in it
  // would make a cycle that keeps the dialog alive, and this layer too may be gone before the wait
  // ends, so both are held weakly.
  std::weak_ptr<AlertLayerBase> weakAlert = alert;
  std::weak_ptr<pf::Node> weakSelf = shared_from_this();
  // The dialog runs the wait itself, so a dialog that left the screen waits for nothing.
  alert->runAction(pf::Sequence::create({pf::DelayTime::create(kSurrenderAutoRefuseDelay), pf::CallFunc::create([weakAlert, weakSelf] {
    const auto open = weakAlert.lock();
    const auto self = std::static_pointer_cast<AlertRootLayer>(weakSelf.lock());
    if (!open || !self) return;
    const AlertArr& alerts = self->getAlertArr();
    // A dialog the player has just closed may still be alive during its shrink, but it has already
    // left the list. Without this test the left button would be pressed on an offer that is
    // already answered.
    if (std::find(alerts.begin(), alerts.end(), open) == alerts.end()) return;
    // A dialog of a class without this button is left open.
    if (const auto offer = std::dynamic_pointer_cast<StandInAlertLayer>(open)) offer->leftOnClicked();
  })}));
}

// ---- purchase and feature dialogs ----

AlertLayerBasePtr AlertRootLayer::showGoodsBuyAlert(const std::shared_ptr<const GoodsData>& goods,
                                                    const std::string& reason) {
  // Recorded before the view is made and also without goods. The dialog is opened without a
  // number, so it is not one that getAlertLayerWithId can find; popAllAlertLayer reaches it all
  // the same.
  recordPayAlert(reason, goods.get());
  return openView("GoodsBuyAlertLayer", {std::nullopt, {{"reason", reason}}, goods});
}

// The shared body of the purchase results. The row is filled from the goods and added to the
// caller's parameters as alertInfo, so an entry of that name in params is replaced. Without the
// row no dialog opens.
AlertLayerBasePtr AlertRootLayer::openPurchaseResult(const std::string& name, int rowId,
                                                     const std::shared_ptr<const GoodsData>& goods, pf::Table params) {
  pf::Table placeholders = rechargePlaceholders(goods.get());
  // Added to the five recharge texts, since these rows may name the goods by number. Without goods
  // the number is 0.
  placeholders["id"] = goods ? goods->getId() : 0;
  std::optional<pf::Table> row = gMgr().getAlertManager()->getAlertData(rowId, placeholders);
  if (!row) return nullptr;
  params["alertInfo"] = *row;
  return openView(name, {pf::TableReader::fieldOr(*row, "id", rowId), std::move(params), goods});
}

AlertLayerBasePtr AlertRootLayer::showBuySuccessfulAlert(const std::shared_ptr<const GoodsData>& goods) {
  return openPurchaseResult("BuySuccessfulAlertLayer", AlertId::kDiamondBuySuccess, goods, pf::Table::object());
}

AlertLayerBasePtr AlertRootLayer::showPayFailedAlert(const OrderDataPtr& order) {
  if (!order) return nullptr;
  const auto& goods = order->getGoodsData();
  // Goods that are missing or have no name are called by a general word, and an empty error counts
  // as network trouble, so the sentence built from the row has no gaps.
  const std::string goodsName = goods && !goods->getName().empty() ? goods->getName() : "商品";
  const std::string errorMsg = order->getErrorMsg().empty() ? "网络问题" : order->getErrorMsg();
  std::optional<pf::Table> row =
      gMgr().getAlertManager()->getAlertData(AlertId::kPayFailed, {{"goodsName", goodsName}, {"errorMsg", errorMsg}});
  if (!row) return nullptr;
  // This view gets its row as configInfo, not as alertInfo like the views of openPurchaseResult,
  // together with the order as a table.
  return openView("PayFailAlertLayer", {pf::TableReader::fieldOr(*row, "id", AlertId::kPayFailed),
                                        {{"orderData", order->toTable()}, {"configInfo", *row}},
                                        goods});
}

AlertLayerBasePtr AlertRootLayer::showPaySuccessAlert(const OrderDataPtr& order) {
  if (!order) return nullptr;
  const auto& goods = order->getGoodsData();
  // Only goods marked abstract take the direct-billing row. Other goods, and an order without
  // goods, take kReferencBillingBuySuccess.
  const int rowId = goods && goods->getIsAbstract() ? AlertId::kDirectBillingBuySuccess : AlertId::kReferencBillingBuySuccess;
  return openPurchaseResult("PaySuccessAlertLayer", rowId, goods, {{"orderData", order->toTable()}});
}

AlertLayerBasePtr AlertRootLayer::showAdAlert(const pf::Table& adData) {
  return openView("AdAlertLayer", {std::nullopt, {{"adData", adData}}, nullptr});
}

AlertLayerBasePtr AlertRootLayer::showGainAwardAlert(const pf::Table& awards) {
  // Only null is refused. An empty award list is not tested here and still opens the dialog.
  if (awards.is_null()) return nullptr;
  return openView("GainAwardAlertLayer", {AlertId::kGainAward, {{"awards", awards}}, nullptr});
}

AlertLayerBasePtr AlertRootLayer::showTitleCompleteAlert(const pf::Table& titles) {
  // Stricter than showGainAwardAlert: anything that is not a list, and a list with no titles,
  // opens nothing.
  if (!titles.is_array() || titles.empty()) return nullptr;
  return openView("TitleCompleteAlertLayer", {AlertId::kCompleteTitle, {{"list", titles}}, nullptr});
}

AlertLayerBasePtr AlertRootLayer::showLevelUp(int oldLevel, int newLevel) {
  return openView("UpdateLevel", {AlertId::kLevelUp, {{"oldLevel", oldLevel}, {"newLevel", newLevel}}, nullptr});
}

AlertLayerBasePtr AlertRootLayer::showFeedbackAlert() { return openView("FeedbackAlertLayer", {}); }
AlertLayerBasePtr AlertRootLayer::showSwitchAccount() {
  return openView("SwitchAccountLayer", {AlertId::kSwitchAccount, pf::Table::object(), nullptr});
}
AlertLayerBasePtr AlertRootLayer::showRealTimeSettle(int mode) {
  return openView("RealTimeSettleLayer", {std::nullopt, {{"modeType", mode}}, nullptr});
}
AlertLayerBasePtr AlertRootLayer::showRankAlert(int tabId) {
  // With true openView pops the dialog in itself and holds the back key and outside taps for 0.2
  // s. Openers that leave the flag out only push the dialog.
  return openView("RankAlertLayer", {AlertId::kRank, {{"tabId", tabId}}, nullptr}, true);
}
AlertLayerBasePtr AlertRootLayer::showRankmatchAlert(std::optional<int> hallId) {
  auto rankmatch = gMgr().getRankmatchManager();
  // Done before the view is made, so the new dialog does not start while the data of an earlier
  // one is still held.
  rankmatch->clearRankUIData();
  // With a hall id the tab is the tId of that hall's model, otherwise the modelId of the player's
  // profile. In both cases -1 means that the field was not found.
  const int tabId = hallId ? pf::TableReader::fieldOr(rankmatch->getModelDataWithHallId(*hallId), "tId", -1)
                           : pf::TableReader::fieldOr(rankmatch->getProfileData(), "modelId", -1);
  return openView("RankmatchAlertLayer", {AlertId::kRankmatch, {{"tabId", tabId}}, nullptr}, true);
}

AlertLayerBasePtr AlertRootLayer::showNotice() {
  const pf::Table notice = gMgr().getNoticeManager()->getNoticeData();
  if (notice.is_null()) return nullptr;
  // The notice table is itself the parameter set; it is not wrapped under a key as in the other
  // openers.
  return openView("NoticeAlertLayer", {AlertId::kNotice, notice, nullptr});
}

AlertLayerBasePtr AlertRootLayer::showUploadHead(const std::string& filePath, int uploadWay) {
  AlertLayerBasePtr view =
      openView("UploadHeadLayer", {std::nullopt, {{"filePath", filePath}, {"uploadWay", uploadWay}}, nullptr});
  // Nothing is moved unless the view exists, otherwise the screen would slide away with nothing to
  // take its place.
  if (!view) return nullptr;
  const float width = pf::Director::getInstance().getWinSize().width;
  // The view hangs below the controller and moves with it. With a screen 1280 wide the view is put
  // at 1280 and the controller goes from 0 to -1280, so the view lands at 0 and the screen's own
  // content leaves to the left. The controller is still moved when this method returns.
  view->setPositionX(width);
  if (const auto controller = std::dynamic_pointer_cast<ControllerBase>(getController())) {
    controller->setPositionX(controller->getPositionX() - width);
  }
  return view;
}

AlertLayerBasePtr AlertRootLayer::showPrivateInviteAlertLayer(const pf::Table& invitation) {
  if (!invitation.is_object()) return nullptr;
  const auto sender = invitation.find("fromuid");
  // A sender whose invitation is already open gets its time restarted instead of a second dialog.
  // An invitation without a numeric fromuid cannot be matched and opens a new dialog.
  if (sender != invitation.end() && sender->is_number()) {
    bool restarted = false;
    for (const AlertLayerBasePtr& alert : alertArr_) {
      const auto open = std::dynamic_pointer_cast<PrivateInviteAlertLayer>(alert);
      if (!open || open->getHostId() != sender->get<std::int64_t>()) continue;
      // The loop goes on after a match, so further open dialogs of the same sender are restarted
      // too.
      open->resetTime();
      restarted = true;
    }
    // nullptr here means that no new dialog was made, although one from this sender is on the
    // stack.
    if (restarted) return nullptr;
  }
  AlertLayerBasePtr invite = PrivateInviteAlertLayer::create(invitation);
  pushAlertLayer(invite);
  return invite;
}

AlertLayerBasePtr AlertRootLayer::showNewbieSignAlert() {
  auto sign = gMgr().getSignManager();
  // Recorded before the dialog opens, so the event holds the signing state from before anything
  // the player does in it.
  gMgr().getSTManager()->stLENewbieSignShow(sign->getTodayIsSigned(), sign->getTodaySignDay());
  return openView("NewbieSignAlertLayer", {});
}

AlertLayerBasePtr AlertRootLayer::showActivityAlert(bool animate, bool automatic, const pf::Table& params) {
  auto activities = gMgr().getActivityManager();
  activities->didShowActivityAlert();
  const bool unread = activities->getIsHasUnread();
  int tab = pf::TableReader::fieldOr(params, "tabId", -1);
  // The tab worked out here serves only the statistics: without a tabId it is the id of the first
  // activity, or -1 when there is none. The dialog gets params unchanged.
  if (tab == -1) {
    const pf::Table all = activities->getAllActivityData();
    if (all.is_array() && !all.empty()) tab = pf::TableReader::fieldOr(all[0], "id", -1);
  }
  gMgr().getSTManager()->stLEActivityAlertShowed(automatic, unread, tab);
  // Without animate no flag is passed, so the dialog is pushed but show is not called; animate
  // never turns into a flag of false.
  return openView("ActivityAlertLayer", {AlertId::kActivity, params, nullptr},
                  animate ? std::optional<bool>(true) : std::nullopt);
}

AlertLayerBasePtr AlertRootLayer::showVerifyApplicationLayer(const pf::Table& params) {
  AlertLayerBasePtr verify = VerifyApplicationAlertLayer::create(params);
  pushAlertLayer(verify);
  return verify;
}
AlertLayerBasePtr AlertRootLayer::showMoveToPrivateAlertLayer(const pf::Table& params) {
  return openView("MoveToPrivateAlertLayer", {AlertId::kMoveToPrivate, params, nullptr});
}
AlertLayerBasePtr AlertRootLayer::openRowView(const std::string& name, int rowId, pf::Table params,
                                              const pf::Table& placeholders, const pf::Table& rowChanges) {
  std::optional<pf::Table> row = gMgr().getAlertManager()->getAlertData(rowId, placeholders);
  if (!row) return nullptr;
  // Changes replace columns of the same name after the placeholders are filled, so a text given as
  // a change is taken as it stands.
  if (rowChanges.is_object()) row->update(rowChanges);
  params["info"] = *row;
  return openView(name, {pf::TableReader::fieldOr(*row, "id", rowId), std::move(params), nullptr});
}

AlertLayerBasePtr AlertRootLayer::showNewPlayerGift(const pf::Table& award) {
  return openRowView("NewPlayerGiftAlertLayer", AlertId::kNewPlayerGift, {{"data", award}});
}
AlertLayerBasePtr AlertRootLayer::showSingleNewPlayerGift(const pf::Table& award) {
  // The view of showNewPlayerGift on another row. The award is passed under two keys, and the
  // height goes in as a row change, not as a placeholder.
  return openRowView("NewPlayerGiftAlertLayer", AlertId::kSingleNewPlayerGift, {{"data", award}, {"awardData", award}},
                     nullptr, {{"alertHeight", 458}});
}
AlertLayerBasePtr AlertRootLayer::openRelief(int rowId, const std::shared_ptr<ReliefData>& relief) {
  // Null opens nothing, so showSingleRelief and showNetRelief can pass on the manager's answer
  // unchecked.
  if (!relief) return nullptr;
  return openRowView("ReliefAlertLayer", rowId, {{"data", relief->getTable()}});
}
AlertLayerBasePtr AlertRootLayer::showSingleRelief() {
  return openRelief(AlertId::kBeanRelief, gMgr().getReliefManager()->getSingleReliefData());
}
AlertLayerBasePtr AlertRootLayer::showNetRelief() {
  return openRelief(AlertId::kGoldRelief, gMgr().getReliefManager()->getNetReliefData());
}
AlertLayerBasePtr AlertRootLayer::showItemTimeShow(const pf::Table& items) {
  // showItemTimeOver opens the same view with the same kind of data; only the row tells the two
  // dialogs apart.
  return openRowView("ItemTimeOverAlertLayer", AlertId::kItemTimeShow, {{"data", items}});
}
AlertLayerBasePtr AlertRootLayer::showItemTimeOver(const pf::Table& items) {
  return openRowView("ItemTimeOverAlertLayer", AlertId::kItemTimeOver, {{"data", items}});
}
AlertLayerBasePtr AlertRootLayer::showArenaTeamInviteAlert(const pf::Table& params, const pf::Table& data,
                                                           std::int64_t inviteEndTime) {
  // params fill the row's placeholders, while data and inviteEndTime go to the view as its own
  // parameters.
  return openRowView("ArenaTeamInviteAlertLayer", AlertId::kArenaInviteTeam,
                     {{"data", data}, {"inviteEndTime", inviteEndTime}}, params);
}

AlertLayerBasePtr AlertRootLayer::openPackageFrom(const std::string& name, pf::Table params, const pf::Vec2& startPos) {
  AlertLayerBasePtr view = openView(name, {std::nullopt, std::move(params), nullptr});
  // openView was called without a show flag, so it has not started a pop-in, and the start
  // position can still be set. A view that has none is returned as it is.
  if (const auto offer = std::dynamic_pointer_cast<StandInAlertLayer>(view)) offer->setStartShowPos(startPos);
  return view;
}

AlertLayerBasePtr AlertRootLayer::showPackageAlert(const pf::Table& packageData, const pf::Vec2& startPos) {
  return openPackageFrom("PackageAlertLayer", {{"packageData", packageData}}, startPos);
}
AlertLayerBasePtr AlertRootLayer::showSpecialPackageAlert(const pf::Table& specialPackageData, const pf::Vec2& startPos) {
  return openPackageFrom("SpecialPackageAlertLayer", {{"specialPackageData", specialPackageData}}, startPos);
}

AlertLayerBasePtr AlertRootLayer::showPackageReturnAlertLayer(const pf::Table& huiGuiInfo) {
  if (!huiGuiInfo.is_object()) return nullptr;
  pf::Table params = huiGuiInfo;
  // The view finds the fields both at the top level and once more as a whole under huiGuiInfo.
  params["huiGuiInfo"] = huiGuiInfo;
  AlertLayerBasePtr view = openView("PackageReturnAlertLayer", {std::nullopt, std::move(params), nullptr}, true);
  const int today = pf::TableReader::fieldOr(huiGuiInfo, "today", 0);
  // A missing list becomes null, which awardTaken answers with false.
  const pf::Table awardList = huiGuiInfo.contains("awardList") ? huiGuiInfo["awardList"] : pf::Table();
  // today is a position counted from 1: for day 3 the entry at index 2 is read. The day is
  // reported only if its award was taken; otherwise the event carries false and null.
  if (awardTaken(awardList, today)) {
    gMgr().getSTManager()->stLEHuiGuiPackageTrigger(true, today);
  } else {
    gMgr().getSTManager()->stLEHuiGuiPackageTrigger(false, nullptr);
  }
  return view;
}

AlertLayerBasePtr AlertRootLayer::showPackageTreasureAlertLayer(const pf::Table& treasureInfo) {
  if (!treasureInfo.is_object()) return nullptr;
  // A missing gid looks for goods 0. If no goods are found the view still opens, and the pay event
  // goes out with the goods id -1.
  const std::shared_ptr<GoodsData> goods =
      gMgr().getGoodsManager()->getGoodsWithId(pf::TableReader::fieldOr(treasureInfo, "gid", 0));
  AlertLayerBasePtr view = openView("PackageTreasureAlertLayer", {std::nullopt, treasureInfo, goods}, true);
  recordPayAlert("聚宝盆", goods.get(), false);
  const pf::Table awardList = treasureInfo.contains("awardList") ? treasureInfo["awardList"] : pf::Table();
  pf::Table taken = pf::Table::array();
  // Collects positions counted from 1, as awardTaken expects them: with the first and third awards
  // taken, the event gets 1 and 3. A value that is no list gives an empty result, and the event is
  // still sent.
  for (int position = 1; awardList.is_array() && position <= static_cast<int>(awardList.size()); ++position) {
    if (awardTaken(awardList, position)) taken.push_back(position);
  }
  gMgr().getSTManager()->stLEJuBaoPenPackageTrigger(taken);
  return view;
}

// The shared body of the package offers: opens the view with input held during the pop-in, then
// records the pay event under the label.
AlertLayerBasePtr AlertRootLayer::openPackage(const std::string& name, int id, const pf::Table& params,
                                              const std::shared_ptr<const GoodsData>& goods, const std::string& label,
                                              bool flag) {
  AlertLayerBasePtr view = openView(name, {id, params, goods}, true);
  // Recorded only if a view was made, unlike showGoodsBuyAlert, which records first. flag ends up
  // as the event's extra value.
  if (view) recordPayAlert(label, goods.get(), flag);
  return view;
}

AlertLayerBasePtr AlertRootLayer::showKuangHuanPackageAlertLayer(const pf::Table& params,
                                                                 const std::shared_ptr<const GoodsData>& goods, bool flag) {
  // The carnival offer says nothing of a package it does not sell.
  if (!goods) return openView("KuangHuanPackageAlertLayer", {AlertId::kKuangHuanPackageAlertLayer, params, nullptr}, true);
  return openPackage("KuangHuanPackageAlertLayer", AlertId::kKuangHuanPackageAlertLayer, params, goods, "狂欢大礼包", flag);
}
AlertLayerBasePtr AlertRootLayer::showFuDaiPackageAlertLayer(const pf::Table& params,
                                                             const std::shared_ptr<const GoodsData>& goods) {
  // The flag is fixed to true here. The KuangHuan and XianLiang openers take it from their caller,
  // and showXingYunPackageAlertLayer passes false.
  return openPackage("FuDaiPackageAlertLayer", AlertId::kFuDaiPackageALertLayer, params, goods, "幸运福袋", true);
}
AlertLayerBasePtr AlertRootLayer::showZhuanYunPackageAlertLayer(const pf::Table& params,
                                                                const std::shared_ptr<const GoodsData>& goods) {
  return openPackage("ZhuanYunPackageAlertLayer", AlertId::kZhuanYunPackageAlertLayer, params, goods, "转运大礼包", true);
}
AlertLayerBasePtr AlertRootLayer::showXianLiangPackageAlertLayer(const pf::Table& params,
                                                                 const std::shared_ptr<const GoodsData>& goods, bool flag) {
  return openPackage("XianLiangPackageAlertLayer", AlertId::kXianLiangPackageAlertLayer, params, goods, "限量大礼包", flag);
}
AlertLayerBasePtr AlertRootLayer::showXingYunPackageAlertLayer(const pf::Table& params,
                                                               const std::shared_ptr<const GoodsData>& goods) {
  return openPackage("XingYunPackageAlertLayer", AlertId::kXingYunPackageAlertLayer, params, goods, "幸运礼包", false);
}
// Given the number passed here, a lookup or removal by number cannot tell this dialog from the one
// of showFuDaiPackageAlertLayer and takes whichever is the newer.
AlertLayerBasePtr AlertRootLayer::showHongFuBaoXiangPackageAlertLayer(const pf::Table& params,
                                                                      const std::shared_ptr<const GoodsData>& goods) {
  // The treasure chest shares the lucky bag's number.
  return openPackage("HongFuBaoXiangPackageAlertLayer", AlertId::kFuDaiPackageALertLayer, params, goods, "鸿福宝箱", true);
}

// The shared body of the package offers whose row comes from the package manager. The row names
// the goods by gid. Each test returns before anything is changed, so a refused offer leaves the
// goods' package id alone.
AlertLayerBasePtr AlertRootLayer::openGeneralPackage(const std::string& name, int rowId, pf::Table row, int kind,
                                                     const std::string& reason, std::int64_t endTimestamp, bool automatic,
                                                     bool onlyUnbought) {
  if (!row.is_object()) return nullptr;
  const int goodsId = pf::TableReader::fieldOr(row, "gid", 0);
  const std::shared_ptr<GoodsData> goods = gMgr().getGoodsManager()->getGoodsWithId(goodsId);
  if (!goods) return nullptr;
  // Refuses an offer whose goods have already been paid for. Only showFiveDaysPackageAlert asks
  // for this test; the other callers offer the goods again.
  if (onlyUnbought && gMgr().getPackageManager()->getPayCount(goodsId) > 0) return nullptr;
  // Set on the same goods object that the view receives below, so a purchase from the dialog is
  // booked under this package.
  goods->setPackageId(kind);
  // The row was not read by its alert number, so the number is written in here; the row and the
  // dialog then agree on it.
  row["id"] = rowId;
  return openView(name, {rowId,
                         {{"reason", reason}, {"alertInfo", row}, {"endTimestamp", endTimestamp}, {"isAutoShow", automatic}},
                         goods});
}

AlertLayerBasePtr AlertRootLayer::showBrokePackageAlert(std::int64_t endTimestamp, bool automatic) {
  return openGeneralPackage("GeneralPackageAlertLayer", AlertId::kBrokePackage,
                            gMgr().getPackageManager()->getBrokePackageAlertConfig(), PackageIdConfig::kPoChan,
                            "联机破产礼包", endTimestamp, automatic, false);
}
AlertLayerBasePtr AlertRootLayer::showDownRoomPackageAlertWithGoodsData(const GoodsData& goods, bool automatic) {
  // The goods passed in only select the row. openGeneralPackage looks the goods up again by the
  // row's gid, because it sets their package id and the reference here is const.
  const pf::Table row = gMgr().getPackageManager()->getDownRoomPackageAlertConfig(goods.getId());
  // The package kind is taken from the row, 0 if it has none, and the end time is passed as 0.
  return openGeneralPackage("GeneralPackageAlertLayer", AlertId::kDownRoomPackage, row,
                            pf::TableReader::fieldOr(row, "kind", 0), "联机降场礼包", 0, automatic, false);
}
AlertLayerBasePtr AlertRootLayer::showFiveDaysPackageAlert(std::int64_t endTimestamp, bool automatic) {
  // The final true limits this offer to goods not yet bought, so a player who has paid for them
  // gets nullptr.
  return openGeneralPackage("FiveDaysPackageAlertLayer", AlertId::kFiveDaysPackage,
                            gMgr().getPackageManager()->getFiveDaysPackageAlertConfig(), PackageIdConfig::kWuTianLiBao,
                            "五天惊喜大礼包", endTimestamp, automatic, true);
}

// Opens the offer that belongs to the entry's pid. A kind without a case below opens nothing.
AlertLayerBasePtr AlertRootLayer::showPackageAlertById(const pf::Table& entry, bool automatic) {
  if (!entry.is_object()) return nullptr;
  const int kind = pf::TableReader::fieldOr(entry, "pid", 0);
  const pf::Table endField = entry.value("endTimestamp", pf::Table());
  // A missing end time, or one that is not a number, becomes 0.
  const std::int64_t end = endField.is_number() ? endField.get<std::int64_t>() : 0;
  auto packages = gMgr().getPackageManager();
  switch (kind) {
    case PackageIdConfig::kKuangHuan:
    case PackageIdConfig::kXianLiang: {
      const pf::Table gids = entry.value("gids", pf::Table::array());
      if (!gids.is_array() || gids.empty()) return nullptr;
      // Only the first entry counts: with the gids 12 and 15 the dialog offers goods 12.
      const int gid = pf::TableReader::fieldOr(gids.front(), "gid", 0);
      const bool limited = kind == PackageIdConfig::kXianLiang;
      const pf::Table row = limited ? packages->getXianLiangPackageAlertInfoByGid(gid)
                                    : packages->getKuangHuanPackageAlertInfoByGid(gid);
      const std::shared_ptr<GoodsData> goods = gMgr().getGoodsManager()->getGoodsWithId(gid);
      // Both are required before the goods are marked, so an entry without its row leaves the
      // goods' package id untouched.
      if (row.is_null() || !goods) return nullptr;
      goods->setPackageId(kind);
      const pf::Table record{{"alertInfo", row}, {"endTimestamp", end}};
      // automatic is handed on as the flag that openPackage records with the pay event.
      return limited ? showXianLiangPackageAlertLayer(record, goods, automatic)
                     : showKuangHuanPackageAlertLayer(record, goods, automatic);
    }
    case PackageIdConfig::kWuTianLiBao: {
      AlertLayerBasePtr dialog = showFiveDaysPackageAlert(end, automatic);
      // Reported as shown only if the dialog was made. Goods already bought give no dialog and so
      // no report.
      if (dialog) packages->didShowFiveDaysPackage();
      return dialog;
    }
    case PackageIdConfig::kPoChan:
      return showBrokePackageAlert(end, automatic);
    default:
      return nullptr;
  }
}

AlertLayerBasePtr AlertRootLayer::showBeanPackageAlert() {
  auto packages = gMgr().getPackageManager();
  const pf::Table list = packages->getBeanPackageDataArr();
  if (!list.is_array() || list.empty()) return nullptr;
  std::string goodsIds;
  for (const pf::Table& entry : list) {
    // Joins the ids with commas for the event: 12 and 15 give 12,15. An entry without a gid adds a
    // 0.
    goodsIds += (goodsIds.empty() ? "" : ",") + std::to_string(pf::TableReader::fieldOr(entry, "gid", 0));
  }
  // Outside a table the room id is 0.
  const int roomId = pf::TableReader::fieldOr(gMgr().getSeatManager()->getRoomData(), "roomId", 0);
  gMgr().getSTManager()->stLEBeanPackageAlertShow(roomId, gMgr().getUserManager()->getBean(), goodsIds);
  pf::Table row = packages->getBeanPackageAlertConfig();
  // A missing configuration does not stop the dialog; it then opens on a row that holds only the
  // id set below.
  if (!row.is_object()) row = pf::Table::object();
  row["id"] = AlertId::kBeanPackage;
  return openView("BeanPackageAlertLayer", {AlertId::kBeanPackage, {{"list", list}, {"alertInfo", row}}, nullptr});
}

AlertLayerBasePtr AlertRootLayer::showXinShouHongBaoAlertLayer(const pf::Table& params) {
  return openView("XinShouHongBaoAlertLayer", {AlertId::kShouQiHongBaoAlertLayer, params, nullptr}, true);
}
AlertLayerBasePtr AlertRootLayer::showBinFenPackageAlertLayer(const pf::Table& params) {
  return openView("BinFenPackageAlertLayer", {AlertId::kBinFenPackageAlertLayer, params, nullptr}, true);
}
AlertLayerBasePtr AlertRootLayer::showShouQiHongBaoAnimAlertLayer(const pf::Table& params) {
  // With false the dialog pops in at once, but the back key and outside taps are not held back
  // meanwhile. It has no number to be found by.
  return openView("ShouQiHongBaoAnimAlertLayer", {std::nullopt, params, nullptr}, false);
}

// ---- panels ----

void AlertRootLayer::showTaskAlertLayer(const pf::Table& params) {
  // The openers from here on return nothing and pass no show flag. A caller that needs the panel
  // afterwards has to look it up by its number.
  openView("TaskAlertLayer", {AlertId::kTaskAlertLayer, params, nullptr});
}
void AlertRootLayer::showSettingAlertLayer(const pf::Table& params) {
  openView("SettingAlertLayer", {AlertId::kSettingAlertLayer, params, nullptr});
}
void AlertRootLayer::showVipAlertLayer(const pf::Table& params) {
  openView("VipAlertLayer", {AlertId::kVipAlertLayer, params, nullptr});
}
void AlertRootLayer::showTitleAlertLayer(const pf::Table& params) {
  openView("TitleAlertLayer", {AlertId::kTitleAlertLayer, params, nullptr});
}
void AlertRootLayer::showDetailedInfoAlertLayer(const pf::Table& params) {
  openView("DetailedInfoAlertLayer", {AlertId::kDetailedInfoAlertLayer, params, nullptr});
}
// Gives the view an empty object, not null, so it can look up fields as usual.
void AlertRootLayer::showDetailedInfoAlertLayer() { showDetailedInfoAlertLayer(pf::Table::object()); }

void AlertRootLayer::showCameraChoiceAlertLayer(const ViewTargetPtr& target) {
  const AlertLayerBasePtr view = openView("CameraChoiceAlertLayer", {AlertId::kCameraChoiceAlertLayer, pf::Table::object(), nullptr});
  // The push has already made the controller the view's target, so another target has to be set
  // afterwards or it would be overwritten. Without one the controller stays the target.
  if (view && target) view->setTarget(target);
}
void AlertRootLayer::showServiceProtocolAlertLayer() {
  openView("ServiceProtocolAlertLayer", {AlertId::kServiceProtocol, pf::Table::object(), nullptr});
}
void AlertRootLayer::showRulesAlertLayer(const pf::Table& params) {
  // Unlike showDetailedInfoAlertLayer, no overload without parameters is defined beside this one,
  // and params are handed on unchecked.
  openView("RulesAlertLayer", {AlertId::kRulesAlertLayer, params, nullptr});
}

}  // namespace mj
