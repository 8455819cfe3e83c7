#include <cstdio>

#include "platform/base/TableReader.h"
#include "services/ManagerRegistry.h"
#include "services/configs/fromExcel/PackageTables.h"
#include "services/models/goods/GoodsManager.h"
#include "services/models/package/PackageManager.h"
#include "services/models/pay/PayManager.h"
#include "services/models/pay/PayTypeData.h"
#include "services/utils/AppMiddleManager.h"
#include "services/utils/DebugSwitches.h"
#include "services/utils/LocalDataKeys.h"
#include "services/utils/OnlineParamManager.h"
#include "services/utils/TodayManager.h"
#include "services/utils/VKData.h"

namespace mj {

namespace {

using pf::TableReader;

constexpr const char* kDailyLimitInfo =
    "每天限购<div fontcolor=#d40000> %d </div>次，今天剩余<div fontcolor=#d40000> %d </div>次";

std::string formatted(const char* format, const std::string& value) {
  const int size = std::snprintf(nullptr, 0, format, value.c_str());
  std::string out(static_cast<std::size_t>(size), '\0');
  std::snprintf(out.data(), out.size() + 1, format, value.c_str());
  return out;
}

double numberOr0(const pf::Table& value) { return TableReader::valueOr(value, 0.0); }

}  // namespace

bool PackageManager::needFilterGoods(const PackageData& package) {
  const double rmb = package.getRmb();
  if (rmb <= 0) return false;
  auto pays = gMgr().getPayManager();
  const double top = pays->getMaxRmb();
  const double bottom = pays->getMinRmb();
  return (top != -1 && rmb > top) || (bottom != -1 && rmb < bottom);
}

void PackageManager::buildPackageDataArr() {
  std::vector<PackageDataPtr> list;
  for (const pf::Table& row : PackageConfig().get().rows()) {
    auto package = PackageData::create(row);
    if (package && !needFilterGoods(*package)) list.push_back(std::move(package));
  }
  packageDataArr_ = std::move(list);
}

void PackageManager::buildSpecialPackageDataDict() {
  const bool two = getIsShowTwoYuanPackage() || gMgr().getPayManager()->getMinRmb() > 0.1;
  std::map<int, SpecialPackageDataPtr> dict;
  for (const pf::Table& row : (two ? SpecialPackageTwoConfig() : SpecialPackageConfig()).get().rows()) {
    if (auto special = SpecialPackageData::create(row)) dict[special->getId()] = std::move(special);
  }
  specialPackageDataDict_ = std::move(dict);
}

const std::vector<PackageDataPtr>& PackageManager::getPackageDataArr() {
  ensureConfig();
  return packageDataArr_;
}

PackageDataPtr PackageManager::getPackageDataWithId(int id) {
  for (const auto& package : getPackageDataArr()) {
    if (package->getId() == id) return package;
  }
  return nullptr;
}

int PackageManager::getPackageTimes(int gid) { return gid ? gMgr().getPayManager()->getPayCount(gid) : 0; }

PackageDataPtr PackageManager::getCurrentPackage() {
  for (const auto& package : getPackageDataArr()) {
    if (!gMgr().getGoodsManager()->getGoodsWithId(package->getId())) continue;
    const double times = package->getTimes();
    if (times < 0) return package;
    if (getPackageTimes(package->getId()) >= times) continue;
    const auto special = getSpecialPackage(package->getId());
    if (!special || getPackageTimes(special->getSpecialGoodsId()) < times) return package;
  }
  return nullptr;
}

pf::Table PackageManager::getCurrentPackageData() {
  const auto package = getCurrentPackage();
  return package ? package->totable() : pf::Table();
}

const std::map<int, SpecialPackageDataPtr>& PackageManager::getSpecialPackageDataDict() {
  ensureConfig();
  return specialPackageDataDict_;
}

SpecialPackageDataPtr PackageManager::getSpecialPackage(std::optional<int> id) {
  if (!id || !*id) return nullptr;
  const auto& dict = getSpecialPackageDataDict();
  const auto found = dict.find(*id);
  return found == dict.end() ? nullptr : found->second;
}

pf::Table PackageManager::getSpecialPackageDataWithId(int id) {
  const auto special = getSpecialPackage(id);
  return special ? special->totable() : pf::Table();
}

pf::Table PackageManager::getBeanPackageConfig() {
  ensureConfig();
  return pf::Table(BeanPackageConfig().get().rows());
}

pf::Table PackageManager::getBeanPackageAlertConfig() {
  ensureConfig();
  return firstRow(BeanPackageAlertConfig().get().rows());
}

std::string PackageManager::beanCountKey(int gid) {
  return std::to_string(TableReader::fieldOr(VKData(), kUid, std::int64_t{0})) + "_" + std::to_string(gid) + "_" +
         kBeanPackageBuyCount;
}

std::string PackageManager::payTypeIcons(const char* format) {
  auto pays = gMgr().getPayManager();
  std::string icons;
  if (!pays->getIsSupportSmsPay()) return icons;
  for (int payType : pays->getOtherPayTypeIdList()) {
    if (const auto data = pays->getPayTypeDataWithId(payType)) icons += formatted(format, data->getSmallIconUrl());
  }
  return icons;
}

std::string PackageManager::beanInfo(const pf::Table& row, int& buyCount) {
  const int model = TableReader::fieldOr(row, "infoModel", 3);
  const bool hasLimit = TableReader::field(row, "maxBuyCount").is_number();
  const std::string limit = hasLimit ? kDailyLimitInfo : "";
  std::string payTypes = payTypeIcons("<img src='%s' scale=0.6 />");
  if (!payTypes.empty()) payTypes = "仅限" + payTypes + "购买";
  const bool limitUsed = model != 2 && hasLimit;
  const int gid = TableReader::fieldOr(row, "gid", 0);
  buyCount = limitUsed ? TableReader::valueOr(gMgr().getTodayManager()->getValueForKey(beanCountKey(gid), 0), 0) : 0;
  if (model == 1) return limit;
  if (model == 2) return payTypes;
  return payTypes + (payTypes.empty() ? "" : "，") + limit;
}

const std::optional<std::vector<BeanPackageDataPtr>>& PackageManager::getBeanPackageList() {
  if (!beanPackageDataArr_) {
    const pf::Table rows = getBeanPackageConfig();
    if (!rows.empty()) {
      std::vector<BeanPackageDataPtr> list;
      for (const pf::Table& row : rows) {
        const auto goods = gMgr().getGoodsManager()->getGoodsWithId(TableReader::fieldOr(row, "gid", 0));
        if (!goods) continue;
        pf::Table completed = row;
        int buyCount = 0;
        completed["info"] = beanInfo(row, buyCount);
        completed["buyCount"] = buyCount;
        completed["price"] = goods->getRmb();
        long long bean = 0, giftBean = 0;
        for (const pf::Table& line : TableReader::asList(goods->getItems())) {
          (TableReader::fieldOr(line, "isGift", false) ? giftBean : bean) += TableReader::fieldOr(line, "count", 0LL);
        }
        completed["bean"] = bean;
        completed["giftBean"] = giftBean;
        if (auto record = BeanPackageData::create(completed)) list.push_back(std::move(record));
      }
      beanPackageDataArr_ = std::move(list);
    }
    return beanPackageDataArr_;
  }
  for (const auto& package : *beanPackageDataArr_) {
    if (package->getMaxBuyCount() > 0) {
      package->setBuyCount(TableReader::valueOr(gMgr().getTodayManager()->getValueForKey(beanCountKey(package->getGid()), 0), 0));
    }
  }
  return beanPackageDataArr_;
}

pf::Table PackageManager::getBeanPackageDataArr() {
  const auto& list = getBeanPackageList();
  if (!list) return nullptr;
  pf::Table out = pf::Table::array();
  for (const auto& package : *list) out.push_back(package->totable());
  return out;
}

pf::Table PackageManager::getRechargePackageAlertConfig() {
  ensureConfig();
  return pf::Table(RechargePackageAlertConfig().get().rows());
}

pf::Table PackageManager::getRechargePackageAlertInfo() {
  const int platform = gParamsManager() && gParamsManager()->getOSPlatformType() == "1" ? 1 : 2;
  auto pays = gMgr().getPayManager();
  pf::Table chosen;
  double lowest = 0;
  for (const pf::Table& row : getRechargePackageAlertConfig()) {
    const auto rowPlatform = TableReader::fieldAs<int>(row, "platform");
    if (rowPlatform && *rowPlatform != platform) continue;
    const int left = TableReader::fieldOr(row, "leftGid", 0);
    const auto goods = gMgr().getGoodsManager()->getGoodsWithId(left);
    if (!goods) continue;
    if (pays->isGoodsHavetoPayRecord(left) || pays->isGoodsHavetoPayRecord(TableReader::fieldOr(row, "rightGid", 0))) continue;
    // Equal prices: the later row wins.
    if (lowest == 0 || goods->getRmb() <= lowest) {
      lowest = goods->getRmb();
      chosen = row;
    }
  }
  return chosen;
}

std::shared_ptr<GoodsData> PackageManager::getRechargePackageGoods() {
  const pf::Table data = getRechargePackageData();
  if (data.is_null()) return nullptr;
  return gMgr().getGoodsManager()->getGoodsWithId(TableReader::fieldOr(data["goodsData"], "id", 0));
}

pf::Table PackageManager::getRechargePackageData() {
  pf::Table config = getRechargePackageAlertInfo();
  if (config.is_null()) return nullptr;
  auto pays = gMgr().getPayManager();
  auto goods = gMgr().getGoodsManager()->getGoodsWithId(TableReader::fieldOr(config, "gid", 0));
  const bool onlyLeft = !goods || !pays->getIsSupportSmsPay() || pays->getOtherPayTypeIdList().empty();
  if (onlyLeft) {
    goods = gMgr().getGoodsManager()->getGoodsWithId(TableReader::fieldOr(config, "leftGid", 0));
    config["leftBtnTitle"] = "购  买";
  }
  if (!goods) return nullptr;
  std::string tip;
  if (!onlyLeft) {
    tip = TableReader::fieldOr(config, "msgHead", "") + payTypeIcons("<img src='%s' scale=1 />") +
          TableReader::fieldOr(config, "msgTail", "");
  }
  return {{"goodsData", goods->toTable()}, {"config", config}, {"isOnlyLeft", onlyLeft},
          {"tipInfo", onlyLeft ? pf::Table() : pf::Table(tip)}};
}

pf::Table PackageManager::getRechargePackageCondition() {
  ensureConfig();
  return firstRow(RechargePackageCondition().get().rows());
}

pf::Table PackageManager::getPrivatePackageConfig() {
  ensureConfig();
  return firstRow(PrivatePackageAlertConfig().get().rows());
}

double PackageManager::getPayAverageByParams(double a, double b, double c) {
  double total = static_cast<double>(totalPay_);
  double times = static_cast<double>(countPayTimes_);
  double days = static_cast<double>(countPayDays_);
  double last = lastPay_;
  if (!kIsRelease && TableReader::fieldOr(VKData(), kIsUsePackageTestConfig, false)) {
    total = numberOr0(getTestPackageSwitchValue("testPackageTotalPay", total));
    times = numberOr0(getTestPackageSwitchValue("testPackageCountPayTimes", times));
    days = numberOr0(getTestPackageSwitchValue("testPackageCountPayDays", days));
    last = numberOr0(getTestPackageSwitchValue("testPackageLastPay", last));
  }
  const double average = times > 0 ? total / 100 / times : 0;
  if (times <= 0 || days <= 0 || last <= 0) return 0;
  return average * (a + (times / days - 1) * b) + last * c;
}

}  // namespace mj
