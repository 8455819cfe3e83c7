#include "services/utils/MessageRecordManager.h"

#include <algorithm>
#include <cstdio>

#include "services/utils/AppMiddleManager.h"
#include "services/utils/GameState.h"
#include "services/utils/LocalDataKeys.h"
#include "services/utils/StateFileConfig.h"
#include "services/utils/VKData.h"
#include "platform/base/TableReader.h"

namespace mj {

namespace {

constexpr int kSending = -1;
constexpr int kFailed = 1;

std::string msgIdOf(const pf::Table& record) { return pf::TableReader::fieldOr(record, "msgId", ""); }

double timeOf(const pf::Table& record) { return pf::TableReader::fieldOr(record, "time", 0.0); }

bool usable(const pf::Table& record) {
  return record.is_object() && record.contains("msgId") && record["msgId"].is_string() && record.contains("time") &&
         record["time"].is_number();
}

void sortByTime(pf::Table& list) {
  std::vector<pf::Table> records(list.begin(), list.end());
  std::stable_sort(records.begin(), records.end(), [](const pf::Table& a, const pf::Table& b) { return timeOf(a) < timeOf(b); });
  list = pf::Table::array();
  for (pf::Table& record : records) list.push_back(std::move(record));
}

}  // namespace

std::string MessageRecordManager::keyOf(std::int64_t peer) {
  const auto own = pf::TableReader::fieldAs<std::int64_t>(VKData(), kUid).value_or(0);
  return std::to_string(own) + "_" + std::to_string(peer);
}

std::string MessageRecordManager::filePathOf(std::int64_t peer) {
  char name[128];
  std::snprintf(name, sizeof name, kMessageRecordFileName, keyOf(peer).c_str());
  return gAppMiddleMgr().device_getUserDataSavePath() + name;
}

pf::Table MessageRecordManager::checkedRecords(const pf::Table& values) {
  pf::Table list = pf::Table::array();
  if (!values.is_array()) return list;
  for (pf::Table record : values) {
    if (!usable(record)) continue;
    if (pf::TableReader::fieldOr(record, "sendStatus", 0) == kSending) record["sendStatus"] = kFailed;
    list.push_back(std::move(record));
  }
  sortByTime(list);
  return list;
}

MessageRecordManager::Conversation& MessageRecordManager::conversationOf(std::int64_t peer) {
  const std::string key = keyOf(peer);
  auto found = conversations_.find(key);
  if (found != conversations_.end()) return found->second;
  Conversation conversation;
  conversation.file = GameState::create(StateFileConfig::kDataXXTEAKey(), filePathOf(peer), StateFileConfig::kDataSecretKey());
  conversation.file->setValuesCheck([](const pf::Table& values) { return values.is_array() || values.is_object(); });
  const std::optional<pf::Table> loaded = conversation.file->load();
  conversation.list = std::make_shared<pf::Table>(checkedRecords(loaded ? *loaded : pf::Table()));
  Conversation& kept = conversations_.emplace(key, std::move(conversation)).first->second;
  kept.file->delaySave(kept.list, kStateFileSaveDelay);
  return kept;
}

pf::Table& MessageRecordManager::getMessageRecordByUid(std::int64_t peer) { return *conversationOf(peer).list; }

pf::Table* MessageRecordManager::findRecord(std::int64_t peer, const std::string& msgId) {
  for (pf::Table& record : getMessageRecordByUid(peer)) {
    if (msgIdOf(record) == msgId) return &record;
  }
  return nullptr;
}

std::optional<pf::Table> MessageRecordManager::addMessageRecordByUid(std::int64_t peer, const pf::Table& record) {
  pf::Table& list = getMessageRecordByUid(peer);
  const bool stored = findRecord(peer, msgIdOf(record)) != nullptr;
  if (!stored) {
    list.push_back(record);
    sortByTime(list);
  }
  delaySaveRecordBuyUid(peer, kStateFileSaveDelay);
  return stored ? std::optional<pf::Table>(record) : std::nullopt;
}

void MessageRecordManager::delaySaveRecordBuyUid(std::int64_t peer, float delay) {
  Conversation& conversation = conversationOf(peer);
  conversation.file->delaySave(conversation.list, delay);
}

void MessageRecordManager::delMessageRecordByUid(std::int64_t peer, const std::string& msgId) {
  pf::Table& list = getMessageRecordByUid(peer);
  for (auto it = list.begin(); it != list.end(); ++it) {
    if (msgIdOf(*it) != msgId) continue;
    list.erase(it);
    break;
  }
  delaySaveRecordBuyUid(peer, kStateFileSaveDelay);
}

}  // namespace mj
