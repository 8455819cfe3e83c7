/*
 * Loads the two tab tables into sorted lists, on first use or on reload, and hands them out by
 * reference. Rebuilding replaces the contents of both lists, so element references taken earlier
 * must not be kept across initConfig or reloadConfig.
 */
#include "services/models/gameRules/RuleManager.h"

#include <algorithm>

#include "services/ManagerRegistry.h"
#include "services/configs/fromExcel/GameRuleContentTabConfig.h"
#include "services/configs/fromExcel/GameRuleTabConfig.h"
#include "services/models/guide/GuideManager.h"

namespace mj {

namespace {

// One record per row, lowest seq first (rows of equal seq keep their table order).
template <class Record>
std::vector<Record> sortedRecords(DataTableHolder& table) {
  std::vector<Record> records;
  for (const auto& row : table.get().rows()) records.push_back(Record::fromTable(row));
  std::stable_sort(records.begin(), records.end(), [](const Record& a, const Record& b) { return a.getSeq() < b.getSeq(); });
  return records;
}

}  // namespace

void RuleManager::initConfig() {
  tabs_ = sortedRecords<RuleTabData>(GameRuleTabConfig());
  contentTabs_ = sortedRecords<RuleContentTabData>(GameRuleContentTabConfig());
}

// The tables are reloaded first, because initConfig builds the lists from whatever the tables hold
// at that moment.
void RuleManager::reloadConfig() {
  GameRuleTabConfig().reload();
  GameRuleContentTabConfig().reload();
  initConfig();
}

const std::vector<RuleTabData>& RuleManager::getTabDataArr() {
  if (!tabs_) initConfig();
  return *tabs_;
}

const std::vector<RuleContentTabData>& RuleManager::getRuleContentTabDataArr() {
  if (!contentTabs_) initConfig();
  return *contentTabs_;
}

// Works on a copy, so dropping the special-rules tab for one game type leaves the shared list
// complete for the others.
std::vector<RuleContentTabData> RuleManager::getRuleContentTabDataArrById(int gameType) {
  std::vector<RuleContentTabData> tabs = getRuleContentTabDataArr();
  if (gMgr().getGuideManager()->getGameTypeGuideConfigById(gameType)) return tabs;
  std::erase_if(tabs, [](const RuleContentTabData& tab) { return tab.getTId() == RuleContentTabData::kSpecialRulesTid; });
  return tabs;
}

}  // namespace mj
