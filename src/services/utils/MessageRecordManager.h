#pragma once
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "platform/base/Table.h"

namespace mj {

class GameState;

// The friend chat records on the device: one list per pair of own uid and peer uid, sorted by time
// and holding the newest records within kMaxRecords and kMaxBytes, each kept in an enciphered state file of its own. A list is loaded on first use and kept for the
// life of the application; the list handed out is the one that is saved, so a change made through
// it shows in the next save. Saves run 0.1 s after a change and fold while one is pending.
class MessageRecordManager {
 public:
  // The most records one list holds, and the most bytes of JSON they take; an added one beyond
  // either drops the oldest. Half the load limit of a state file leaves room for the envelope's
  // escaping and for later changes to the records, so a saved list always loads.
  static constexpr std::size_t kMaxRecords = 500;
  static constexpr std::size_t kMaxBytes = std::size_t{4} << 20;

  // Lists load on first use; nothing to set up.
  void init() {}

  // The list with that peer, loaded on first use (a missing or damaged file gives an empty list, and
  // the file is written 0.1 s later so it exists from then on).
  pf::Table& getMessageRecordByUid(std::int64_t peer);
  // Appends the record and keeps the list in time order; a record whose msgId is already stored is
  // not added and comes back (the stored one stays as it is). Either way the list is saved soon.
  std::optional<pf::Table> addMessageRecordByUid(std::int64_t peer, const pf::Table& record);
  void delaySaveRecordBuyUid(std::int64_t peer, float delay);
  // Removes the first record of that id.
  void delMessageRecordByUid(std::int64_t peer, const std::string& msgId);
  // The stored record of that id in the list with the peer; none when absent.
  pf::Table* findRecord(std::int64_t peer, const std::string& msgId);

  // Where the list with the peer is kept.
  static std::string filePathOf(std::int64_t peer);
  // The records of a file as they may be used: a list of records each with a text msgId and a
  // numeric time, in time order; own records still sending (their timer died with the last run)
  // turn failed; the newest of them within the bounds. Anything else in the file is dropped.
  static pf::Table checkedRecords(const pf::Table& values);

 private:
  struct Conversation {
    std::shared_ptr<pf::Table> list;
    std::shared_ptr<GameState> file;
    std::size_t bytes = 0;  // of the list's records as JSON, as they were added
  };
  static void keepNewest(pf::Table& list, std::size_t& bytes);
  static std::string keyOf(std::int64_t peer);
  Conversation& conversationOf(std::int64_t peer);

  std::map<std::string, Conversation> conversations_;
};

}  // namespace mj
