/*
 * Holds the envelope state that server answers fill and prepares the two configuration tables for
 * the dialog. Each request reads the stored player id, sends, and names a private handler; the
 * handler changes state only on an OK code and then announces the answer on the bus whatever the
 * code. The ticker runs through two queues: a record answer fills the pending one, the view takes
 * records off its front and hands them back to the shown one. The configuration getters load the
 * tables on first use and combine them with the sign-in and payment managers' current data.
 */
#include "services/models/hongbao/HongBaoManager.h"

#include <any>

#include "services/ManagerRegistry.h"
#include "services/configs/fromExcel/HongBaoConfigs.h"
#include "services/models/item/AwardData.h"
#include "services/models/login/LoginManager.h"
#include "services/models/pay/PayManager.h"
#include "services/models/sign/SignManager.h"
#include "services/network/NetCode.h"
#include "services/network/RequestConversions.h"
#include "services/network/request/activity/HongBaoRequests.h"
#include "services/utils/LocalDataKeys.h"
#include "services/utils/Log.h"
#include "services/utils/MsgManager.h"
#include "services/utils/VKData.h"
#include "platform/base/TableReader.h"

namespace mj {

namespace {

// Falls back to 0, which the request methods take as "no player id".
std::int64_t storedUid() { return pf::TableReader::fieldOr(VKData(), kUid, std::int64_t{0}); }

// A list that is missing or not an array gives no rows.
std::vector<pf::Table> rowsOf(const pf::Table& list) {
  std::vector<pf::Table> rows;
  if (list.is_array()) rows.assign(list.begin(), list.end());
  return rows;
}

// Listeners find a table under "data" even when the answer had no body, since null is replaced by
// an empty object.
pf::Table announced(RequestBase& answer) {
  pf::Table data = answer.getResponseTable();
  return {{"data", data.is_null() ? pf::Table::object() : data}, {"code", answer.getCode()}};
}

}  // namespace

void HongBaoManager::init() {
  ManagerBase::init();
  remainMoney_ = 0;
  extractDetailList_.clear();
  hongBaoGetRecord_.clear();
  showedHongBaoGetRecord_.clear();
}

void HongBaoManager::initConfig() { loadConfig(false); }

void HongBaoManager::reloadConfig() { loadConfig(true); }

// The rebate rows become new shared objects on each load. Rows handed out before stay alive with
// their holders, but getFanLiHongBaoGoodsConfig no longer updates them.
void HongBaoManager::loadConfig(bool reload) {
  if (reload) {
    HongBaoAlertTabConfig().reload();
    FanLiHongBaoGoodsConfig().reload();
  }
  hongBaoAlertTabConfig_ = HongBaoAlertTabConfig().get().rows();
  fanLiHongBaoGoodsConfig_.clear();
  for (const pf::Table& row : FanLiHongBaoGoodsConfig().get().rows())
    fanLiHongBaoGoodsConfig_.push_back(std::make_shared<pf::Table>(row));
  // A flag rather than an emptiness test, so that empty tables are not loaded again at each call.
  configLoaded_ = true;
}

void HongBaoManager::setEnable(bool enable) {
  print_manager("HongBaoManager:setEnable %s", enable ? "true" : "false");
  enable_ = enable;
}

std::vector<pf::Table> HongBaoManager::getHongBaoAlertTabConfig() {
  if (!configLoaded_) initConfig();
  const auto signs = gMgr().getSignManager();
  std::vector<pf::Table> tabs;
  if (!signs->isSevenDayHongBaoSign() || signs->didGetSevenDayHongBaoSignLastDayAward()) {
    // A row without a tid reads as 0 and is therefore kept.
    for (const pf::Table& row : hongBaoAlertTabConfig_)
      if (pf::TableReader::fieldOr(row, "tid", 0LL) != kLuckyTab) tabs.push_back(row);
  } else {
    tabs = hongBaoAlertTabConfig_;
  }
  // Marked after the list is built: the call that sees day 7 taken still shows the lucky tab.
  if (signs->isSevenDayHongBaoSignLastDay() && signs->getTodayIsSigned())
    signs->setDidGetSevenDayHongBaoSignLastDayAward(true);
  return tabs;
}

std::vector<HongBaoManager::GoodsRow> HongBaoManager::getFanLiHongBaoGoodsConfig() {
  if (!configLoaded_) initConfig();
  const auto pay = gMgr().getPayManager();
  // The results are written into the held rows, so a view that kept a row sees the new numbers
  // too. With times 3 and 1 purchase, remainTimes is 2 and isTimesOver false; with 3 purchases
  // they are 0 and true.
  for (const GoodsRow& row : fanLiHongBaoGoodsConfig_) {
    const long long times = pf::TableReader::fieldOr(*row, "times", 0LL);
    const long long bought = pay->getTheCountOfGoodsPayRecords(pf::TableReader::fieldOr(*row, "gid", 0));
    (*row)["isTimesOver"] = times <= bought;
    (*row)["remainTimes"] = times - bought;
  }
  return fanLiHongBaoGoodsConfig_;
}

std::pair<std::optional<pf::Table>, std::size_t> HongBaoManager::getNextNeedShowedHongBaoGetRecord() {
  if (hongBaoGetRecord_.empty()) return {std::nullopt, 0};
  pf::Table next = std::move(hongBaoGetRecord_.front());
  hongBaoGetRecord_.pop_front();
  // The size is taken after the pop: of three pending records, the first comes back together with
  // 2.
  return {std::move(next), hongBaoGetRecord_.size()};
}

// Adding record 51 drops the oldest one, so the list stays at 50.
const std::deque<pf::Table>& HongBaoManager::addShowedHongBaoGetRecord(pf::Table record) {
  showedHongBaoGetRecord_.push_back(std::move(record));
  while (showedHongBaoGetRecord_.size() > kShownRecordLimit) showedHongBaoGetRecord_.pop_front();
  return showedHongBaoGetRecord_;
}

// ---- server ----

SendResult HongBaoManager::requestGetHongBaoInfo() {
  const std::int64_t uid = storedUid();
  // This return comes before anything is sent, so no info event follows; the caller has only the
  // result to go by.
  if (!uid) return {false, kNoUidMessage};
  return sendToGameServer<RequestGetHongBaoInfo>(*this, pf::Table{{"uid", uid}}, &HongBaoManager::onInfo);
}

void HongBaoManager::onInfo(RequestBase& answer, const pf::Table&) {
  if (answer.getCode() == NetCode::OK) {
    const pf::Table& data = answer.getResponseTable();
    // Unlike in onRecycle, a missing balance sets 0 here.
    remainMoney_ = pf::TableReader::fieldOr(data, "red", 0LL);
    extractDetailList_ = rowsOf(pf::TableReader::field(data, "extractDetail"));
    const pf::Table& code = pf::TableReader::field(data, "redCode");
    // The code may arrive as text or as an integer and is kept as text, so 12345 becomes "12345".
    // Any other kind clears the code held.
    if (code.is_string()) hongBaoCode_ = code.get<std::string>();
    else if (code.is_number_integer()) hongBaoCode_ = std::to_string(code.get<long long>());
    else hongBaoCode_.reset();
    const pf::Table& bound = pf::TableReader::field(data, "bindWx");
    // Three states: true, false, and empty when the answer did not say.
    if (bound.is_boolean()) isBindWx_ = bound.get<bool>();
    else isBindWx_.reset();
  }
  sendMsg(kInfoEvent, announced(answer));
}

SendResult HongBaoManager::requestGetHongBaoRecord() {
  const std::int64_t uid = storedUid();
  if (!uid) return {false, kNoUidMessage};
  // The starting time is the newest record time held, else the last login time, else 0.
  const std::int64_t after = lastRecordTime_.value_or(gMgr().getLoginManager()->getLastLoginTime().value_or(0));
  return sendToGameServer<RequestGetHongBaoRecord>(*this, pf::Table{{"uid", uid}, {"time", after}},
                                                   &HongBaoManager::onRecord);
}

void HongBaoManager::onRecord(RequestBase& answer, const pf::Table&) {
  if (answer.getCode() == NetCode::OK) {
    const std::vector<pf::Table> records = rowsOf(pf::TableReader::field(answer.getResponseTable(), "redRecord"));
    // The new list replaces the pending one, including records not yet shown; an empty answer
    // leaves the queue empty.
    hongBaoGetRecord_.assign(records.begin(), records.end());
    if (!records.empty()) {
      // The last row's time becomes the start of the next request, which counts on the server
      // sending the newest record last. Without rows or a numeric time, the old start stays.
      const pf::Table& time = pf::TableReader::field(records.back(), "time");
      if (time.is_number()) lastRecordTime_ = time.get<std::int64_t>();
    }
  }
  sendMsg(kRecordEvent, announced(answer));
}

SendResult HongBaoManager::requestHongBaoRecycle(long long level, long long version) {
  const std::int64_t uid = storedUid();
  if (!uid) return {false, kNoUidMessage};
  return sendToGameServer<RequestHongBaoRecycle>(
      *this, pf::Table{{"uid", uid}, {"level", level}, {"verison", version}}, &HongBaoManager::onRecycle);
}

void HongBaoManager::onRecycle(RequestBase& answer, const pf::Table&) {
  // Built before the code is checked, since a failed answer is announced as well, then without
  // awardData.
  pf::Table payload = announced(answer);
  if (answer.getCode() == NetCode::OK) {
    const pf::Table data = answer.getResponseTable();
    // An answer without the balance leaves the one held: the exchange is not known to have cost.
    remainMoney_ = pf::TableReader::fieldOr(data, "red", remainMoney_);
    const std::any built = answerAward(data);
    // The pointer form of any_cast gives null instead of throwing when another type is held. A
    // missing or null award becomes an empty items list, so listeners can read awardData.items
    // after every OK answer.
    const auto* award = std::any_cast<AwardDataPtr>(&built);
    payload["awardData"] = award && *award ? (*award)->toTable() : pf::Table{{"items", pf::Table::array()}};
  }
  sendMsg(kRecycleEvent, payload);
}

}  // namespace mj
