/*
 * Keeps chat records in memory per pair of uids and writes them back through delayed saves. Public
 * calls reach their list through conversationOf, which loads and checks the file the first time
 * and afterwards returns the held entry. The list is shared with its GameState file object, so
 * additions, deletions and changes made by callers all act on the same data. Order by time matters
 * throughout: adding searches from the end, and trimming drops from the front.
 */
#include "services/utils/MessageRecordManager.h"

#include <algorithm>
#include <cstdio>

#include "services/utils/AppMiddleManager.h"
#include "services/utils/GameState.h"
#include "services/utils/LocalDataKeys.h"
#include "services/utils/StateFileConfig.h"
#include "services/utils/VKData.h"
#include "platform/base/Json.h"
#include "platform/base/TableReader.h"

namespace mj {

namespace {

constexpr int kSending = -1;
constexpr int kFailed = 1;

std::string msgIdOf(const pf::Table& record) { return pf::TableReader::fieldOr(record, "msgId", ""); }

bool hasId(const pf::Table& record, const std::string& msgId) {
  const auto id = record.find("msgId");
  return id != record.end() && id->is_string() && id->get_ref<const std::string&>() == msgId;
}

double timeOf(const pf::Table& record) { return pf::TableReader::fieldOr(record, "time", 0.0); }

bool usable(const pf::Table& record) {
  return record.is_object() && record.contains("msgId") && record["msgId"].is_string() && record.contains("time") &&
         record["time"].is_number();
}

// The sort is stable, so records of equal time keep their order from the file. They are moved out
// and back in, which leaves the old array hollow until it is replaced.
void sortByTime(pf::Table& list) {
  std::vector<pf::Table> records(std::make_move_iterator(list.begin()), std::make_move_iterator(list.end()));
  std::stable_sort(records.begin(), records.end(), [](const pf::Table& a, const pf::Table& b) { return timeOf(a) < timeOf(b); });
  list = pf::Table::array();
  for (pf::Table& record : records) list.push_back(std::move(record));
}

std::size_t bytesOf(const pf::Table& record) { return pf::dumpJson(record).size(); }

}  // namespace

// Drops the oldest records while the list is over either bound; `bytes` follows.
void MessageRecordManager::keepNewest(pf::Table& list, std::size_t& bytes) {
  // The front is the oldest record only while the list is sorted by time. A single record larger
  // than kMaxBytes is dropped too, leaving the list empty.
  while (!list.empty() && (list.size() > kMaxRecords || bytes > kMaxBytes)) {
    // A record may have grown through the handed-out list since it was counted; the min keeps the
    // unsigned total from wrapping below zero.
    bytes -= std::min(bytes, bytesOf(list.front()));
    list.erase(list.begin());
  }
}

// Own uid 12 and peer 34 give "12_34". The own uid is read anew at each call, so after a change of
// account the same peer leads to another list and file.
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
  // Each record is taken by value because its status may be changed below, while the input stays
  // as it is.
  for (pf::Table record : values) {
    if (!usable(record)) continue;
    if (pf::TableReader::fieldOr(record, "sendStatus", 0) == kSending) record["sendStatus"] = kFailed;
    list.push_back(std::move(record));
  }
  // Sorting has to come before keepNewest, which takes the front records for the oldest.
  sortByTime(list);
  std::size_t bytes = 0;
  for (const pf::Table& record : list) bytes += bytesOf(record);
  keepNewest(list, bytes);
  return list;
}

// Returns the one entry for this peer under the current own uid. The reference stays good when
// other conversations are added, since a std::map does not move its elements.
MessageRecordManager::Conversation& MessageRecordManager::conversationOf(std::int64_t peer) {
  const std::string key = keyOf(peer);
  auto found = conversations_.find(key);
  if (found != conversations_.end()) return found->second;
  Conversation conversation;
  conversation.file = GameState::create(StateFileConfig::kDataXXTEAKey(), filePathOf(peer), StateFileConfig::kDataSecretKey());
  // An object passes this check as well as an array, but checkedRecords then turns it into an
  // empty list.
  conversation.file->setValuesCheck([](const pf::Table& values) { return values.is_array() || values.is_object(); });
  const std::optional<pf::Table> loaded = conversation.file->load();
  conversation.list = std::make_shared<pf::Table>(checkedRecords(loaded ? *loaded : pf::Table()));
  // checkedRecords returns only the list, so the byte total is counted again for what was kept.
  for (const pf::Table& record : *conversation.list) conversation.bytes += bytesOf(record);
  Conversation& kept = conversations_.emplace(key, std::move(conversation)).first->second;
  // The save is requested even when nothing was loaded, and it also writes back what
  // checkedRecords dropped or changed.
  kept.file->delaySave(kept.list, kStateFileSaveDelay);
  return kept;
}

pf::Table& MessageRecordManager::getMessageRecordByUid(std::int64_t peer) { return *conversationOf(peer).list; }

// The newest records are the ones asked for most: the search starts there.
pf::Table* MessageRecordManager::findRecord(std::int64_t peer, const std::string& msgId) {
  pf::Table& list = getMessageRecordByUid(peer);
  for (auto it = list.rbegin(); it != list.rend(); ++it) {
    // The pointer leads into the list itself, so a change through it is a change to the stored
    // record. Don't hold it across an add or a delete, which may shift or remove records.
    if (hasId(*it, msgId)) return &*it;
  }
  return nullptr;
}

std::optional<pf::Table> MessageRecordManager::addMessageRecordByUid(std::int64_t peer, const pf::Table& record) {
  Conversation& conversation = conversationOf(peer);
  pf::Table& list = *conversation.list;
  const bool stored = findRecord(peer, msgIdOf(record)) != nullptr;
  if (!stored) {
    // Messages arrive mostly in time order: the place is looked for from the end, after any of the
    // same time.
    const double time = timeOf(record);
    std::size_t at = list.size();
    while (at > 0 && timeOf(list[at - 1]) > time) --at;
    // In a full list of 500, a record older than all the others goes in at 0 and keepNewest drops
    // it again at once; the result is still nullopt, as for one that was kept.
    list.insert(list.begin() + static_cast<std::ptrdiff_t>(at), record);
    conversation.bytes += bytesOf(record);
    keepNewest(list, conversation.bytes);
  }
  delaySaveRecordBuyUid(peer, kStateFileSaveDelay);
  // A returned value means a duplicate, and it is the caller's record rather than the stored one.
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
    // The erase invalidates the iterator, so the loop has to end here.
    list.erase(it);
    break;
  }
  delaySaveRecordBuyUid(peer, kStateFileSaveDelay);
}

}  // namespace mj
