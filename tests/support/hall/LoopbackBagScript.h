#pragma once
#include <map>
#include <set>
#include <string>

#include "platform/base/Table.h"
#include "support/hall/LoopbackGameServer.h"

namespace testsupport {

// The bag side of the loopback game server, as a real server keeps it: each player's bag (item id
// to count) and equipment slots, the `backpack_*` answers, and after a merge or a sale the push of
// the new totals of every item that changed. The sender of a request is the player its connection
// authenticated as. On request, the next answer of a message carries a failure code and changes
// nothing, or the answers of a message are dropped (never sent).
class LoopbackBagScript {
 public:
  static constexpr int kNotLoggedIn = 401;
  static constexpr int kNotEnough = 501;
  // Gold a sale pays per unit when the request names no price.
  static constexpr long long kSaleGold = 100;

  explicit LoopbackBagScript(LoopbackGameServer& server);

  void setCount(int uid, int itemId, long long count);
  long long count(int uid, int itemId) const;
  // Item id to count, without empty entries.
  const std::map<int, long long>& bagOf(int uid) { return bags_[uid]; }
  // Item 0 empties the slot.
  void setSlot(int uid, int partId, int itemId);
  // Slot to item id.
  const std::map<int, int>& slotsOf(int uid) { return slots_[uid]; }

  // The next answer of the message carries this code and changes nothing.
  void failNext(const std::string& name, int code) { failNext_[name] = code; }
  // The answers of the message go unsent (as when the connection closes first) until turned off.
  void dropAnswers(const std::string& name, bool drop);

 private:
  using Handler = pf::Table (LoopbackBagScript::*)(int uid, const pf::Table& record);
  void on(const char* name, Handler handler);
  pf::Table bagInfo(int uid, const pf::Table& record);
  pf::Table equipInfo(int uid, const pf::Table& record);
  pf::Table install(int uid, const pf::Table& record);
  pf::Table uninstall(int uid, const pf::Table& record);
  pf::Table merge(int uid, const pf::Table& record);
  pf::Table sale(int uid, const pf::Table& record);
  pf::Table saleTime(int uid, const pf::Table& record);
  // Pushes the totals of the items to the player's connection, right after the answer.
  void pushTotals(int uid, const std::set<int>& itemIds);

  LoopbackGameServer& server_;
  std::map<int, std::map<int, long long>> bags_;
  std::map<int, std::map<int, int>> slots_;
  std::map<std::string, int> failNext_;
};

}  // namespace testsupport
