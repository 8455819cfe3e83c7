/*
 * Runs two separate reliefs and reports their results through sendMsg. Online, an offer arrives by
 * updateReliefInfo or onReliefInfo and is held in netRelief_; requestReliefAward sends its index
 * to the server, and onReliefAward then asks for fresh information. In single play the counters
 * live in one table entry reached through beanRelief, which opens the store when needed, and a
 * payment goes straight to the user manager. The amount of the next single-play relief is drawn
 * ahead and stored, so the dialog can show it before it is paid.
 */
#include "services/models/relief/ReliefManager.h"

#include <vector>

#include "services/ManagerRegistry.h"
#include "services/configs/AlertIdConfig.h"
#include "services/configs/ItemIdConfig.h"
#include "services/configs/fromExcel/ReliefSingleConfig.h"
#include "services/models/user/UserManager.h"
#include "services/network/NetCode.h"
#include "services/network/request/user/UserRequests.h"
#include "services/utils/GameState.h"
#include "services/utils/LocalDataKeys.h"
#include "services/utils/LocalStore.h"
#include "services/utils/Log.h"
#include "services/utils/MsgManager.h"
#include "services/utils/RandomFunctions.h"
#include "services/utils/StateFileConfig.h"
#include "services/utils/VKData.h"
#include "services/utils/VKTime.h"
#include "platform/base/TableReader.h"

namespace mj {

namespace {

constexpr const char* kBeanReliefData = "beanReliefData";

const std::vector<pf::Table>& reliefRows() { return ReliefSingleConfig().get().rows(); }

// A missing field reads as 0, so an entry without counters has no award left and a row without a
// weight adds 0 to the draw.
long long whole(const pf::Table& table, const char* key) { return pf::TableReader::fieldOr(table, key, 0LL); }

// A row position (from 1) of the relief table drawn by the weights of one column; 0 for an empty table.
int drawPosition(const char* weightColumn) {
  std::vector<long long> weights;
  for (const pf::Table& row : reliefRows()) weights.push_back(whole(row, weightColumn));
  return RandomWithWeight(weights).index;
}

// Positions count from 1 and rows from 0, so position 3 reads row 2. An empty table gives position
// 0 and an amount of 0.
long long drawAwardValue() {
  const int position = drawPosition("weight");
  return position > 0 ? whole(reliefRows()[position - 1], "goldCount") : 0;
}

// With a maximum of 2, counts 0 and 1 still have an award left and 2 has none; a maximum of 0 or
// less means no relief at all.
bool hasAwardLeft(long long did, long long max) { return max > 0 && did < max; }

std::int64_t storedUid() { return pf::TableReader::fieldOr(VKData(), kUid, std::int64_t{0}); }

}  // namespace

ReliefManager::ReliefManager() = default;
ReliefManager::~ReliefManager() = default;

void ReliefManager::init() {
  ManagerBase::init();
  openSingleState();
}

// An amount already drawn into the counters stays as it is; the reloaded rows count from the next
// draw on.
void ReliefManager::reloadConfig() { ReliefSingleConfig().reload(); }

// Only the online offer is renewed here; the single-play counters start again in
// checkSingleRelief.
void ReliefManager::didChangeDay() { requestReliefInfo(storedUid()); }

void ReliefManager::updateReliefInfo(const pf::Table& info) {
  netRelief_ = ReliefData::create(info);
  // Information from which no offer can be built is taken to mean that everything has been
  // claimed.
  didGetAllRelief_ = netRelief_ == nullptr;
  sendMsg(kReliefInfoEvent, pf::Table{{"code", NetCode::OK}, {"data", netRelief_ ? netRelief_->toRecordTable() : pf::Table()}});
}

// Frees only the claim flag; the held offer and the single-play counters stay.
void ReliefManager::clearLocalData() { requestingReliefAward_ = false; }

// After a disconnect the answer to a claim may never come, so the flag is cleared too; otherwise
// requestReliefAward would keep refusing.
void ReliefManager::dropNetRelief() {
  didGetAllRelief_ = false;
  netRelief_.reset();
  requestingReliefAward_ = false;
}

// ---- online ----

SendResult ReliefManager::requestReliefInfo(std::int64_t uid) {
  return sendToGameServer<RequestReliefInfo>(*this, pf::Table{{"uid", uid}}, &ReliefManager::onReliefInfo);
}

void ReliefManager::onReliefInfo(RequestBase& answer, const pf::Table&) {
  const int code = answer.getCode();
  // The pointer form of any_cast gives null, and does not throw, when the answer holds no model of
  // this type.
  const auto* built = std::any_cast<ReliefDataPtr>(&answer.getResponseModel());
  const ReliefDataPtr record = built ? *built : nullptr;
  // Codes other than these two leave the held offer and the flag untouched, but the event below
  // still goes out with the code.
  if (code == NetCode::OK) {
    netRelief_ = record;
    didGetAllRelief_ = false;
  } else if (code == NetCode::USR::RELIEF_USE_UP) {
    netRelief_.reset();
    didGetAllRelief_ = true;
  }
  sendMsg(kReliefInfoEvent, pf::Table{{"data", record ? record->toRecordTable() : pf::Table()}, {"code", code}});
}

SendResult ReliefManager::requestReliefAward(std::int64_t uid, std::shared_ptr<ReliefData> relief) {
  if (!relief) relief = netRelief_;
  if (!relief) return {false, kNoReliefMessage};
  if (requestingReliefAward_) return {false, kRequestingMessage};
  // Set before the send, so that an answer handled during the send would clear the flag and not be
  // overwritten by it afterwards.
  requestingReliefAward_ = true;
  // The callback keeps its own share of the offer, because netRelief_ may be replaced or dropped
  // before the answer arrives and the total must come from the offer that was claimed.
  auto request = std::make_shared<RequestReliefAward>(
      pf::Table{{"uid", uid}, {"index", relief->getIndex()}},
      [this, relief](RequestBase& answer) { onReliefAward(answer, relief); });
  SendResult sent = gSocketClient().sendGameServer(request);
  // A request that never left gets no answer: it must not keep the next claim back.
  if (!sent) requestingReliefAward_ = false;
  return sent;
}

void ReliefManager::onReliefAward(RequestBase& answer, const std::shared_ptr<ReliefData>& sent) {
  requestingReliefAward_ = false;
  const int code = answer.getCode();
  if (code == NetCode::OK) {
    // The paid offer stays held until the answer to this request replaces it.
    requestReliefInfo(storedUid());
  } else if (code == NetCode::USR::RELIEF_USE_UP) {
    netRelief_.reset();
    didGetAllRelief_ = true;
  }
  pf::Table data = answer.getResponseTable();
  // The total is added by key below, which needs an object even when the answer carried no table.
  if (!data.is_object()) data = pf::Table::object();
  // Set for every code, also a refusal, so listeners must look at the code first. Relief gold 1000
  // with 200 added gives 1200.
  data["totalGold"] = sent->getReliefGold() + sent->getAddGold();
  sendMsg(kReliefEvent, pf::Table{{"data", data}, {"code", code}});
}

SendResult ReliefManager::doGetNetRelief() { return requestReliefAward(storedUid()); }

bool ReliefManager::checkNetRelief() const {
  return netRelief_ && hasAwardLeft(netRelief_->getDidAwardTimes(), netRelief_->getMaxAwardTimes());
}

// A maximum of 5 with 2 awards taken leaves 3; without an offer or a positive maximum the count is
// 0.
long long ReliefManager::getNetReliefRemainCount() const {
  if (!netRelief_ || netRelief_->getMaxAwardTimes() <= 0) return 0;
  return netRelief_->getMaxAwardTimes() - netRelief_->getDidAwardTimes();
}

long long ReliefManager::getDidAwardTimes() const {
  if (!netRelief_ || netRelief_->getMaxAwardTimes() <= 0) return 0;
  return netRelief_->getDidAwardTimes();
}

// ---- single play ----

pf::Table ReliefManager::freshBeanRelief() {
  // The time marks the start of these counters and is not changed by a payment; checkSingleRelief
  // compares its day with today.
  return {{"awardValue", drawAwardValue()},
          {"didAwardTimes", 0},
          {"maxAwardTimes", kSingleReliefsPerDay},
          {"lastReliefTime", VKTime::GetCurrentTime()}};
}

void ReliefManager::openSingleState() {
  bool fresh = false;
  LocalStore::Opened store =
      LocalStore::open(kReliefDataFileName, [] { return pf::Table{{kBeanReliefData, freshBeanRelief()}}; }, fresh);
  singleData_ = std::move(store.data);
  singleState_ = std::move(store.state);
}

// The reference points into singleData_, so writes through it change the stored table, but they
// reach the file only through saveSingleState.
pf::Table& ReliefManager::beanRelief() {
  if (!singleData_) openSingleState();
  pf::Table& entry = (*singleData_)[kBeanReliefData];
  // A missing or damaged entry is replaced by fresh counters and saved at once.
  if (!entry.is_object()) {
    entry = freshBeanRelief();
    saveSingleState();
  }
  return entry;
}

void ReliefManager::saveSingleState() {
  if (singleState_ && singleData_) singleState_->delaySave(singleData_, kStateFileSaveDelay);
}

// Builds a record from the two numbers alone, so it keeps its values when the entry changes later.
std::shared_ptr<ReliefData> ReliefManager::singleCounts() {
  const pf::Table& entry = beanRelief();
  return ReliefData::create(
      {{"didAwardTimes", whole(entry, "didAwardTimes")}, {"maxAwardTimes", whole(entry, "maxAwardTimes")}});
}

bool ReliefManager::checkSingleRelief() {
  pf::Table& entry = beanRelief();
  // A new day starts the counters again; they are written with the next relief.
  const pf::Table& last = pf::TableReader::field(entry, "lastReliefTime");
  // A time that is not a number counts as 0, which lies on an earlier day and so restarts the
  // counters.
  if (!VKTime::IsToday(last.is_number() ? last.get<std::int64_t>() : 0)) entry = freshBeanRelief();
  return hasAwardLeft(whole(entry, "didAwardTimes"), whole(entry, "maxAwardTimes"));
}

std::shared_ptr<ReliefData> ReliefManager::getSingleReliefData() {
  const pf::Table& entry = beanRelief();
  const long long awardValue = whole(entry, "awardValue");
  pf::Table items = pf::Table::array();
  long long index = 1;
  for (const pf::Table& row : reliefRows()) {
    items.push_back({{"id", ItemId::kBean}, {"count", whole(row, "goldCount")}});
    // With amounts 1000, 2000 and 3000 and a stored 2000, the index is 2. Equal amounts give the
    // last such row; an amount no longer in the table leaves 1.
    if (whole(row, "goldCount") == awardValue) index = static_cast<long long>(items.size());
  }
  // The unopened boxes show two amounts drawn on their own weights; they may repeat.
  pf::Table show = pf::Table::array();
  for (int box = 0; box < 2; ++box) {
    if (const int drawn = drawPosition("showWeight"); drawn > 0) show.push_back(drawn);
  }
  return ReliefData::create({{"didAwardTimes", whole(entry, "didAwardTimes")},
                             {"maxAwardTimes", whole(entry, "maxAwardTimes")},
                             {"index", index},
                             {"awardData", {{"items", items}}},
                             {"show", show}});
}

// Call checkSingleRelief first: it is the one that restarts the counters of an earlier day.
void ReliefManager::doGetSingleRelief() {
  // Taken before the count goes up: the first relief of a day reports 0 taken while the entry
  // already holds 1.
  const auto before = singleCounts();
  pf::Table& entry = beanRelief();
  int code = NetCode::USR::RELIEF_USE_UP;
  if (hasAwardLeft(whole(entry, "didAwardTimes"), whole(entry, "maxAwardTimes"))) {
    code = NetCode::OK;
    // Read before the next amount is drawn over it, so the player gets the amount the dialog
    // showed.
    const long long award = whole(entry, "awardValue");
    entry["didAwardTimes"] = whole(entry, "didAwardTimes") + 1;
    entry["awardValue"] = drawAwardValue();
    saveSingleState();
    // The own seat of a running round reads its beans from the store, so it gains them too.
    gMgr().getUserManager()->addBean(award);
  }
  sendMsg(kSingleReliefEvent, pf::Table{{"data", before->toTable()}, {"code", code}});
}

void ReliefManager::doGetRelief(int alertId) {
  if (alertId == AlertId::kBeanRelief) {
    doGetSingleRelief();
  } else if (alertId == AlertId::kGoldRelief) {
    doGetNetRelief();
  }
}

}  // namespace mj
