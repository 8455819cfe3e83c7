/*
 * Answers button presses on the app's dialogs and holds the answers for the lobby, network,
 * information, migration and red-envelope ones. A press is logged first, then its dialog number
 * and button pick a branch from the branch tables, and the branch's result decides whether the
 * dispatcher hides the dialog. Branches read what the opener attached to the dialog through the
 * goods and field readers, and act on the managers, the shared user data and the current
 * controller. A branch that hides the dialog itself reports that it keeps it, so the dispatcher
 * does not hide it a second time.
 */
#include "ui/controllers/components/AlertLayerProtocal.h"
#include "ui/controllers/ControllerContext.h"

#include "services/AppServices.h"
#include "ui/uikit/AppContext.h"
#include "services/ManagerRegistry.h"
#include "services/configs/AlertIdConfig.h"
#include "services/configs/EventActionConfig.h"
#include "services/configs/IdConfig.h"
#include "ui/controllers/ControllerBase.h"
#include "ui/controllers/HomeController.h"
#include "ui/controllers/components/PayProtocal.h"
#include "ui/controllers/components/RankmatchAlertProtocal.h"
#include "services/configs/ItemIdConfig.h"
#include "services/configs/UmengConfig.h"
#include "services/models/authorize/AuthorizeManager.h"
#include "services/models/bag/BagManager.h"
#include "services/models/customized/CustomizedManager.h"
#include "services/models/friend/FriendManager.h"
#include "table/games/gameOnline/GameOnlineManager.h"
#include "services/models/goods/GoodsManager.h"
#include "services/models/hall/HallManager.h"
#include "services/models/item/ItemManager.h"
#include "services/models/message/MessageManager.h"
#include "services/models/pay/PayManager.h"
#include "table/seat/SeatManager.h"
#include "services/models/sign/SignManager.h"
#include "services/models/st/STManager.h"
#include "services/models/user/UserManager.h"
#include "services/utils/AppMiddleManager.h"
#include "services/utils/LocalDataKeys.h"
#include "services/utils/MsgManager.h"
#include "services/utils/OnlineParamManager.h"
#include "services/utils/UserDefaultManager.h"
#include "services/utils/VKData.h"
#include "ui/views/ToastRootLayer.h"
#include "ui/views/home/HomeMenuNode.h"
#include "ui/uikit/NormalAlertLayer.h"
#include "ui/uikit/AlertViewRegistry.h"
#include "ui/uikit/AlertFieldSource.h"
#include "ui/uikit/AlertGoodsSource.h"
#include "ui/uikit/AlertViewArgs.h"
#include "ui/views/bag/ItemAlertOpeners.h"
#include "ui/views/system/SystemAlertOpeners.h"

namespace mj {
namespace {

using After = AlertLayerProtocal::After;
using Branches = AlertLayerProtocal::Branches;
using Press = AlertLayerProtocal::Press;
using Branch = AlertLayerProtocal::Branch;

// Marks that the sign activity was already opened once from the close button of the red-envelope
// dialog; newbieHongBaoClose reads and sets it.
constexpr const char* kGuidedSecondWeekSignKey = "kIsGuidedSecondWeekSign";

// Without a current controller the text is dropped silently, so a branch must not rely on the
// toast having been seen.
void toast(const std::string& text) {
  if (auto controller = currentController()) {
    controller->addToast(text, ToastRootLayer::kDefaultDuration);
  }
}

// A record becomes the scene's single argument; without one the arguments stay unset, which is not
// the same as passing an empty table.
void enter(const std::string& scene, const std::optional<pf::Table>& record = std::nullopt,
           std::optional<double> time = std::nullopt) {
  AppContext* application = app();
  if (!application) return;
  std::optional<AppContext::Args> args;
  if (record) args = AppContext::Args{*record};
  // The third argument is filled only together with a time. The login branches pass 0, which still
  // counts as a given time because the optional is tested, not the number.
  application->enterScene(scene, args, time ? std::optional<std::string>("") : std::nullopt, time);
}

// The branches work on the application's current controller; they do nothing without one.
bool hasController() {
  return currentController() != nullptr;
}
// Dereferences without a check, so hasController() must have been true just before the call.
ControllerBase& controllerNow() { return *currentController(); }

// Null without a controller, so callers test the result before they open anything on it.
AlertRootLayerPtr alerts() { return hasController() ? controllerNow().getAlertRootLayer() : nullptr; }

// Gives a null value when no uid is stored. Callers test is_number() before reading it and choose
// their own fallback, 0 or none.
pf::Table uidValue() { return VKData().value(kUid, pf::Table()); }

// ---- exit dialogs ----

After exitLeft(AlertLayerBase& alert) {
  // The dialog is hidden before the exit starts, which is why the branch ends with kKeep. The
  // authorize manager gets the first chance to exit; the application is asked only when that
  // returns false.
  alert.hide(true);
  if (!gMgr().getAuthorizeManager()->exit()) {
    if (AppContext* application = app()) application->exit();
  }
  return After::kKeep;
}

// A failed network check or missing user data keeps the dialog open, so the player can press
// again. Past both checks the dialog hides, whichever controller is current.
After exitRight(AlertLayerBase&) {
  if (!hasController()) return After::kHide;
  ControllerBase& controller = controllerNow();
  if (!controller.checkNetword()) return After::kKeep;
  if (!appServices().hasUserData()) {
    toast("正在获取个人信息...");
    return After::kKeep;
  }
  // Only the home controller can be sent on to a hall; on another screen the button just closes
  // the dialog.
  if (auto* home = dynamic_cast<HomeController*>(&controller)) {
    // The hall is the late one the online manager remembers, or kXueLiuChengHeHall when it has
    // none.
    home->simulationClickRoomHallBtn(gMgr().getGameOnlineManager()->getLateHallId().value_or(kXueLiuChengHeHall));
  }
  return After::kHide;
}

// The task dialog is opened while this one is still on the stack; press() hides this one after the
// branch returns.
After openTasks(AlertLayerBase&) {
  if (auto stack = alerts()) SystemAlertOpeners(*stack).showTaskAlertLayer(pf::Table::object());
  return After::kHide;
}

// The purchase runs through the pay component of the current controller. Without a controller or
// that component nothing is bought and the dialog still hides.
After buyExitPackage(AlertLayerBase& alert) {
  if (auto* pay = hasController() ? controllerNow().findComponent<PayProtocal>() : nullptr) {
    pay->buyGoods(AlertLayerProtocal::goodsOf(alert), true, "退出礼包");
  }
  return After::kHide;
}

// Ends exactly like an empty branch, since press() hides the dialog in both cases; it states in
// the table that the button does nothing more.
After hideOnly(AlertLayerBase&) { return After::kHide; }

// ---- network and login ----

After playOffline(AlertLayerBase&) {
  // The open scenes are cleared before the room scene is entered, so this must stay ahead of
  // enter().
  if (hasController()) controllerNow().clearAllScene();
  pf::Table halls = pf::Table::array();
  // The hall ids are copied into a table array because the scene receives its record as one table.
  for (int hallId : gMgr().getHallManager()->getShowSingleHallIdList()) halls.push_back(hallId);
  enter("RoomScene", pf::Table{{"isSingle", true}, {"hallIdList", halls}});
  return After::kHide;
}

After loginAgain(AlertLayerBase&) {
  if (hasController()) controllerNow().loginAgain();
  return After::kHide;
}

After goHome(AlertLayerBase&) {
  if (hasController()) controllerNow().doEventAction(EventActionId::kShowHomeScene);
  return After::kHide;
}

// Opens the same scene as authorize() but leaves the dialog open behind it; the tourist login hint
// uses this one.
After authorizeAndStay(AlertLayerBase&) {
  enter("AuthorizeScene", pf::Table{{"mode", 0}}, 0);
  return After::kKeep;
}

After authorize(AlertLayerBase&) {
  enter("AuthorizeScene", pf::Table{{"mode", 0}}, 0);
  return After::kHide;
}

// ---- information ----

After enterBag(AlertLayerBase&) {
  enter("BagScene");
  return After::kHide;
}

// The record is captured by value because the branch lives in a static table, long after this call
// has returned. With nullopt the store opens without a record.
Branch enterStoreOn(std::optional<pf::Table> record) {
  return [record](AlertLayerBase&) {
    enter("StoreScene", record);
    return After::kHide;
  };
}

// The dialog stays open with a toast when no number is configured or the device call reports
// failure. An unknown uid is passed as 0 and does not stop the call.
After callService(AlertLayerBase&) {
  const pf::Table uid = uidValue();
  const std::string phone = gMgr().getOnlineParamManager()->getNormalText(kConfigServiceCall);
  // No configured number: nothing to dial.
  if (phone.empty() || !gAppMiddleMgr().device_callService(uid.is_number() ? uid.get<std::int64_t>() : 0, phone)) {
    toast("不能拨打电话");
    return After::kKeep;
  }
  return After::kHide;
}

After itemLevelStore(AlertLayerBase&) {
  enter("StoreScene", pf::Table{{"subTabId", 7}, {"tabId", 3}});
  return After::kHide;
}

After chooseMode(AlertLayerBase&) {
  enter("ChooseMjModeScene");
  return After::kHide;
}

After signupRankmatch(AlertLayerBase& alert) {
  const pf::Table id = AlertLayerProtocal::fieldOf(alert, "rankmatchId_");
  const pf::Table model = AlertLayerProtocal::fieldOf(alert, "modelId_");
  const pf::Table round = AlertLayerProtocal::fieldOf(alert, "roundId_");
  // All three ids must be numbers. If one is missing, no signup is sent and the dialog simply
  // hides.
  if (hasController() && id.is_number() && model.is_number() && round.is_number()) {
    if (auto* rankmatch = controllerNow().findComponent<RankmatchAlertProtocal>()) {
      rankmatch->signupRankmatch(id.get<int>(), model.get<int>(), round.get<int>());
    }
  }
  return After::kHide;
}

After deleteFriend(AlertLayerBase& alert) {
  const pf::Table uid = AlertLayerProtocal::fieldOf(alert, "uid");
  // The uid is read as 64 bits; a dialog without a numeric uid sends no request.
  if (uid.is_number()) gMgr().getFriendManager()->requestFriendDelete(uid.get<std::int64_t>());
  return After::kHide;
}

After deleteMessage(AlertLayerBase& alert) {
  const pf::Table message = AlertLayerProtocal::fieldOf(alert, "messageData");
  // The object test comes first because the id is looked up by key; the message is then deleted by
  // that id.
  if (message.is_object() && message.value("id", pf::Table()).is_number()) {
    gMgr().getMessageManager()->deleteMessageDataWithId(message["id"].get<int>());
  }
  return After::kHide;
}

// ---- newbie gift and exchanges ----

// The single-play welcome gift is taken once: the flag keeps it from being offered again, and its
// beans are added at once.
After takeSingleNewPlayerGift(AlertLayerBase& alert) {
  // This is a reference to the shared user data, so the flag set below lands there and not in a
  // copy.
  pf::Table& data = VKData();
  // Both levels are turned into objects before the flag is written, which replaces a value of
  // another kind. An existing kTutorialIds object keeps its other entries.
  if (!data.is_object()) data = pf::Table::object();
  if (!data[kTutorialIds].is_object()) data[kTutorialIds] = pf::Table::object();
  data[kTutorialIds]["singlereward"] = true;
  saveVKDataLater();
  const pf::Table award = AlertLayerProtocal::fieldOf(alert, "awardData");
  // The award comes in two shapes: an object with the list under "items", or the list itself.
  const pf::Table items = award.is_object() ? award.value("items", pf::Table::array()) : award;
  if (items.is_array()) {
    for (const pf::Table& item : items) {
      // Beans are the only item credited here. With a bean entry of count 500 and another item of
      // count 2, 500 beans are added and the other entry is passed over; a missing count adds 0.
      if (item.is_object() && item.value("id", 0) == ItemId::kBean) gMgr().getUserManager()->addBean(item.value("count", 0LL));
    }
  }
  // The profile is reloaded after the beans were added, so it can show the new total.
  if (hasController()) controllerNow().reloadProfile();
  return After::kHide;
}

// The exchange forms open again for the same item, to edit the number or the address.
Branch openExchangeForm(const char* form) {
  // The lambda keeps just the pointer to the form name, so callers must pass text that lives as
  // long as the table, such as a string literal.
  return [form](AlertLayerBase& alert) {
    if (auto stack = alerts()) {
      auto view = AlertViewRegistry::createView(
          form, {std::nullopt, pf::Table{{"data", AlertLayerProtocal::fieldOf(alert, "itemConfig_")}}, nullptr});
      // When the registry returns no view, nothing is pushed, yet the pressed dialog still hides.
      if (view) stack->pushAlertLayer(view);
    }
    return After::kHide;
  };
}

// A stored value that is not text reads as an empty string, so the exchange request gets strings
// in every case.
std::string storedText(const char* key) {
  const pf::Table value = getValue(key, "");
  return value.is_string() ? value.get<std::string>() : std::string();
}

// The phone, name and address come from local storage, not from the dialog; the dialog supplies
// only the item.
After sendRealExchange(AlertLayerBase& alert) {
  const pf::Table item = AlertLayerProtocal::fieldOf(alert, "itemConfig_");
  const int id = item.is_object() ? item.value("id", 0) : 0;
  ItemDataPtr row = gMgr().getItemManager()->getItemConfigDataWithId(id);
  // The configured item has priority. An id the item manager does not know falls back to an item
  // built from the dialog's own table.
  if (!row && item.is_object()) row = ItemData::create(item);
  const pf::Table uid = uidValue();
  const bool sent = gMgr().getBagManager()->requestExchangeReal(uid.is_number() ? uid.get<std::int64_t>() : 0, row,
                                                                storedText(kExchangeRealPhone),
                                                                storedText(kExchangeRealName),
                                                                storedText(kExchangeRealAddress)).ok;
  if (!sent) {
    // On failure the failed dialog opens for the same item, and its right button leads back to the
    // address form. The confirm dialog hides either way.
    if (auto stack = alerts()) ItemAlertOpeners(*stack).showExchangeRealFailed(row, "");
  }
  return After::kHide;
}

// ---- migration ----

Branch migrationClick(void (CustomizedManager::*log)(const std::string&), const char* button, bool download) {
  // The member pointer lets the optional and the forced update dialogs share this code while each
  // logs through its own method. The click is logged before the download page opens, and a
  // download press keeps the dialog open.
  return [log, button, download](AlertLayerBase&) {
    auto customized = gMgr().getCustomizedManager();
    ((*customized).*log)(button);
    if (!download) return After::kHide;
    customized->gotoDownloadPage();
    return After::kKeep;
  };
}

After migrationAward(AlertLayerBase&) {
  const pf::Table uid = uidValue();
  // A missing uid is passed as no value here, not as 0 as in the other requests.
  gMgr().getCustomizedManager()->requestQianyiGetAward(uid.is_number() ? std::optional<int>(uid.get<int>())
                                                                       : std::nullopt);
  return After::kHide;
}

// ---- red envelopes ----

After newbieHongBaoClose(AlertLayerBase& alert) {
  const pf::Table guided = getValue(kGuidedSecondWeekSignKey, false);
  // The flag counts only when it is stored as boolean true; anything else means not yet shown. On
  // the last sign day the first close sets the flag and opens the activity without resuming the
  // start-up chain; on other days, or once the flag is set, the chain goes on.
  if (gMgr().getSignManager()->isSevenDayHongBaoSignLastDay() && !(guided.is_boolean() && guided.get<bool>())) {
    setValue(kGuidedSecondWeekSignKey, true);
    if (auto stack = alerts())
      SystemAlertOpeners(*stack).showActivityAlert(false, true, pf::Table{{"tabId", kSignRedId}});
    return After::kHide;
  }
  return AlertLayerProtocal::resumeStartChain(alert);
}

After switchFanLiTab(AlertLayerBase&) {
  sendMsg("switchFanLiHongBaoTab");
  return After::kHide;
}

// Without WeChat installed the dialog stays open, so the player can return to it after installing.
After openWeChat(AlertLayerBase&) {
  if (!gAppMiddleMgr().checkInstallWeChat()) {
    toast("请先安装微信应用");
    return After::kKeep;
  }
  appServices().openUrl("weixin://");
  return After::kHide;
}

After guestRefuseLogin(AlertLayerBase& alert) {
  // Three cases: a null field only hides the dialog; a number removes the layer with that id and
  // sends the message; another value just sends the message.
  const pf::Table anim = AlertLayerProtocal::fieldOf(alert, "hongbaoAnimAlert");
  if (!anim.is_null()) {
    if (auto stack = alerts()) {
      if (anim.is_number()) stack->removeAlertLayerWithId(anim.get<int>());
    }
    sendMsg("guestLingQuHongBaoRefuseLogin");
  }
  return After::kHide;
}

// The exit dialogs differ only in their right button; the order of the braces is close, left,
// right.
Branches exitBranches(Branch right) { return {hideOnly, exitLeft, std::move(right)}; }

// ---- statistics ----

struct ButtonTexts {
  const char* close;
  const char* left;
  const char* right;
  // Whatever is neither close nor left counts as right. A text may be null, so a caller must not
  // ask for a button that has none.
  const char* of(Press press) const { return press == Press::kClose ? close : press == Press::kLeft ? left : right; }
};

// Null when there is no room data or it carries no room id; the statistics then receive that null.
pf::Table seatRoomId() {
  const pf::Table& room = gMgr().getSeatManager()->getRoomData();
  return room.is_object() ? room.value("roomId", pf::Table()) : pf::Table();
}

// The id must lie between kExit1 and kExit4, and the four must be consecutive, because the
// distance from kExit1 is the index: kExit3 gives 2 and so "退出3". logPress() checks the range
// before calling.
void logExit(AlertLayerBase& alert, int id, Press press) {
  static const char* const kNames[] = {"退出1", "退出2", "退出3", "退出4"};
  const ButtonTexts texts{"关闭", "退出", "前往"};
  if (auto* st = gVKSTMgr()) st->stLEExitAlertMenuClicked(kNames[id - AlertId::kExit1], texts.of(press));
  // The fourth exit dialog offers a gift package, so its press is logged a second time as a
  // payment dialog, with that dialog's own button texts.
  if (id != AlertId::kExit4) return;
  const ButtonTexts pay{"关闭", "狠心离开", "购买礼包"};
  auto goods = AlertLayerProtocal::goodsOf(alert);
  pf::Table payType;
  pf::Table firstGift = false;
  if (goods) {
    if (auto recommended = gMgr().getPayManager()->getGoodsRecommendPayType(*goods)) payType = *recommended;
    firstGift = gMgr().getGoodsManager()->isHaveFirstGift(*goods);
  }
  // The list has one entry in every case; without goods or a recommended type that entry is null.
  pf::Table payTypes = pf::Table::array();
  payTypes.push_back(payType);
  if (auto* st = gVKSTMgr()) st->stLEPayAlertButtonClicked("退出礼包", goods ? pf::Table(goods->getId()) : pf::Table(), payType,
                                       pay.of(press), payTypes, firstGift, nullptr);
}

}  // namespace

// Built on the first call and never changed afterwards, so the pointers findBranch() hands out
// stay valid. Each row holds close, left and right; nullptr means the press only hides the dialog.
// Dialogs of the start-up chain need resumeStartChain on the button that dismisses them, or the
// chain stops there.
const AlertLayerProtocal::BranchTable& AlertLayerProtocal::lobbyBranches() {
  using namespace AlertId;
  static const BranchTable table = {
      {kExit1, exitBranches(exitRight)},
      {kExit2, exitBranches(openTasks)},
      {kExit3, exitBranches(openTasks)},
      {kExit4, exitBranches(buyExitPackage)},
      {kExit5, exitBranches(hideOnly)},
      {kNetworkError, {nullptr, playOffline, loginAgain}},
      {kNetworkErrorNoSingle, {nullptr, hideOnly, loginAgain}},
      {kNetworkErrorNoHome, {nullptr, goHome, loginAgain}},
      {kTouristLoginHint, {nullptr, hideOnly, authorizeAndStay}},
      {kNotice, {resumeStartChain, nullptr, nullptr}},
      {kItemTimeShow, {resumeStartChain, enterBag, enterStoreOn(pf::Table{{"tabId", 3}})}},
      {kItemTimeOver, {resumeStartChain, enterBag, enterStoreOn(pf::Table{{"tabId", 3}})}},
      {kGetVipPoint, {nullptr, enterBag, enterStoreOn(std::nullopt)}},
      {kCallService, {nullptr, nullptr, callService}},
      {kUseItemLevelNotEnough, {nullptr, itemLevelStore, chooseMode}},
      {kRankmatchDidSignup, {nullptr, nullptr, signupRankmatch}},
      {kConfirmDeleteFriend, {nullptr, nullptr, deleteFriend}},
      {kDeleteMessage, {nullptr, nullptr, deleteMessage}},
      {kSingleNewPlayerGift, {nullptr, takeSingleNewPlayerGift, nullptr}},
      {kExchangeHuafeiFailed, {nullptr, nullptr, openExchangeForm("ExchangeHuafeiLayer")}},
      {kExchangeRealConfirm, {nullptr, openExchangeForm("ExchangeRealLayer"), sendRealExchange}},
      {kExchangeRealFailed, {nullptr, nullptr, openExchangeForm("ExchangeRealLayer")}},
      {kQianyiTipUpdate,
       {migrationClick(&CustomizedManager::stQianyiTipUpdateAlertClicked, "关闭", false), nullptr,
        migrationClick(&CustomizedManager::stQianyiTipUpdateAlertClicked, "前往", true)}},
      {kQianyiForceUpdate,
       {migrationClick(&CustomizedManager::stQianyiForceUpdateAlertClicked, "关闭", false), nullptr,
        migrationClick(&CustomizedManager::stQianyiForceUpdateAlertClicked, "前往", true)}},
      {kQianyiGetAward, {nullptr, nullptr, migrationAward}},
      {kQianyiGetAwardFailed, {nullptr, resumeStartChain, migrationAward}},
      {kShouQiHongBaoAlertLayer, {newbieHongBaoClose, nullptr, nullptr}},
      {kHongBaoNotEnough, {nullptr, nullptr, switchFanLiTab}},
      {kCopyHongBaoCode, {nullptr, nullptr, openWeChat}},
      {kGuestTiXianHongBao, {nullptr, nullptr, authorize}},
      {kGuestGouMaiFanLiHongBao, {nullptr, nullptr, authorize}},
      {kGuestDuiHuanHuaFei, {nullptr, nullptr, authorize}},
      {kGuestLingQuJiangPin, {nullptr, nullptr, authorize}},
      {kGuestLingQuHongBao, {nullptr, guestRefuseLogin, authorize}},
  };
  return table;
}

// The first table that knows the number decides, even when the button's branch is empty. The left
// button of kNotice is found in the lobby table, has no branch and gives null without a look at
// the other tables. A number therefore belongs in one table only.
const AlertLayerProtocal::Branch* AlertLayerProtocal::findBranch(int id, Press press) {
  for (const BranchTable* table : {&lobbyBranches(), &payBranches(), &tableBranches()}) {
    const auto it = table->find(id);
    if (it == table->end()) continue;
    const Branch& branch = press == Press::kClose ? it->second.close
                           : press == Press::kLeft ? it->second.left
                                                   : it->second.right;
    return branch ? &branch : nullptr;
  }
  return nullptr;
}

void AlertLayerProtocal::press(AlertLayerBase& alert, Press press) {
  // The dialog may leave the stack (and its last owner) during the branch.
  const auto keepAlive = alert.shared_from_this();
  // Logging comes before the branch because a branch may leave the scene, exit the app or change
  // the data the statistics read.
  logPress(alert, press);
  const int id = alert.getId().value_or(0);
  const Branch* branch = findBranch(id, press);
  // A missing branch is never called, and it falls through to the same hide as a branch that
  // returned kHide.
  if (branch && (*branch)(alert) == After::kKeep) return;
  alert.hide(true);
}

void AlertLayerProtocal::logPress(AlertLayerBase& alert, Press press) {
  using namespace AlertId;
  const int id = alert.getId().value_or(0);
  // kExit5 lies outside this range and has no case below, so its presses are not logged.
  if (id >= kExit1 && id <= kExit4) {
    logExit(alert, id, press);
    return;
  }
  const ButtonTexts choice{"关闭", "取消", "确定"};
  // These warnings have no text for close, so each case that uses them skips a close press before
  // asking for the text.
  const ButtonTexts warning{nullptr, "确定放弃", "抓住机会"};
  switch (id) {
    case kForceExit:
    case kSingleForceExit:
      if (auto* st = gVKSTMgr()) st->stLESeatForceExitMenuClicked(choice.of(press));
      break;
    case kExistGame:
      if (auto* st = gVKSTMgr()) st->stLESeatRestoreMenuClicked(choice.of(press));
      break;
    case kDownRoomPackageCloseWarning:
      if (press != Press::kClose) {
        if (auto* st = gVKSTMgr()) st->stLEDownPackageConfirmCloseAlertButtonClicked(seatRoomId(), warning.of(press));
      }
      break;
    case kBrokePackageCloseWarning:
      if (press != Press::kClose) {
        if (auto* st = gVKSTMgr()) st->stLEBrokePackageAlertButtonClicked(seatRoomId(), warning.of(press));
      }
      break;
    case kFiveDaysPackageCloseWarning:
      if (press != Press::kClose) {
        if (auto* st = gVKSTMgr()) st->stLEFiveDaysPackageConfirmCloseAlertButtonClicked(warning.of(press));
      }
      break;
    default:
      break;
  }
}

// A dialog that is a goods source answers for itself, even with null; the text dialog is tried
// only when the first cast fails.
std::shared_ptr<const GoodsData> AlertLayerProtocal::goodsOf(const AlertLayerBase& alert) {
  if (const auto* source = dynamic_cast<const AlertGoodsSource*>(&alert)) return source->getAlertGoods();
  if (const auto* text = dynamic_cast<const NormalAlertLayer*>(&alert)) return text->getGoodsData();
  return nullptr;
}

// Uses the same order as goodsOf(). For a dialog of neither kind, or one whose fields are not an
// object, the returned nullptr becomes a null table, so callers can test the type without a
// separate check.
pf::Table AlertLayerProtocal::fieldOf(const AlertLayerBase& alert, const std::string& name) {
  if (const auto* source = dynamic_cast<const AlertFieldSource*>(&alert)) return source->getAlertField(name);
  const pf::Table* fields = nullptr;
  if (const auto* text = dynamic_cast<const NormalAlertLayer*>(&alert)) fields = &text->getFields();
  if (!fields || !fields->is_object()) return nullptr;
  return fields->value(name, pf::Table());
}

std::string AlertLayerProtocal::reasonOf(const AlertLayerBase& alert) {
  const pf::Table reason = fieldOf(alert, "reason");
  return reason.is_string() ? reason.get<std::string>() : std::string();
}

// The hide must come before the next start-up dialog is shown, and kKeep stops press() from hiding
// this one again. A controller that is no HomeMenuTarget has no chain, so the dialog only hides.
After AlertLayerProtocal::resumeStartChain(AlertLayerBase& alert) {
  alert.hide(true);
  if (hasController()) {
    if (auto* chain = dynamic_cast<HomeMenuTarget*>(&controllerNow())) chain->showStartAlert();
  }
  return After::kKeep;
}

}  // namespace mj
