/*
 * Keeps the single-play records in one table, loaded from the robot state file and written back
 * after a delay. The record methods reach it through players(), which opens the file on first
 * need, so they also work before init. setRobotData changes memory only; the methods that call it
 * do the saving. The own seat's gold is cached in bean_ as well, which setRobotData refreshes when
 * it is given a gold value.
 */
#include "app/models/robot/RobotManager.h"

#include <charconv>
#include <string>

#include "app/configs/IdConfig.h"
#include "app/utils/GameState.h"
#include "app/utils/LocalStore.h"
#include "app/utils/StateFileConfig.h"
#include "app/utils/VKData.h"

namespace mj {

namespace {

bool isSingleUid(int uid) { return uid <= kSelfRobotId; }

pf::Table newContents() { return {{"KParamsArr", pf::Table::array()}, {"playerArr", pf::Table::object()}}; }

long long numberOf(const pf::Table& values, const char* key) {
  const auto it = values.find(key);
  return it != values.end() && it->is_number() ? it->get<long long>() : 0;
}

// The whole text must be a number: "-1000" gives -1000, while "12a", an empty text or a value
// beyond int gives none.
std::optional<int> uidOf(const std::string& text) {
  int uid = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), uid);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return uid;
}

}  // namespace

RobotManager::RobotManager() = default;
RobotManager::~RobotManager() = default;

void RobotManager::init() {
  ManagerBase::init();
  openFile();
}

void RobotManager::openFile() {
  bool firstRun = false;
  LocalStore::Opened store = LocalStore::open(kRobotDataFileName, newContents, firstRun);
  data_ = std::move(store.data);
  state_ = std::move(store.state);
  // A file that holds a map but no record list gets an empty one.
  if (!data_->contains("playerArr") || !(*data_)["playerArr"].is_object()) {
    (*data_)["playerArr"] = pf::Table::object();
    save();
  }
}

pf::Table& RobotManager::players() {
  if (!data_) openFile();
  return (*data_)["playerArr"];
}

void RobotManager::save() {
  if (state_) state_->delaySave(data_, kStateFileSaveDelay);
}

std::optional<pf::Table> RobotManager::getRobotData(std::optional<int> uid) {
  if (!uid || !isSingleUid(*uid)) return std::nullopt;
  pf::Table& records = players();
  const std::string key = std::to_string(*uid);
  if (!records.contains(key)) {
    records[key] = {{"uid", *uid}, {"gold", 0}, {"wins", 0}, {"curWins", 0}};
    save();
  }
  // The caller gets a copy, so its changes count only once they go back through setRobotData and
  // are saved.
  return records[key];
}

bool RobotManager::setRobotData(int uid, const pf::Table& values) {
  if (!isSingleUid(uid) || !values.is_object()) return false;
  const long long gold = numberOf(values, "gold");
  // The record is replaced whole, so a streak missing from the values becomes 0; addBean therefore
  // starts from the full record.
  players()[std::to_string(uid)] = {
      {"uid", uid}, {"gold", gold}, {"wins", numberOf(values, "wins")}, {"curWins", numberOf(values, "curWins")}};
  if (uid == kSelfRobotId && values.contains("gold")) bean_ = gold;
  return true;
}

void RobotManager::setBeanWithDict(const pf::Table& dict) {
  if (!dict.is_object() || dict.empty()) return;
  bool changed = false;
  for (const auto& [key, values] : dict.items()) {
    const std::optional<int> uid = uidOf(key);
    if (uid && setRobotData(*uid, values)) changed = true;
  }
  if (changed) save();
}

long long RobotManager::getBean() {
  if (!bean_) {
    const pf::Table& records = players();
    const auto own = records.find(std::to_string(kSelfRobotId));
    // A missing record is cached as 0 too, without creating one.
    bean_ = own != records.end() ? numberOf(*own, "gold") : 0;
  }
  return *bean_;
}

void RobotManager::setBean(long long bean) {
  // Works by the difference, which leaves the streaks alone: with 300 held, setBean(500) adds 200.
  addBean(bean - getBean(), kSelfRobotId);
}

void RobotManager::addBean(long long amount, int uid) {
  std::optional<pf::Table> record = getRobotData(uid);
  if (!record) return;
  (*record)["gold"] = numberOf(*record, "gold") + amount;
  setRobotData(uid, *record);
  save();
}

}  // namespace mj
