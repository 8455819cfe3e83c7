/*
 * Turns the tip table's rows into records on first access and answers from that kept list. Rows
 * that give no record are skipped, and a reload drops the list before building it anew.
 */
#include "services/models/tip/TipManager.h"

#include "services/configs/fromExcel/TipConfig.h"
#include "platform/base/Random.h"

namespace mj {

const std::vector<TipDataPtr>& TipManager::getTipDataArr() {
  if (!tipDataArr_) initConfig();
  return *tipDataArr_;
}

void TipManager::initConfig() {
  std::vector<TipDataPtr> records;
  for (const pf::Table& row : TipConfig().get().rows()) {
    if (TipDataPtr record = TipData::create(row)) records.push_back(record);
  }
  // Set even when no row gave a record, so an empty table is not read again on each access.
  tipDataArr_ = std::move(records);
}

void TipManager::reloadConfig() {
  TipConfig().reload();
  tipDataArr_.reset();
  initConfig();
}

void TipManager::didUpdateConfig(const std::string&) { reloadConfig(); }

std::optional<std::string> TipManager::getRandomTipString() {
  const std::vector<TipDataPtr>& records = getTipDataArr();
  if (records.empty()) return std::nullopt;
  // The empty check above keeps this from being -1; four records give 0 to 3.
  const int last = static_cast<int>(records.size()) - 1;
  return records[static_cast<std::size_t>(pf::random().next(0, last))]->getContent();
}

std::vector<std::string> TipManager::getAllTipString() {
  std::vector<std::string> texts;
  for (const TipDataPtr& record : getTipDataArr()) texts.push_back(record->getContent());
  return texts;
}

}  // namespace mj
