/*
 * Keeps the tutorial's tables and records how far the player has come in each of its strands. The
 * tables are copied from the shared config holders on first use, and the guide lines and the last
 * private step are derived from those copies, so a reload has to renew both. Mainline and
 * private-room progress goes through getValue and setValue, while the table-guide flags sit in
 * gameData_ and reach their file only through saveGameState. Finishing the last mainline step, or
 * the skip event, ends in setMainlineGuideFinish.
 */
#include "services/models/guide/GuideManager.h"

#include "services/ManagerRegistry.h"
#include "services/configs/UmengConfig.h"
#include "services/configs/fromExcel/GameTypeGuideConfig.h"
#include "services/configs/fromExcel/GuideConfig.h"
#include "services/configs/fromExcel/GuideFontConfig.h"
#include "services/configs/fromExcel/PrivateGuideConfig.h"
#include "services/utils/GameState.h"
#include "services/utils/LocalDataKeys.h"
#include "services/utils/LocalStore.h"
#include "services/utils/MsgManager.h"
#include "services/utils/OnlineParamManager.h"
#include "services/utils/StateFileConfig.h"
#include "services/utils/UserDefaultManager.h"

namespace mj {

namespace {

constexpr const char* kGuideData = "guideData";

// Null, a number or text all read as false; only a real boolean true counts.
bool flagOf(const pf::Table& value) { return value.is_boolean() && value.get<bool>(); }

// The first matching row wins. A row without an id reads as -1, and no match gives a null table.
pf::Table rowById(const std::vector<pf::Table>& rows, int id) {
  for (const pf::Table& row : rows) {
    if (row.value("id", -1) == id) return row;
  }
  return nullptr;
}

}  // namespace

void GuideManager::init() {
  ManagerBase::init();
  initGameState();
  initConfig();
}

void GuideManager::initEventListener() {
  ManagerBase::initEventListener();
  regMsg(this, [this](const std::string&, const BusPayload&) { setMainlineGuideFinish(); }, kSkipMainlineGuideEvent);
}

void GuideManager::initGameState() {
  bool empty = false;
  LocalStore::Opened store = LocalStore::open(kGameTypeGuideDataFileName, [] { return pf::Table::object(); }, empty);
  gameData_ = std::move(store.data);
  gameState_ = std::move(store.state);
}

// The reference leads into gameData_, so writes through it change the stored flags at once but
// need saveGameState to last. initGameState replaces the table and ends the reference.
pf::Table& GuideManager::getGameTypeGuideData() {
  if (!gameData_) initGameState();
  pf::Table& data = *gameData_;
  if (!data.contains(kGuideData) || !data[kGuideData].is_object()) {
    data[kGuideData] = pf::Table::object();
    saveGameState();
  }
  return data[kGuideData];
}

void GuideManager::saveGameState() {
  if (gameState_ && gameData_) gameState_->save(*gameData_);
}

void GuideManager::initConfig() {
  getGuideConfig();
  getPrivateGuideConfig();
  getGuideFontConfig();
  if (!gameTypeGuideConfig_) gameTypeGuideConfig_ = GameTypeGuideConfig().get().rows();
  deriveLines();
  deriveLastPrivateStep();
}

void GuideManager::reloadConfig() {
  // The holders reload first and the copies are dropped next; a copy left in place would make
  // initConfig derive from the old rows.
  for (DataTableHolder* table : {&GuideConfig(), &PrivateGuideConfig(), &GameTypeGuideConfig(), &GuideFontConfig()}) {
    table->reload();
  }
  guideConfig_.reset();
  privateGuideConfig_.reset();
  gameTypeGuideConfig_.reset();
  guideFontConfig_.reset();
  initConfig();
}

const std::vector<pf::Table>& GuideManager::getGuideConfig() {
  if (!guideConfig_) guideConfig_ = GuideConfig().get().rows();
  return *guideConfig_;
}

const std::vector<pf::Table>& GuideManager::getPrivateGuideConfig() {
  if (!privateGuideConfig_) privateGuideConfig_ = PrivateGuideConfig().get().rows();
  return *privateGuideConfig_;
}

const std::vector<pf::Table>& GuideManager::getGuideFontConfig() {
  if (!guideFontConfig_) guideFontConfig_ = GuideFontConfig().get().rows();
  return *guideFontConfig_;
}

void GuideManager::deriveLines() {
  // Without the clear, a second run would add to the old counts and keep the old first ids.
  lines_.clear();
  for (const pf::Table& row : getGuideConfig()) {
    const int line = row.value("guideLine", 0);
    auto [entry, first] = lines_.try_emplace(line);
    if (first) entry->second.startId = row.value("id", 0);
    ++entry->second.count;
    entry->second.isExcuteAllToDone = flagOf(row.value("isExcuteAllToDone", pf::Table()));
  }
}

// Finds the last row whose id equals its place in the table, counted from 1. Ids 1, 2, 5, 4 give
// 4: the third row does not match, but the fourth does. With no match the result is 0.
void GuideManager::deriveLastPrivateStep() {
  privateLastStep_ = 0;
  int position = 0;
  for (const pf::Table& row : getPrivateGuideConfig()) {
    ++position;
    if (row.value("id", -1) == position) privateLastStep_ = position;
  }
}

pf::Table GuideManager::getConfigGuideStepById(int stepId) { return rowById(getGuideConfig(), stepId); }

pf::Table GuideManager::getPrivateGuideStepById(int stepId) { return rowById(getPrivateGuideConfig(), stepId); }

std::optional<GuideManager::GuideLine> GuideManager::getGuideLine(int line) {
  if (!guideConfig_) deriveLines();
  auto found = lines_.find(line);
  if (found == lines_.end()) return std::nullopt;
  return found->second;
}

int GuideManager::getMainlineGuideLastStep() {
  const std::optional<GuideLine> line = getGuideLine(1);
  return line ? line->startId + line->count - 1 : 0;
}

bool GuideManager::isOpen() { return gMgr().getOnlineParamManager()->getBoolValueWithVersionCode(kConfigGuideOpen); }

bool GuideManager::isMainlineGuideFinish() const { return flagOf(getValue(kIsGuideFinish)); }

void GuideManager::setMainlineGuideFinish() {
  // Starts from the stored progress so that the flags of other lines survive. This is a copy,
  // which is why it is written back below.
  pf::Table steps = getGuideProgress();
  for (const pf::Table& row : getGuideConfig()) {
    if (row.value("guideLine", 0) == 1) steps[std::to_string(row.value("id", 0))] = true;
  }
  setValue(kGuideProgress, steps);
  setValue(kIsGuideFinish, true);
}

pf::Table GuideManager::getGuideProgress() const {
  const pf::Table stored = getValue(kGuideProgress);
  return stored.is_object() ? stored : pf::Table::object();
}

std::optional<bool> GuideManager::isDoneGuideStep(int stepId) const {
  // A step saved as false gives false, while one never saved gives none; callers can tell the two
  // apart.
  const pf::Table done = getGuideProgress().value(std::to_string(stepId), pf::Table());
  if (!done.is_boolean()) return std::nullopt;
  return done.get<bool>();
}

void GuideManager::saveGuideStepState(int line, int stepId, bool state) {
  pf::Table steps = getGuideProgress();
  steps[std::to_string(stepId)] = state;
  setValue(kGuideProgress, steps);
  // Comes after the save because setMainlineGuideFinish reads the progress back. Only the last
  // step triggers it, and that also marks earlier steps done, even skipped ones.
  if (state && line == 1 && stepId == getMainlineGuideLastStep()) setMainlineGuideFinish();
}

bool GuideManager::isPrivateGuideDone() const { return flagOf(getValue(kIsPrivateGuideFinish)); }

void GuideManager::setPrivateGuideDone() { setValue(kIsPrivateGuideFinish, true); }

bool GuideManager::isPrivateFinalStep(int stepId) {
  if (!privateGuideConfig_) deriveLastPrivateStep();
  return stepId == privateLastStep_;
}

bool GuideManager::isValidCurGuideStep(int line, std::optional<int> stepId) {
  if (!stepId) return false;
  const std::optional<GuideLine> rows = getGuideLine(line);
  if (!rows || rows->count == 0) return false;
  // For startId 5 and 3 rows the steps are 5 to 7, so 7 passes and 8 does not.
  return *stepId < rows->startId + rows->count;
}

std::optional<pf::Table> GuideManager::getGameTypeGuideConfigById(int gameType) {
  if (!gameTypeGuideConfig_) gameTypeGuideConfig_ = GameTypeGuideConfig().get().rows();
  pf::Table row = rowById(*gameTypeGuideConfig_, gameType);
  if (row.is_null()) return std::nullopt;
  return row;
}

bool GuideManager::didNeedGuide(const RoomData& room) {
  const std::optional<pf::Table> row = getGameTypeGuideConfigById(room.getGameType());
  if (!row) return false;
  const pf::Table modes = row->value("modeArr", pf::Table::array());
  bool inMode = false;
  for (const pf::Table& mode : modes) inMode = inMode || (mode.is_number() && mode.get<int>() == room.getModeType());
  // Leaving before the flags are touched means that a room in another mode does not mark the guide
  // owed.
  if (!inMode) return false;
  pf::Table& flags = getGameTypeGuideData();
  const std::string key = std::to_string(room.getGameType());
  if (!flags.contains(key)) {
    // The mark stays 0, so later calls keep returning true until setGameTypeGuideDone writes 1.
    flags[key] = 0;
    saveGameState();
    return true;
  }
  // Only an owed guide (0) is due; a finished one (1) or any other mark is not.
  return flags[key].is_number_integer() && flags[key].get<int>() == 0;
}

// Works for a type never met as well: the entry then exists as 1, and didNeedGuide will not make
// it owed.
void GuideManager::setGameTypeGuideDone(int gameType) {
  getGameTypeGuideData()[std::to_string(gameType)] = 1;
  saveGameState();
}

}  // namespace mj
