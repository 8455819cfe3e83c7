/*
 * Settles paid package orders: it tells listeners about the payment, marks the offer data held by
 * the manager as bought and takes finished offers out of the storage box. A closed dialog queues a
 * guide in the saved package data, and a delayed event announces it, after which the guide is
 * matched against the current box. The remaining methods read configuration: a chain of refusals
 * decides on the recharge package, and a sum of money is matched to a band with its awards. The
 * guide data lives inside the package file's content, so an edit lasts beyond the session only
 * once savePackageFile has run.
 */
#include "platform/base/TableReader.h"
#include "platform/engine/Director.h"
#include "services/ManagerRegistry.h"
#include "services/configs/EventConfig.h"
#include "services/configs/PackageIdConfig.h"
#include "services/configs/fromExcel/PackageOfferTables.h"
#include "services/configs/fromExcel/PackageTables.h"
#include "services/models/item/AwardData.h"
#include "services/models/login/LoginManager.h"
#include "services/models/package/PackageManager.h"
#include "services/models/pay/OrderData.h"
#include "services/models/pay/OrderStatus.h"
#include "services/models/relief/ReliefManager.h"
#include "services/utils/DebugSwitches.h"
#include "services/utils/LocalDataKeys.h"
#include "services/utils/Log.h"
#include "services/utils/MsgManager.h"
#include "services/utils/TodayManager.h"
#include "services/utils/VKData.h"

// What the manager does around the package dialogs: paid package orders, the one-time storage guide
// of a closed dialog, the recharge package check and the colourful pack of the red-envelope money.
namespace mj {

namespace {

using pf::TableReader;
using namespace PackageIdConfig;

constexpr const char* kGuideData = "storageGuideData";
constexpr const char* kGuideTable = "GuideTable";
constexpr float kGuideDelay = 0.05f;

}  // namespace

// Payloads without an order and orders in another state than kPaySucceeded are ignored. The
// package is settled before new conditions are requested; their answer comes later through its own
// event, so the code below must not count on refreshed totals.
void PackageManager::handleDidUpdateOrderResult(const BusPayload& event) {
  const auto* order = event.getObject<OrderDataPtr>();
  if (!order || !*order || (*order)->getStatus() != OrderStatus::kPaySucceeded) return;
  dealPackageDataByOrderData(**order);
  requestGetPackageConditions();
  const auto& goods = (*order)->getGoodsData();
  const auto& beans = getBeanPackageList();
  if (!goods || !beans) return;
  // The first list entry with the bought goods id is counted and ends the loop. The event carries
  // its zero-based position in the list together with the new count.
  for (std::size_t idx = 0; idx < beans->size(); ++idx) {
    if ((*beans)[idx]->getGid() != goods->getId()) continue;
    TodayManager& today = *gMgr().getTodayManager();
    const std::string key = beanCountKey(goods->getId());
    // A key without a stored count reads as 0, so the first purchase is stored and reported as 1
    // and the second as 2.
    const int count = TableReader::valueOr(today.getValueForKey(key, 0), 0) + 1;
    today.setValueForKey(key, count);
    sendMsg("kUpdateBeanPackageBuyCount",
            BusPayload(pf::Table{{"data", {{"idx", idx}, {"gid", goods->getId()}, {"buyCount", count}}}}));
    return;
  }
}

// Goods without a package id, or an order without goods, end here. Each known kind sends its own
// event, and leavesBox decides whether its entry also goes from the storage box. Kinds that stay
// in the box still lose their goods red point at the end.
void PackageManager::dealPackageDataByOrderData(const OrderData& order) {
  const auto& goods = order.getGoodsData();
  const int pid = goods ? goods->getPackageId() : 0;
  if (pid == 0) return;
  const int gid = goods->getId();
  const pf::Table data = order.toTable();
  const BusPayload orderOnly(pf::Table{{"data", data}});
  const BusPayload withStatus(pf::Table{{"status", order.getStatus().value_or(0)}, {"data", data}});
  bool leavesBox = false;
  switch (pid) {
    case kKuangHuan: sendMsg(EVENT_KUANG_HUANG_PACKAGE_PAY_RESULT, orderOnly); leavesBox = true; break;
    case kXianLiang: sendMsg(EVENT_XIAN_LIANG_PACKAGE_PAY_RESULT, orderOnly); leavesBox = true; break;
    case kJuBaoPen:
      // Only the offer currently held is marked, and only if its goods id is the one paid for. The
      // change is made before the event because the event carries the updated offer data, not the
      // order.
      if (juBaoPenInfo_.is_object() && TableReader::fieldOr(juBaoPenInfo_, "gid", 0) == gid) {
        juBaoPenInfo_["didBuy"] = 1;
        if (juBaoPenInfo_["awardList"].is_array() && !juBaoPenInfo_["awardList"].empty()) juBaoPenInfo_["awardList"][0]["didAward"] = 1;
        sendMsg(EVENT_UPDATE_JUNAPPEN, BusPayload(pf::Table{{"status", order.getStatus().value_or(0)}, {"data", juBaoPenInfo_}}));
      }
      break;
    case kXingYunFuDai: sendMsg(EVENT_FU_DAI_PACKAGE_PAY_RESULT, orderOnly); break;
    case kHuiGui: {
      pf::Table* charges = huiGuiInfo_.is_object() && huiGuiInfo_["chargeInfo"].is_array() ? &huiGuiInfo_["chargeInfo"] : nullptr;
      // The purchase counts for the first charge entry alone. With another goods id nothing is
      // marked and no event goes out, yet the code after the switch still clears the goods red
      // point.
      if (!charges || charges->empty() || TableReader::fieldOr((*charges)[0], "gid", 0) != gid) break;
      (*charges)[0]["didBuy"] = 1;
      huiGuiInfo_["didBuy"] = 1;
      // This offer has two halves, buying and signing. Bought but not signed, it keeps its place
      // in the box so that the rest can still be collected; bought after signing, it leaves.
      leavesBox = TableReader::fieldOr(huiGuiInfo_, "didSign", false);
      sendMsg(EVENT_UPDATE_HUIGUI, BusPayload(pf::Table{{"status", order.getStatus().value_or(0)}, {"data", huiGuiInfo_}}));
      break;
    }
    case kZhuanYun:
      sendMsg(EVENT_ZHUAN_YUN_PACKAGE_PAY_RESULT, orderOnly);
      setZhuanYunPackageAlertInfo(nullptr);
      break;
    case kXingYunLiBao: {
      const int bought = addXingYunPackageTodayBuyTimes();
      sendMsg(EVENT_XING_YUN_PACKAGE_PAY_RESULT, BusPayload(pf::Table{{"data", data}, {"buyCount", bought}}));
      break;
    }
    case kWuTianLiBao: sendMsg(EVENT_FIVE_DAYS_PACKAGE_PAY_RESULT, orderOnly); leavesBox = true; break;
    case kPoChan:
      // A bought broke package is no refusal: its end timer no longer counts one.
      if (poChanEndTimer_) {
        pf::Director::getInstance().getScheduler().unschedule(*poChanEndTimer_);
        poChanEndTimer_.reset();
      }
      sendMsg(EVENT_GENERAL_PACKAGE_PAY_RESULT, withStatus);
      leavesBox = true;
      break;
    case kJiangChang: sendMsg(EVENT_GENERAL_PACKAGE_PAY_RESULT, withStatus); leavesBox = true; break;
    case kHongFuBaoXiang: sendMsg(EVENT_HONG_FU_BAO_XIANG_PACKAGE_PAY_RESULT, orderOnly); break;
    // An unknown kind returns instead of breaking, so neither the box nor the red points are
    // touched for it.
    default: return;
  }
  if (leavesBox) removeStorageInfo(pid);
  updateStorageRedPointData(false, pid, Goods, true);
}

// Holds one flag per package id, true while its guide has not been shown, plus a table of guides
// waiting to be shown. The first call builds it from the trigger configuration and saves it. The
// result is a reference into the package content, so callers change the stored data directly and
// must save it themselves.
pf::Table& PackageManager::getPackageStorageGuideData() {
  pf::Table& data = (*content_)[kGuideData];
  if (!data.is_object()) {
    data = pf::Table::object();
    for (const pf::Table& row : getTriggerPackageConfig()) data[std::to_string(TableReader::fieldOr(row, "id", 0))] = true;
    data[kGuideTable] = pf::Table::object();
    savePackageFile();
  }
  if (!data[kGuideTable].is_object()) data[kGuideTable] = pf::Table::object();
  return data;
}

// Turns a kind's guide flag off and puts the kind in the waiting table, so a kind is queued once.
// With pid 7, flag "7" goes from true to false and the waiting table gains "7"; closing that
// dialog again stops at the flag check.
void PackageManager::guideQueued(int pid) {
  pf::Table& data = getPackageStorageGuideData();
  const std::string key = std::to_string(pid);
  if (!TableReader::fieldOr(data, key, false)) return;
  data[key] = false;
  data[kGuideTable][key] = key;
  pf::Director::getInstance().getScheduler().scheduleOnce([] { sendMsg(EVENT_PACKAGE_STORAGE_GUIDE); }, kGuideDelay, this);
  savePackageFile();
}

void PackageManager::handlePackageAlertClosed(const BusPayload& event) {
  if (const auto pid = TableReader::fieldAs<int>(event.data, "pid")) guideQueued(*pid);
}

// Hands out the first waiting guide whose kind is in the box. Reading the box drops expired
// entries beforehand, so no guide points at an offer that has run out. A waiting kind without an
// entry stays queued for a later call.
std::optional<PackageManager::StorageGuide> PackageManager::getStorageGuideId() {
  const pf::Table box = getStorageInfo();
  if (!box.is_array() || box.empty()) return std::nullopt;
  pf::Table& pending = getPackageStorageGuideData()[kGuideTable];
  for (auto it = pending.begin(); it != pending.end(); ++it) {
    const std::string kind = it.key();
    for (const pf::Table& entry : box) {
      if (std::to_string(TableReader::fieldOr(entry, "pid", 0)) != kind) continue;
      // Erasing ends the walk over the waiting table, so the return must follow; the key was
      // copied into kind because the erased element no longer holds it.
      pending.erase(kind);
      savePackageFile();
      return StorageGuide{kind, entry};
    }
  }
  return std::nullopt;
}

void PackageManager::removeStorageGuideId(int pid) {
  pf::Table& pending = getPackageStorageGuideData()[kGuideTable];
  if (!pending.contains(std::to_string(pid))) return;
  pending.erase(std::to_string(pid));
  savePackageFile();
}

pf::Table PackageManager::getStorageGuideConifg() {
  ensureConfig();
  pf::Table texts = pf::Table::object();
  for (const pf::Table& row : PackageStorageGuideConifg().get().rows()) {
    texts[std::to_string(TableReader::fieldOr(row, "id", 0))] = row;
  }
  return texts;
}

// The conditions are checked in order and the first one unmet refuses; the offer data is looked up
// last. Reasons are printed in non-release builds only.
bool PackageManager::checkRechargePackage() {
  const pf::Table condition = getRechargePackageCondition();
  auto refuse = [](const char* why) {
    if (!kIsRelease) printInfo("%s", why);
    return false;
  };
  if (!gMgr().getLoginManager()->getIsLogin()) return refuse("首充礼包：玩家未登录");
  if (TableReader::fieldOr(condition, "isNeedRefusedBrokeRecharge", false) && !getIsDidAtSeatRefusedBrokeRecharge()) {
    return refuse("首充礼包：玩家没有在牌局拒绝过破产快充和破产礼包");
  }
  const int registerDays = TableReader::fieldOr(condition, "registerDays", 0);
  const double days = TableReader::valueOr(
      getTestPackageSwitchValue("testPackageRegisterDays", gMgr().getLoginManager()->getDaysOfRegisterAfter()), 0.0);
  // A requirement of 0 or less switches this check off. With 3 required days, 2 refuses and 3
  // passes.
  if (registerDays > 0 && days < registerDays) return refuse("首充礼包：注册时间不够");
  if (TableReader::fieldOr(condition, "isNeedReliefOver", false)) {
    const pf::Table over = getTestPackageSwitchValue("testPackageHasRelief", !gMgr().getReliefManager()->checkNetRelief());
    // Accepts nothing but a boolean true, so a test value of another type, such as a number or a
    // null, refuses too.
    if (!(over.is_boolean() && over.get<bool>())) return refuse("首充礼包：玩家还有救济");
  }
  if (getRechargePackageData().is_null()) return refuse("首充礼包：没找到礼包");
  return true;
}

pf::Table PackageManager::getBinFenPackageAlertConfig() {
  ensureConfig();
  return pf::Table(RedPackageRecycleClientConfig().get().rows());
}

// Both ends of a band belong to it and the first matching row wins. A sum that lies in no band
// gives null, which callers have to expect.
pf::Table PackageManager::getBinFenPackageAlertData(double money) {
  for (const pf::Table& row : getBinFenPackageAlertConfig()) {
    // The bands are written to the cent; compare in cents so 3.00 falls in [1, 3] and 3.01 does not.
    const auto cents = [](double yuan) { return static_cast<long long>(yuan * 100 + (yuan >= 0 ? 0.5 : -0.5)); };
    const long long amount = cents(money);
    if (amount < cents(TableReader::fieldOr(row, "low", 0.0)) || amount > cents(TableReader::fieldOr(row, "high", 0.0))) continue;
    const auto award = AwardData::create(pf::Table{{"items", TableReader::listField(row, "items")}});
    return {{"alertInfo", row}, {"awardData", award ? award->toTable() : pf::Table()}, {"money", money}};
  }
  return nullptr;
}

}  // namespace mj
