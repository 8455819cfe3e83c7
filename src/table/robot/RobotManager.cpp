/*
 * Keeps a gold-and-streak record per single-play uid in a local state file and merges it with
 * profile data when a game needs a player table. Records are reached through players(), which
 * opens the file on first use, and getRobotData() hands out copies, so a changed record has to go
 * back through saveRobotData(). setRobotData() changes the record in memory; its callers then
 * request the delayed save(). The own seat's gold is also held in bean_, which setRobotData()
 * refreshes along with the record.
 */
#include "table/robot/RobotManager.h"

#include <algorithm>
#include <charconv>
#include <string>

#include "services/ManagerRegistry.h"
#include "services/configs/IdConfig.h"
#include "services/configs/fromExcel/SingleRobotInfoConfig.h"
#include "table/games/gameSingle/GameSingleManager.h"
#include "table/seat/SeatPlayerData.h"
#include "table/ai/KParamsData.h"
#include "services/utils/LocalDataKeys.h"
#include "services/utils/GameState.h"
#include "services/utils/LocalStore.h"
#include "services/utils/StateFileConfig.h"
#include "services/utils/VKData.h"
#include "platform/base/TableReader.h"

namespace mj {

namespace {

// The bound is inclusive: -1000 and -1001 pass, while -999 and 0 do not.
bool isSingleUid(int uid) { return uid <= kSelfRobotId; }

pf::Table newContents() { return {{"KParamsArr", pf::Table::array()}, {"playerArr", pf::Table::object()}}; }

std::optional<int> uidOf(const std::string& text) {
  int uid = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), uid);
  // The whole text has to be one number that fits an int: "-1001" gives -1001, while "12a" stops
  // early and an empty text or an overflow reports an error, so each of these gives none.
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return uid;
}

}  // namespace

RobotManager::RobotManager() = default;
RobotManager::~RobotManager() = default;

void RobotManager::init() {
  ManagerBase::init();
  openFile();
  const pf::Table& stored = (*data_)["KParamsArr"];
  kParams_.clear();
  if (stored.is_array()) {
    for (const auto& row : stored) kParams_.push_back(KParamsData::create(row));
  }
}

void RobotManager::initConfig() {
  // A fresh map replaces the old one, so uids dropped from the config disappear on reload and
  // pointers from getRobotInfoWithUid() stop being valid. Of two rows with the same uid the later
  // one stays.
  profiles_.emplace();
  for (const auto& row : SingleRobotInfoConfig().get().rows()) {
    if (row.contains("uid") && row["uid"].is_number_integer()) (*profiles_)[row["uid"].get<int>()] = row;
  }
}

void RobotManager::reloadConfig() {
  SingleRobotInfoConfig().reload();
  initConfig();
}

const pf::Table* RobotManager::getRobotInfoWithUid(int uid) {
  if (!profiles_) initConfig();
  auto found = profiles_->find(uid);
  return found == profiles_->end() ? nullptr : &found->second;
}

std::optional<pf::Table> RobotManager::getSingleGamePlayerTable(int uid) {
  const std::optional<pf::Table> record = getRobotData(uid);
  if (!record) return std::nullopt;
  pf::Table player = {{"uid", (*record)["uid"]},
                      {"gold", (*record)["gold"]},
                      {"wins", (*record)["wins"]},
                      {"curWins", (*record)["curWins"]}};
  // The own seat shows the player's own settings; a robot its profile row.
  const pf::Table* profile = uid == kSelfRobotId ? nullptr : getRobotInfoWithUid(uid);
  // An absent profile, a missing key and a null value all end in the fallback, so the player table
  // never carries a null in these fields.
  auto field = [&](const char* robotKey, const char* ownKey, const pf::Table& fallback) {
    const pf::Table& source = uid == kSelfRobotId ? VKData() : (profile ? *profile : pf::Table());
    const char* key = uid == kSelfRobotId ? ownKey : robotKey;
    if (source.is_object() && source.contains(key) && !source[key].is_null()) return source[key];
    return fallback;
  };
  player["nickname"] = field("nickname", kNickname, uid == kSelfRobotId ? "自己" : "雀友");
  player["sex"] = field("sex", kSex, 0);
  // A robot's title is an id of the title table; the own seat's is the stored title text. Without
  // one the seat reads as a newcomer.
  player["title"] = field("title", kTitle, "雀坛新丁");
  player["lv"] = field("lv", kLv, 1);
  player["city"] = field("city", kCity, "中国");
  return player;
}

void RobotManager::setAiKParams(const pf::Table& rows) {
  // Anything but an array counts as an empty list, which clears the rows in memory and, if the
  // file held some, there too.
  const pf::Table list = rows.is_array() ? rows : pf::Table::array();
  kParams_.clear();
  for (const auto& row : list) kParams_.push_back(KParamsData::create(row));
  if (!data_) openFile();
  if ((*data_)["KParamsArr"] != list) {
    (*data_)["KParamsArr"] = list;
    save();
  }
}

std::shared_ptr<KParamsData> RobotManager::getAiKParamsWithIndex(std::size_t index) const {
  // The null check covers a slot without an object; such a slot still counts, so later rows keep
  // their index.
  if (index < kParams_.size() && kParams_[index]) return kParams_[index];
  return KParamsData::create({{"badDrawWeight", 100},
                              {"bestDrawWeight", 100},
                              {"doublePro", 50},
                              {"goodDrawWeight", 100},
                              {"maxPointDouble", 0},
                              {"minPointWin", 1000000},
                              {"normalDrawWeight", 100},
                              {"notBeChowWin", false},
                              {"randomDrawWeight", 100}});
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
  // Without a state object the change stays in memory only.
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
  return records[key];
}

bool RobotManager::setRobotData(int uid, const pf::Table& values) {
  if (!isSingleUid(uid) || !values.is_object()) return false;
  const long long gold = pf::TableReader::fieldOr(values, "gold", 0LL);
  // Builds the record anew rather than merging, so values of {gold: 500} leave wins and curWins at
  // 0. Callers that change one field therefore pass the full record from getRobotData().
  players()[std::to_string(uid)] = {{"uid", uid},
                                    {"gold", gold},
                                    {"wins", pf::TableReader::fieldOr(values, "wins", 0LL)},
                                    {"curWins", pf::TableReader::fieldOr(values, "curWins", 0LL)}};
  if (uid == kSelfRobotId && values.contains("gold")) setCachedBean(gold);
  return true;
}

bool RobotManager::saveRobotData(int uid, const pf::Table& values) {
  if (!setRobotData(uid, values)) return false;
  save();
  return true;
}

void RobotManager::setCachedBean(long long bean) {
  bean_ = bean;
  // A single table on screen shows the new amount.
  if (gMgr().hasManager(kGameSingleManagerPath)) gMgr().getGameSingleManager()->updateProfileGold(bean);
}

void RobotManager::setBeanWithDict(const pf::Table& dict) {
  if (!dict.is_object() || dict.empty()) return;
  bool changed = false;
  for (const auto& [key, values] : dict.items()) {
    const std::optional<int> uid = uidOf(key);
    // Entries with a malformed key, a uid above -1000 or values that are not an object are skipped
    // without stopping the rest; one accepted entry is enough to save.
    if (uid && setRobotData(*uid, values)) changed = true;
  }
  if (changed) save();
}

long long RobotManager::getBean() {
  if (!bean_) {
    // Looks the record up without creating it, unlike getRobotData(), so asking for the beans adds
    // no record. The result is kept, and later changes arrive through setCachedBean().
    const pf::Table& records = players();
    const auto own = records.find(std::to_string(kSelfRobotId));
    bean_ = own != records.end() ? pf::TableReader::fieldOr(*own, "gold", 0LL) : 0;
  }
  return *bean_;
}

void RobotManager::setBean(long long bean) {
  // The record takes the amount too, so that a later change starts from it and the file keeps it.
  std::optional<pf::Table> record = getRobotData(kSelfRobotId);
  if (!record) return;
  (*record)["gold"] = bean;
  saveRobotData(kSelfRobotId, *record);
}

void RobotManager::addBean(long long amount, int uid) {
  if (amount == 0) return;
  // Starts from the stored gold and stops at 0: with 300 stored, -500 leaves 0 and +200 leaves
  // 500. A uid without a record yet starts from 0.
  std::optional<pf::Table> record = getRobotData(uid);
  if (!record) return;
  (*record)["gold"] = std::max<long long>(0, pf::TableReader::fieldOr(*record, "gold", 0LL) + amount);
  saveRobotData(uid, *record);
}

}  // namespace mj
