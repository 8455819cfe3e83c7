/*
 * Takes a package offer from check to expiry. startTick asks checkTrigger for an offer and, if it
 * gets one, schedules fire after the configured delay; fire raises the counters, stores the offer
 * as current and reports it. tickEndTimer sets the timer that clears it again. The state of a kind
 * sits in its timed_ entry: the current and the waiting offer, the day and launch counts and the
 * two timer handles. While an offer is current, checkTrigger refuses its kind, so a kind can pass
 * the check again once the end timer or setAlertInfo has cleared it.
 */
#include <algorithm>

#include "platform/base/TableReader.h"
#include "platform/engine/Director.h"
#include "services/ManagerRegistry.h"
#include "services/configs/EventConfig.h"
#include "services/configs/PackageIdConfig.h"
#include "services/configs/fromExcel/PackageOfferTables.h"
#include "services/models/goods/GoodsManager.h"
#include "services/models/login/LoginManager.h"
#include "services/models/package/PackageManager.h"
#include "services/models/relief/ReliefManager.h"
#include "services/models/user/UserManager.h"
#include "services/utils/Log.h"
#include "services/utils/MsgManager.h"
#include "services/utils/RandomFunctions.h"
#include "services/utils/VKTime.h"

// The offers the client fires itself while the player idles on the home screen: one check, one
// fire timer and one end timer per kind.
namespace mj {

namespace {

using pf::TableReader;
using namespace PackageIdConfig;

pf::Scheduler& scheduler() { return pf::Director::getInstance().getScheduler(); }

const char* offerName(int kind) {
  switch (kind) {
    case kKuangHuan: return "狂欢礼包";
    case kXianLiang: return "限量礼包";
    case kXingYunFuDai: return "幸运福袋";
    default: return "洪福宝箱";
  }
}

// Any kind without a case of its own gets the chest's table. offerName and configTable fall back
// the same way, so a new kind needs a case in all three.
DataTableHolder& conditionTable(int kind) {
  switch (kind) {
    case kKuangHuan: return PackageKuangHuanCondition();
    case kXianLiang: return PackageXianLiangCondition();
    case kXingYunFuDai: return PackageFuDaiCondition();
    default: return PackageHongFuBaoXiangCondition();
  }
}

DataTableHolder& configTable(int kind) {
  switch (kind) {
    case kKuangHuan: return PackageKuangHuanConfig();
    case kXianLiang: return PackageXianLiangConfig();
    case kXingYunFuDai: return PackageFuDaiConfig();
    default: return PackageHongFuBaoXiangConfig();
  }
}

// A condition flag may be written as true or as 1.
bool flagOf(const pf::Table& value) {
  if (value.is_boolean()) return value.get<bool>();
  if (value.is_number()) return value.get<double>() != 0;
  // Null, a missing key and text such as "true" all count as not set.
  return false;
}
bool conditionSet(const pf::Table& condition, const char* key) { return flagOf(TableReader::field(condition, key)); }
// A bound that counts only when it is a number above 0.
std::optional<double> positive(const pf::Table& condition, const char* key) {
  const pf::Table value = TableReader::field(condition, key);
  // A bound of 0, a negative one and a missing one all give none, and the callers then skip that
  // check.
  if (!value.is_number() || value.get<double>() <= 0) return std::nullopt;
  return value.get<double>();
}

}  // namespace

pf::Table& PackageManager::offerRows(int kind) {
  pf::Table& rows = offerRows_[kind];
  // Filled on first use. Later calls return the same table by reference, so changes made through
  // it stay until the entry stops being an array.
  if (!rows.is_array()) rows = pf::Table(configTable(kind).get().rows());
  return rows;
}

pf::Table PackageManager::getTriggerCondition(int kind) {
  ensureConfig();
  return firstRow(conditionTable(kind).get().rows());
}

pf::Table PackageManager::getAlertInfo(int kind) const {
  const auto found = timed_.find(kind);
  // Uses find so that a const lookup adds no entry; a kind not seen yet gives a null table, which
  // checkTrigger treats as no offer.
  return found == timed_.end() ? pf::Table() : found->second.current;
}

void PackageManager::setAlertInfo(int kind, pf::Table info) { timed(kind).current = std::move(info); }

pf::Table PackageManager::getWaitAlertInfo(int kind) const {
  const auto found = timed_.find(kind);
  return found == timed_.end() ? pf::Table() : found->second.waiting;
}

int PackageManager::getTriggerCount(int kind) {
  TimedOffer& offer = timed(kind);
  // The day count is fetched once and then kept here. Setting it to none through setTriggerCount
  // makes the next call fetch it again.
  if (!offer.dayCount) offer.dayCount = getPackageTriggeTimes(kind);
  return *offer.dayCount;
}

// Goes through getTriggerCount so that a count not fetched yet is fetched before one is added: a
// fetched 2 is stored as 3.
void PackageManager::addTriggerCount(int kind) { timed(kind).dayCount = getTriggerCount(kind) + 1; }
void PackageManager::setTriggerCount(int kind, std::optional<int> count) { timed(kind).dayCount = count; }

int PackageManager::getLaunchTriggerCount(int kind) const {
  const auto found = timed_.find(kind);
  return found == timed_.end() ? 0 : found->second.launchCount;
}

// Returns the text of the first check that fails, or null when the offer may go on. The lambdas
// answer true when their condition is broken, and they run only when called, so a kind evaluates
// just the checks listed in its branch. Real values pass through getTestPackageSwitchValue first,
// which lets a developer's value stand in for them.
const char* PackageManager::failedOwnCondition(int kind, const pf::Table& condition) {
  const bool chest = kind == kHongFuBaoXiang;
  auto numberOf = [this](const char* key, double real) {
    return TableReader::valueOr(getTestPackageSwitchValue(key, real), 0.0);
  };
  auto flagOfTest = [this](const char* key, bool real) { return flagOf(getTestPackageSwitchValue(key, real)); };
  auto registerDays = [&] {
    const auto days = positive(condition, "registerDays");
    // With registerDays at 3, a player at 2 days is refused and one at 3 passes.
    return days && numberOf("testPackageRegisterDays", gMgr().getLoginManager()->getDaysOfRegisterAfter()) < *days;
  };
  auto paid = [&] { return flagOfTest("testPackageIsPayed", isPayed()); };
  auto needPaid = [&] { return conditionSet(condition, "isNeedPayed") && !paid(); };
  auto needNotPaid = [&] { return conditionSet(condition, "isNeedNoPayed") && paid(); };
  const double minDays = TableReader::fieldOr(condition, "minActiveDays", 0.0);
  const auto maxDays = positive(condition, "maxActiveDays");
  auto activeDays = [&] {
    const double active = numberOf("testPackageActiviteDays", static_cast<double>(getActivedDays()));
    return maxDays && active < (chest ? *maxDays : minDays);
  };
  auto paidInWindow = [&] {
    // A window without an upper bound stays open above its lower one.
    const auto upper = TableReader::fieldAs<long long>(condition, "maxActiveDays");
    const bool real = chest ? activeDaysIsPayed(upper.value_or(0)) : activeDaysIsPayed(static_cast<long long>(minDays), upper);
    return flagOfTest("testPackageActiveDaysPayed", real);
  };
  auto reliefLeft = [&] {
    if (!conditionSet(condition, "isNeedReliefOver")) return false;
    // The developer's value says that no relief is left.
    return !flagOfTest("testPackageHasRelief", !gMgr().getReliefManager()->checkNetRelief());
  };
  auto tooMuchGold = [&] {
    const auto bound = positive(condition, "goldCount");
    // Unknown gold counts as 0, and reaching the bound already refuses: with goldCount 5000, 4999
    // passes and 5000 does not.
    return bound && static_cast<double>(gMgr().getUserManager()->getGold().value_or(0)) >= *bound;
  };
  auto notRefused = [&] {
    return conditionSet(condition, "isNeedRefusedBrokeRecharge") &&
           !flagOfTest("testPackageIsRefusedBrokeRecharge", isRefusedBrokeRecharge());
  };
  if (kind == kKuangHuan) {
    if (registerDays()) return "注册时间不够";
    if (needPaid()) return "玩家没有付费过";
    if (reliefLeft()) return "玩家还有救济";
    if (tooMuchGold()) return "玩家金币太多了";
    return nullptr;
  }
  if (kind == kXianLiang) {
    if (registerDays()) return "注册时间不够";
    if (needNotPaid()) return "玩家付费过";
    if (reliefLeft()) return "玩家还有救济";
    if (notRefused()) return "玩家没有拒绝过破产快充和破产礼包";
    return nullptr;
  }
  // The lucky bag and the chest share the checks from here on.
  if (needPaid()) return "玩家没有付费过";
  if (activeDays()) return chest ? "活跃时间不够" : "活跃时间不满足";
  if (paidInWindow()) return "玩家活跃天数内付费过";
  if (reliefLeft()) return "玩家还有救济";
  if (notRefused()) return "玩家没有拒绝过破产快充和破产礼包";
  return nullptr;
}

// Returns the offer to fire, or a null table after showing the reason for the refusal. It changes
// no counter itself; those move in fire, so a check that passes but never fires uses up no
// trigger.
pf::Table PackageManager::checkTrigger(int kind) {
  const std::string head = std::string(offerName(kind)) + "：";
  auto refuse = [&](const char* why) {
    toastPrint(head + why);
    return pf::Table();
  };
  // The chest has a switch of its own although it never enters the storage box.
  const bool on = kind == kHongFuBaoXiang ? isOpenHongFuBaoXiang() : isOpenById(kind);
  if (!on) return refuse("未开启开关");
  if (!gMgr().getLoginManager()->getIsLogin()) return refuse("玩家未登录");
  TimedOffer& offer = timed(kind);
  if (!offer.current.is_null()) return refuse("已经存在该礼包");
  const std::optional<int> rate = getPackageTriggeRate(kind);
  const pf::Table condition = getTriggerCondition(kind);
  const auto launchCap = positive(condition, "launchTriggerCount");
  // With a cap of 3 the check passes at launch counts 0 to 2 and refuses at 3. The day cap below
  // works the same way.
  if (launchCap && *launchCap <= offer.launchCount) return refuse("启动触发次数已满");
  const auto dayCap = positive(condition, "maxTriggerCount");
  if (dayCap && *dayCap <= getTriggerCount(kind)) return refuse(kind == kXianLiang ? "每天触发次数已满" : "触发次数已满");
  if (const char* why = failedOwnCondition(kind, condition)) return refuse(why);
  // The roll comes last, so it is made only for offers that meet all other conditions. Without a
  // rate, or with a negative one, there is no roll.
  if (rate && *rate >= 0 && !RandomWithPro(*rate)) return refuse("礼包出现机率不满足");
  // An offer already waiting goes before a fresh choice.
  return offer.waiting.is_null() ? firstChoice(kind) : offer.waiting;
}

void PackageManager::startTick(int kind) {
  const pf::Table offer = checkTrigger(kind);
  if (offer.is_null()) {
    // The lucky bag is tried whenever the chest has nothing to offer.
    if (kind == kHongFuBaoXiang) startTick(kXingYunFuDai);
    return;
  }
  // Stopped only after the check has passed, so a refused check leaves an earlier pending timer
  // running.
  stopTick(kind);
  const float delay = TableReader::fieldOr(getTriggerCondition(kind), "remainTimer", 0.0f);
  // The offer is captured by value: what was checked now is what fires later, and the trigger
  // conditions are not checked again at that point.
  timed(kind).fireTimer = scheduler().scheduleOnce([this, kind, offer] {
    // The handle is dropped before firing, so that isFireTimerPending is already false inside fire
    // and stopTick does not try to unschedule a timer that has run.
    timed(kind).fireTimer.reset();
    fire(kind, offer);
  }, delay, this);
}

void PackageManager::stopTick(int kind) {
  TimedOffer& offer = timed(kind);
  if (!offer.fireTimer) return;
  scheduler().unschedule(*offer.fireTimer);
  offer.fireTimer.reset();
}

bool PackageManager::isFireTimerPending(int kind) const {
  const auto found = timed_.find(kind);
  return found != timed_.end() && found->second.fireTimer.has_value();
}

bool PackageManager::isEndTimerPending(int kind) const {
  const auto found = timed_.find(kind);
  return found != timed_.end() && found->second.endTimer.has_value();
}

void PackageManager::fire(int kind, const pf::Table& offer) {
  TimedOffer& state = timed(kind);
  const int gid = TableReader::fieldOr(offer, "gid", 0);
  // These two kinds need no goods record here: they report the trigger to the server call with id
  // and price, and the offer becomes current last.
  if (kind == kKuangHuan || kind == kXianLiang) {
    const double price = TableReader::fieldOr(offer, "price", 0.0);
    if (kind == kKuangHuan) requestKuangHuanPackageTrigger(gid, price);
    addTriggerCount(kind);
    ++state.launchCount;
    if (kind == kXianLiang) requestXianLiangPackageTrigger(gid, price);
    state.current = offer;
    return;
  }
  // The goods was on sale at the check; one taken off sale meanwhile makes the offer not fire.
  const auto goods = gMgr().getGoodsManager()->getGoodsWithId(gid);
  // Leaves before the counters move, so an offer that could not fire costs neither a day nor a
  // launch trigger.
  if (!goods) {
    toastPrint(std::string(offerName(kind)) + "：礼包商品已下架");
    return;
  }
  addTriggerCount(kind);
  ++state.launchCount;
  state.current = offer;
  // The package id and the current offer are set before the message goes out, so a listener finds
  // both in place.
  goods->setPackageId(kind);
  const char* event = kind == kXingYunFuDai ? EVENT_FU_DAI_PACKAGE_TRIGGER : EVENT_HONG_FU_BAO_XIANG_PACKAGE_TRIGGER;
  sendMsg(event, BusPayload(pf::Table{{"alertInfo", offer}, {"goodsData", goods->toTable()}}, goods));
  requestCommonTrigger(kind, gid, TableReader::fieldAs<int>(offer, "id"));
}

void PackageManager::tickEndTimer(int kind, std::int64_t endTimestamp) {
  TimedOffer& offer = timed(kind);
  // Replaces a running end timer; otherwise the older one would clear the offer at its own,
  // outdated time.
  if (offer.endTimer) scheduler().unschedule(*offer.endTimer);
  // An end of 1000 at time 940 gives a delay of 60. An end already past gives 0 instead of a
  // negative delay.
  const auto delay = static_cast<float>(std::max<std::int64_t>(endTimestamp - VKTime::GetCurrentTime(), 0));
  offer.endTimer = scheduler().scheduleOnce([this, kind] {
    TimedOffer& ended = timed(kind);
    ended.endTimer.reset();
    // Null lets checkTrigger accept this kind again. The counters stay, so the caps still hold.
    ended.current = nullptr;
  }, delay, this);
}

}  // namespace mj
