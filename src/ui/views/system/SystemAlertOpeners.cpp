/*
 * Opens the system dialogs on one AlertRootLayer, in two ways: plain alerts are built from a
 * config row by id, and dialogs with a layout of their own are opened by the name under which
 * their view is registered. Before opening, the methods gather what the dialog needs from the
 * managers, and some also record the showing. Those that return a layer can return nullptr when
 * their row or data is missing, so callers must check.
 */
#include "ui/views/system/SystemAlertOpeners.h"

#include <algorithm>
#include <optional>
#include <string>

#include "platform/base/TableReader.h"
#include "services/ManagerRegistry.h"
#include "services/configs/AlertIdConfig.h"
#include "services/configs/UmengConfig.h"
#include "services/models/activity/ActivityManager.h"
#include "services/models/alert/AlertManager.h"
#include "services/models/authorize/AuthorizeManager.h"
#include "services/models/goods/GoodsManager.h"
#include "services/models/notice/NoticeManager.h"
#include "services/models/pay/PayManager.h"
#include "services/models/sign/SignManager.h"
#include "services/models/st/STManager.h"
#include "services/models/task/TaskManager.h"
#include "services/utils/AppMiddleManager.h"
#include "services/utils/LocalDataKeys.h"
#include "services/utils/OnlineParamManager.h"
#include "services/utils/VKData.h"
#include "table/seat/SeatManager.h"
#include "ui/views/pay/PayAlertOpeners.h"

namespace mj {
namespace {

constexpr int kExitGoodsId = 302;

// An online parameter; empty before the parameters are bound (a dialog may open that early).
std::string onlineParam(const std::string& key) {
  OnlineParamManager* params = gParamsManager();
  return params ? params->getNormalText(key) : "";
}

// The stored player id as text, "未登录" before any login.
std::string storedUidText() {
  const pf::Table& data = VKData();
  // A store that is not an object is treated like one without the id, so both end in the text for
  // a player who has not logged in.
  const auto it = data.is_object() ? data.find(kUid) : data.end();
  return it != data.end() && it->is_number() ? std::to_string(it->get<long long>()) : "未登录";
}

// The text without the lines that hold the mark.
std::string withoutLinesHolding(const std::string& text, const std::string& mark) {
  std::string kept;
  std::size_t from = 0;
  while (from <= text.size()) {
    // On the last line find gives npos, which min turns into the text's size; from then becomes
    // size + 1 and ends the loop.
    const std::size_t end = std::min(text.find('\n', from), text.size());
    const std::string line = text.substr(from, end - from);
    // The break is put before a line and only once something is kept, so none is left where a
    // marked line stood: with mark "M", "a\nM\nb" becomes "a\nb" and "M\nb" becomes "b".
    if (line.find(mark) == std::string::npos) kept += (kept.empty() ? "" : "\n") + line;
    from = end + 1;
  }
  return kept;
}

}  // namespace

NormalAlertLayerPtr SystemAlertOpeners::showSaveInfo() {
  return alerts_.addAlertLayerWithConfig(AlertId::kSaveProfile);
}

NormalAlertLayerPtr SystemAlertOpeners::showExit() {
  // When the authorize manager answers true, no dialog of our own is opened, so a null result here
  // is not a failure.
  if (gMgr().getAuthorizeManager()->showExit()) return nullptr;
  // Used when none of the cases below applies: the player has played, has nothing unread or undone
  // in the tasks, and has paid today. The order matters, as the first match wins: someone who has
  // not played gets kExit1 even with unread tasks.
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
    // Goods that cannot be found are replaced by general words, so the offer still reads as a
    // sentence.
    params = goods ? pf::Table{{"price", goods->getRichPriceString()},
                               {"goodsName", goods->getName()},
                               {"giftDesc", goods->getGiftDesc()}}
                   : pf::Table{{"price", "小钱"}, {"goodsName", "礼包"}, {"giftDesc", "赠品"}};
    // Only goods that were really found are recorded as offered.
    if (goods) PayAlertOpeners::recordPayAlert("退出礼包", goods.get());
  }
  NormalAlertLayerPtr alert = alerts_.addAlertLayerWithConfig(id, params);
  // Outside the kExit4 case goods is null, so the alert carries none.
  if (alert) alert->setGoodsData(goods);
  return alert;
}

NormalAlertLayerPtr SystemAlertOpeners::showCallService() {
  const std::string appVersion = gAppMiddleMgr().device_getVersion();
  const std::string resVersion = std::to_string(gAppMiddleMgr().getResVersion());
  const std::string phone = onlineParam(kConfigServiceCall);
  // Without a configured number the line that would name it is left out.
  const bool hasPhone = !phone.empty();
  // A control character that ordinary text does not contain stands in for the number, so the line
  // it lands in can be found once the row's text is filled in.
  static const std::string kNoPhoneMark = "\x01";
  std::optional<pf::Table> row = gMgr().getAlertManager()->getAlertData(
      AlertId::kCallService, {{"uid", storedUidText()},
                              {"versionName", "版本号: " + appVersion + "    资源号: " + resVersion},
                              {"appVersion", appVersion},
                              {"resVersion", resVersion},
                              {"serviceCall", hasPhone ? phone : kNoPhoneMark}});
  if (!row) return nullptr;
  // This must happen before the layer is built, or the mark would reach the screen: "a\nTel:
  // \x01\nb" is shown as "a\nb".
  if (!hasPhone) {
    (*row)["msg"] = withoutLinesHolding(pf::TableReader::fieldOr(*row, "msg", ""), kNoPhoneMark);
  }
  return alerts_.addAlertLayer(*row);
}

AlertLayerBasePtr SystemAlertOpeners::showNotice() {
  const NoticeDataPtr notice = gMgr().getNoticeManager()->getNoticeData();
  if (!notice) return nullptr;
  // The notice travels as a plain table, from which NoticeAlertLayer's constructor builds its own
  // NoticeData again.
  return alerts_.openView("NoticeAlertLayer", {AlertId::kNotice, notice->toRecordTable(), nullptr});
}

// No id or parameters are needed: the registered creator ignores its arguments.
AlertLayerBasePtr SystemAlertOpeners::showFeedbackAlert() { return alerts_.openView("FeedbackAlertLayer", {}); }

void SystemAlertOpeners::showServiceProtocolAlertLayer() {
  alerts_.openView("ServiceProtocolAlertLayer", {AlertId::kServiceProtocol, pf::Table::object(), nullptr});
}

void SystemAlertOpeners::showSettingAlertLayer(const pf::Table& params) {
  alerts_.openView("SettingAlertLayer", {AlertId::kSettingAlertLayer, params, nullptr});
}

void SystemAlertOpeners::showRulesAlertLayer(const pf::Table& params) {
  alerts_.openView("RulesAlertLayer", {AlertId::kRulesAlertLayer, params, nullptr});
}

void SystemAlertOpeners::showTaskAlertLayer(const pf::Table& params) {
  alerts_.openView("TaskAlertLayer", {AlertId::kTaskAlertLayer, params, nullptr});
}

void SystemAlertOpeners::showVipAlertLayer(const pf::Table& params) {
  alerts_.openView("VipAlertLayer", {AlertId::kVipAlertLayer, params, nullptr});
}

NormalAlertLayerPtr SystemAlertOpeners::showGetPointAlert() {
  return alerts_.addAlertLayerWithConfig(AlertId::kGetVipPoint);
}

void SystemAlertOpeners::showTitleAlertLayer(const pf::Table& params) {
  // The last argument is the one showActivityAlert fills from its animate flag; this dialog sets
  // it to false instead of leaving it to openView.
  alerts_.openView("TitleAlertLayer", {AlertId::kTitleAlertLayer, params, nullptr}, false);
}

AlertLayerBasePtr SystemAlertOpeners::showActivityAlert(bool animate, bool automatic, const pf::Table& params) {
  auto activities = gMgr().getActivityManager();
  activities->didShowActivityAlert();
  const bool unread = activities->getIsHasUnread();
  // The tab is worked out for the statistics only; the dialog gets params unchanged. Without a
  // tabId the first activity's id is used, and with no activities -1 is reported.
  int tab = pf::TableReader::fieldOr(params, "tabId", -1);
  if (tab == -1) {
    const auto all = activities->getAllActivityData();
    if (!all.empty()) tab = all.front()->getTId();
  }
  gMgr().getSTManager()->stLEActivityAlertShowed(automatic, unread, tab);
  // An animate of false does not pass false on: it passes no value, which leaves the choice to
  // openView.
  return alerts_.openView("ActivityAlertLayer", {AlertId::kActivity, params, nullptr},
                          animate ? std::optional<bool>(true) : std::nullopt);
}

AlertLayerBasePtr SystemAlertOpeners::showAdAlert(const AdDataPtr& adData) {
  if (!adData) return nullptr;
  // The ad is handed over twice, as a table among the parameters and as the object itself, and
  // without an alert id.
  return alerts_.openView("AdAlertLayer", {std::nullopt, {{"adData", adData->toTable()}}, adData});
}

AlertLayerBasePtr SystemAlertOpeners::showNewbieSignAlert() {
  auto sign = gMgr().getSignManager();
  // The sign state is recorded before the dialog opens, so it shows how things stood before the
  // player could sign in it.
  gMgr().getSTManager()->stLENewbieSignShow(sign->getTodayIsSigned(), sign->getTodaySignDay());
  return alerts_.openView("NewbieSignAlertLayer", {});
}

}  // namespace mj
