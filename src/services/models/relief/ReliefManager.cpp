#include "services/models/relief/ReliefManager.h"

#include <vector>

#include "services/ManagerRegistry.h"
#include "services/configs/AlertIdConfig.h"
#include "services/configs/ItemIdConfig.h"
#include "services/configs/fromExcel/ReliefSingleConfig.h"
#include "services/models/user/UserManager.h"
#include "services/network/NetCode.h"
#include "services/utils/GameState.h"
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

long long whole(const pf::Table& table, const char* key) { return pf::TableReader::fieldOr(table, key, 0LL); }

// A row position (from 1) of the relief table drawn by the weights of one column; 0 for an empty table.
int drawPosition(const char* weightColumn) {
  std::vector<long long> weights;
  for (const pf::Table& row : reliefRows()) weights.push_back(whole(row, weightColumn));
  return RandomWithWeight(weights).index;
}

long long drawAwardValue() {
  const int position = drawPosition("weight");
  return position > 0 ? whole(reliefRows()[position - 1], "goldCount") : 0;
}

bool hasAwardLeft(long long did, long long max) { return max > 0 && did < max; }

}  // namespace

ReliefManager::ReliefManager() = default;
ReliefManager::~ReliefManager() = default;

void ReliefManager::init() {
  ManagerBase::init();
  openSingleState();
}

void ReliefManager::reloadConfig() { ReliefSingleConfig().reload(); }

void ReliefManager::updateReliefInfo(const pf::Table&) {
  print_manager("ReliefManager:updateReliefInfo");
}

void ReliefManager::clearLocalData() {
  print_manager("ReliefManager:clearLocalData");
}

bool ReliefManager::checkNetRelief() {
  const auto relief = getNetReliefData();
  return relief && hasAwardLeft(relief->getDidAwardTimes(), relief->getMaxAwardTimes());
}

// ---- single play ----

pf::Table ReliefManager::freshBeanRelief() {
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

pf::Table& ReliefManager::beanRelief() {
  if (!singleData_) openSingleState();
  pf::Table& entry = (*singleData_)[kBeanReliefData];
  if (!entry.is_object()) {
    entry = freshBeanRelief();
    saveSingleState();
  }
  return entry;
}

void ReliefManager::saveSingleState() {
  if (singleState_ && singleData_) singleState_->delaySave(singleData_, kStateFileSaveDelay);
}

std::shared_ptr<ReliefData> ReliefManager::singleCounts() {
  const pf::Table& entry = beanRelief();
  return ReliefData::create(
      {{"didAwardTimes", whole(entry, "didAwardTimes")}, {"maxAwardTimes", whole(entry, "maxAwardTimes")}});
}

bool ReliefManager::checkSingleRelief() {
  pf::Table& entry = beanRelief();
  // A new day starts the counters again; they are written with the next relief.
  const pf::Table& last = pf::TableReader::field(entry, "lastReliefTime");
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

void ReliefManager::doGetSingleRelief() {
  const auto before = singleCounts();
  pf::Table& entry = beanRelief();
  int code = NetCode::USR::RELIEF_USE_UP;
  if (hasAwardLeft(whole(entry, "didAwardTimes"), whole(entry, "maxAwardTimes"))) {
    code = NetCode::OK;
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
    print_manager("ReliefManager:doGetRelief online relief is claimed through the server");
  }
}

}  // namespace mj
