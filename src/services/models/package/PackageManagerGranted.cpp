#include "platform/base/TableReader.h"
#include "services/ManagerRegistry.h"
#include "services/ScreenHost.h"
#include "services/configs/EventConfig.h"
#include "services/configs/ItemIdConfig.h"
#include "services/configs/PackageIdConfig.h"
#include "services/configs/fromExcel/PackageOfferTables.h"
#include "services/models/goods/GoodsManager.h"
#include "services/models/item/AwardData.h"
#include "services/models/marquee/MarqueeManager.h"
#include "services/models/package/PackageManager.h"
#include "services/network/NetCode.h"
#include "services/network/ProtoConfig.h"
#include "services/network/RequestBase.h"
#include "services/utils/DebugSwitches.h"
#include "services/utils/LocalDataKeys.h"
#include "services/utils/Log.h"
#include "services/utils/MsgManager.h"
#include "services/utils/VKData.h"

// The offers the server grants: the luck-change package, the lucky wheel, the treasure bowl and the
// returning-player package.
namespace mj {

namespace {

using pf::TableReader;
using namespace PackageIdConfig;

std::int64_t ownUid() { return TableReader::fieldOr(VKData(), kUid, std::int64_t{0}); }

pf::Table eventOf(int code, const pf::Table& data) { return {{"code", code}, {"data", data}}; }

long long goldOf(const pf::Table& items) {
  long long gold = 0;
  for (const pf::Table& line : TableReader::asList(items)) {
    if (TableReader::fieldOr(line, "id", 0) == ItemId::kGold) gold += TableReader::fieldOr(line, "count", 0LL);
  }
  return gold;
}

// Today's row of a run: the row at `today`, or the last one when `today` runs past the list.
pf::Table* todayRow(pf::Table& state) {
  pf::Table* list = state.is_object() && state["awardList"].is_array() ? &state["awardList"] : nullptr;
  if (!list || list->empty()) return nullptr;
  const auto today = static_cast<std::size_t>(std::max(TableReader::fieldOr(state, "today", 1), 1));
  return &(*list)[std::min(today, list->size()) - 1];
}

}  // namespace

void PackageManager::pointsOf(int pid, bool goods, bool award) {
  ensureConfig();  // the red points are built from the kind table
  updateStorageRedPointData(goods, pid, Goods, false);
  updateStorageRedPointData(award, pid, Award, true);
}

// ---- luck change ----

pf::Table PackageManager::getZhuanYunPackageAlertInfoByGold(long long gold) {
  ensureConfig();
  for (const pf::Table& range : PackageZhuanYunClientCondition().get().rows()) {
    if (gold < TableReader::fieldOr(range, "minLose", 0LL) || gold >= TableReader::fieldOr(range, "maxLose", 0LL)) continue;
    const int gid = TableReader::fieldOr(range, "gid", 0);
    const auto goods = gMgr().getGoodsManager()->getGoodsWithId(gid);
    const pf::Table* row = PackageZhuanYunConfig().get().find(gid);
    if (!goods || !row) continue;
    goods->setPackageId(kZhuanYun);
    return {{"alertInfo", *row}, {"goodsData", goods->toTable()}, {"addGold", gold}};
  }
  return nullptr;
}

void PackageManager::onPublishZhuanYunPackageAchieve(const pf::Table& push) {
  if (!isOpenZhuanYun()) return;
  pf::Table offer;
  if (push.is_object()) {
    offer = getZhuanYunPackageAlertInfoByGold(TableReader::fieldOr(push, "gold", 0LL));
    setZhuanYunPackageAlertInfo(offer);
    if (!kIsRelease) ScreenHost::get().addToast("服务器触发转运礼包啦", 3);
  }
  sendMsg(EVENT_ON_PACKAGE_ZHUAN_YUN_ACHIEVE, BusPayload(pf::Table{{"data", offer}}));
}

// ---- lucky wheel ----

pf::Table PackageManager::getXingYunPackageAlertCellsByGid(int gid) {
  ensureConfig();
  pf::Table cells = pf::Table::array();
  for (const pf::Table& cell : PackageXingYunCellAward().get().rows()) {
    if (TableReader::fieldOr(cell, "gid", 0) == gid) cells.push_back(cell);
  }
  return cells;
}

pf::Table PackageManager::getXingYunPackageAlertInfoByGid(int gid) {
  ensureConfig();
  for (const pf::Table& row : PackageXingYunConfig().get().rows()) {
    if (TableReader::fieldOr(row, "gid", 0) != gid) continue;
    const auto goods = gMgr().getGoodsManager()->getGoodsWithId(gid);
    if (!goods) continue;
    return {{"alertInfo", row}, {"goodsData", goods->toTable()}, {"rollerCellInfos", getXingYunPackageAlertCellsByGid(gid)}};
  }
  return nullptr;
}

pf::Table PackageManager::getXingYunPackageAlertInfo() {
  if (!isOpenXingYun()) return nullptr;
  if (xingYun_.offer.is_null()) {
    ensureConfig();
    const pf::Table first = firstRow(PackageXingYunConfig().get().rows());
    if (first.is_object()) xingYun_.offer = getXingYunPackageAlertInfoByGid(TableReader::fieldOr(first, "gid", 0));
  }
  updateXingYunPackageAlertInfo();
  return xingYun_.offer;
}

void PackageManager::updateXingYunPackageAlertInfo() {
  if (!xingYun_.offer.is_object()) return;
  pf::Table& row = xingYun_.offer["alertInfo"];
  if (row.is_object()) {
    row["buyDayLimit"] = xingYun_.buyDayLimit.value_or(1);
    row["eachAwardTimes"] = xingYun_.eachAwardTimes.value_or(1);
  }
  xingYun_.offer["playCount"] = xingYun_.awardTimes.value_or(0);
  xingYun_.offer["payCount"] = getXingYunPackageTodayBuyTimes();
}

int PackageManager::getXingYunPackageTodayBuyTimes() const {
  if (xingYun_.todayBuyTimes) return *xingYun_.todayBuyTimes;
  return TableReader::fieldOr(getTriggerPackageBuyTimesById(kXingYunLiBao), "dayTimes", 0);
}

int PackageManager::addXingYunPackageTodayBuyTimes() {
  xingYun_.todayBuyTimes = getXingYunPackageTodayBuyTimes() + 1;
  return *xingYun_.todayBuyTimes;
}

void PackageManager::requestXingYunPackageInfo() {
  print_manager("PackageManager:requestXingYunPackageInfo");
  ensureConfig();
  const pf::Table first = firstRow(PackageXingYunConfig().get().rows());
  const auto gid = TableReader::fieldAs<int>(first, "gid");
  if (!isOpenXingYun() || !gid) return;
  packageRequest({{"uid", ownUid()}, {"gid", *gid}}, [this, gid = *gid](RequestBase& done) {
    const pf::Table answer = done.getResponseTable();
    if (done.getCode() == NetCode::OK) {
      xingYun_.awardTimes = TableReader::fieldAs<int>(answer, "awardTimes");
      xingYun_.buyDayLimit = TableReader::fieldAs<int>(answer, "buyDayLimit");
      xingYun_.eachAwardTimes = TableReader::fieldAs<int>(answer, "eachAwardTimes");
    }
    pf::Table event = eventOf(done.getCode(), answer);
    event["gid"] = gid;
    sendMsg(EVENT_RESPONSE_XING_YUN_PACKAGE_GET_INFO, BusPayload(std::move(event)));
  }, REQUEST_XING_YUN_PACKAGE_GET_INFO);
}

void PackageManager::requestXingYunPackageAward(int goodsId) {
  packageRequest({{"timeDelay", 30}, {"uid", ownUid()}, {"gid", goodsId}}, [this](RequestBase& done) {
    const pf::Table answer = done.getResponseTable();
    const bool ok = done.getCode() == NetCode::OK;
    pf::Table award;
    if (ok) {
      xingYun_.awardTimes = std::max(xingYun_.awardTimes.value_or(0) - 1, 0);
      const auto record = AwardData::create(pf::Table{{"items", TableReader::listField(answer, "items")}});
      award = record ? record->toTable() : pf::Table();
    }
    sendMsg(EVENT_RESPONSE_XING_YUN_PACKAGE_GET_AWARD,
            BusPayload(pf::Table{{"code", done.getCode()},
                                 {"awardId", ok ? TableReader::fieldOr(answer, "awardId", 0) : 0},
                                 {"awardData", award},
                                 {"times", ok ? *xingYun_.awardTimes : 0}}));
  }, REQUEST_XING_YUN_PACKAGE_GET_AWARD);
}

void PackageManager::requestXingYunPackagePopAward() {
  packageRequest({{"uid", ownUid()}}, [this](RequestBase& done) {
    const pf::Table answer = done.getResponseTable();
    const bool ok = done.getCode() == NetCode::OK;
    if (ok) {
      xingYun_.awardTimes = TableReader::fieldOr(answer, "slotTimes", 0);
      gMgr().getMarqueeManager()->addXingYunPackageRewardInfo(goldOf(TableReader::listField(answer, "items")) / 10000.0);
    }
    sendMsg(EVENT_RESPONSE_XING_YUN_PACKAGE_POP_AWARD,
            BusPayload(pf::Table{{"code", done.getCode()}, {"times", ok ? *xingYun_.awardTimes : 0}}));
  }, REQUEST_XING_YUN_PACKAGE_POP_AWARD);
}

void PackageManager::onPublishXingYunPackageUpdateAwardTimes(const pf::Table& push) {
  if (push.is_object()) xingYun_.awardTimes = TableReader::fieldAs<int>(push, "awardTimes");
  sendMsg(EVENT_ON_PACKAGE_XING_YUN_UPDATE_AWARD_TIMES, BusPayload(pf::Table{{"data", push}}));
}

// ---- treasure bowl ----

pf::Table PackageManager::getJuBaoPenConfig() {
  ensureConfig();
  return firstRow(PackageJuBaoPenConfig().get().rows());
}

void PackageManager::requestJuBaoPenGetInfo() {
  print_manager("PackageManager:requestJuBaoPenGetInfo");
  packageRequest({{"uid", ownUid()}}, [this](RequestBase& done) { responseJuBaoPenGetInfo(done.getCode(), done.getResponseTable()); },
                 REQUEST_PACKAGE_JUBAOPEN_GET_INFO);
}

void PackageManager::responseJuBaoPenGetInfo(int code, const pf::Table& answer) {
  if (code == NetCode::OK) {
    juBaoPenInfo_ = answer;
    if (TableReader::fieldOr(answer, "didBuy", 0) == 0) {
      pointsOf(kJuBaoPen, true, false);
    } else {
      const pf::Table* today = todayRow(juBaoPenInfo_);
      const bool due = today && TableReader::fieldOr(*today, "didAward", 0) == 1;
      pointsOf(kJuBaoPen, false, due);
      // A bought bowl stays in the box, without an end, until its last day is claimed.
      addStorageInfo(kJuBaoPen, std::nullopt, TableReader::fieldAs<int>(answer, "gid"), true);
    }
  } else {
    juBaoPenInfo_ = nullptr;
  }
  sendMsg(EVENT_RESPONSE_COMMON_GET_INFO, BusPayload(eventOf(code, answer)));
}

void PackageManager::requestJuBaoPenGetAward() {
  packageRequest({{"uid", ownUid()}},
                 [this](RequestBase& done) { responseJuBaoPenGetSignAward(done.getCode(), done.getResponseTable()); },
                 REQUEST_JUBAOPEN_GET_SIGN_INFO);
}

void PackageManager::responseJuBaoPenGetSignAward(int code, const pf::Table& answer) {
  if (code == NetCode::OK && juBaoPenInfo_.is_object() && juBaoPenInfo_["awardList"].is_array()) {
    pf::Table& days = juBaoPenInfo_["awardList"];
    const auto today = std::min<std::size_t>(static_cast<std::size_t>(std::max(TableReader::fieldOr(juBaoPenInfo_, "today", 0), 0)), days.size());
    for (std::size_t i = 0; i < today; ++i) days[i]["didAward"] = 2;
    updateStorageRedPointData(false, kJuBaoPen, Award, true);
    if (today == days.size()) juBaoPenInfo_["didSign"] = true;
    if (TableReader::fieldOr(juBaoPenInfo_, "didSign", false)) removeStorageInfo(kJuBaoPen);
  }
  sendMsg(EVENT_RESPONSE_JUBAOPEN_GET_AWARD_INFO, BusPayload(eventOf(code, answer)));
}

void PackageManager::onPublishJuBaoPenAchieve(const pf::Table& push) {
  if (push.is_object()) {
    juBaoPenInfo_ = push;
    ensureConfig();  // the red points are built from the kind table
    // Lit before the box announces the bowl, so that the home button counts it at once.
    updateStorageRedPointData(true, kJuBaoPen, Goods, true);
    addStorageInfo(kJuBaoPen, TableReader::fieldAs<std::int64_t>(push, "endTimestamp"), TableReader::fieldAs<int>(push, "gid"));
    guideQueued(kJuBaoPen);
  }
  sendMsg(EVENT_ON_PACKAGE_JUBAOPEN_ACHIEVE, BusPayload(pf::Table{{"data", nullptr}}));
}

// ---- returning player ----

pf::Table PackageManager::getHuiGuiSignConfig() {
  ensureConfig();
  return firstRow(PackageHuiGuiSignConfig().get().rows());
}

pf::Table PackageManager::getHuiGuiChargeConfig() {
  ensureConfig();
  return pf::Table(PackageHuiGuiChargeConfig().get().rows());
}

void PackageManager::setHuiGuiInfo(pf::Table info) {
  huiGuiInfo_ = std::move(info);
  if (!huiGuiInfo_.is_object()) return;
  const pf::Table charges = TableReader::listField(huiGuiInfo_, "chargeInfo");
  huiGuiInfo_["didBuy"] = charges.empty() ? 0 : TableReader::fieldOr(charges[0], "didBuy", 0);
  const pf::Table days = TableReader::listField(huiGuiInfo_, "awardList");
  huiGuiInfo_["didSign"] = !days.empty() && static_cast<int>(days.size()) == TableReader::fieldOr(huiGuiInfo_, "today", 0) &&
                           TableReader::fieldOr(days.back(), "didAward", 0) == 2;
}

void PackageManager::requestHuiGuiInfo() {
  print_manager("PackageManager:requestHuiGuiInfo");
  if (!isOpenHuiGui()) return;
  packageRequest({{"uid", ownUid()}}, [this](RequestBase& done) { responseHuiGuiInfo(done.getCode(), done.getResponseTable()); },
                 REQUEST_HUI_GUI_GET_INFO);
}

void PackageManager::responseHuiGuiInfo(int code, const pf::Table& answer) {
  if (code == NetCode::OK) {
    setHuiGuiInfo(answer);
    const pf::Table charges = TableReader::listField(answer, "chargeInfo");
    addStorageInfo(kHuiGui, TableReader::fieldAs<std::int64_t>(answer, "endTimestamp"),
                   charges.empty() ? std::nullopt : TableReader::fieldAs<int>(charges[0], "gid"));
  } else {
    setHuiGuiInfo(nullptr);
    pointsOf(kHuiGui, false, false);
  }
  sendMsg(EVENT_RESPONSE_HUIGUI_INFO, BusPayload(eventOf(code, answer)));
}

void PackageManager::requestHuiGuiGetSignAward(std::optional<int> dayId) {
  pf::Table fields = {{"uid", ownUid()}};
  if (dayId) fields["id"] = *dayId;
  packageRequest(std::move(fields),
                 [this](RequestBase& done) { responseHuiGuiGetSignAward(done.getCode(), done.getResponseTable()); },
                 REQUEST_HUI_GUI_GET_SIGN_INFO);
}

void PackageManager::responseHuiGuiGetSignAward(int code, const pf::Table& answer) {
  if (code == NetCode::OK && huiGuiInfo_.is_object() && huiGuiInfo_["awardList"].is_array()) {
    pf::Table& days = huiGuiInfo_["awardList"];
    const int today = TableReader::fieldOr(huiGuiInfo_, "today", 0);
    if (today >= 1 && today <= static_cast<int>(days.size())) days[static_cast<std::size_t>(today - 1)]["didAward"] = 2;
    if (today == static_cast<int>(days.size())) huiGuiInfo_["didSign"] = true;
    if (TableReader::fieldOr(huiGuiInfo_, "didSign", false) && TableReader::fieldOr(huiGuiInfo_, "didBuy", 0) == 1) {
      removeStorageInfo(kHuiGui);
    }
    updateStorageRedPointData(false, kHuiGui, Award, true);
  }
  sendMsg(EVENT_RESPONSE_HUIGUI_GET_AWARD_INFO, BusPayload(eventOf(code, answer)));
}

}  // namespace mj
