#pragma once
#include <map>

#include "platform/base/Table.h"
#include "support/hall/LoopbackGameServer.h"
#include "support/hall/LoopbackWallet.h"

namespace testsupport {

// "使用" of a bag item on the loopback hall, as a real server answers it: the item's row in the
// client's item table says whether it can be used and what it gives. An experience card gives the
// points its row names, a fragment chest equipment fragments (the chests in turn through the
// fragment rows), a gift pack gold and diamonds. One item leaves the bag, the award comes in, and
// the new totals of both are pushed before the answer names the award.
class LoopbackItemUse {
 public:
  static constexpr int kNotLoggedIn = 401;
  static constexpr int kNotEnough = 501;   // the bag holds none of the item
  static constexpr int kNotUsable = 502;   // the item's row says it cannot be used
  // Fragments a chest gives: the middle chest and the high one ("更多").
  static constexpr long long kMiddleChestFragments = 3;
  static constexpr long long kHighChestFragments = 5;

  LoopbackItemUse(LoopbackGameServer& server, LoopbackWallet& wallet);

  // What one use of the item gives the player, as award lines {id, count}; empty when the item's
  // row says it cannot be used. A chest's fragment follows the player's earlier chests.
  pf::Table awardOf(int uid, int itemId);

 private:
  pf::Table use(int uid, const pf::Table& record);

  LoopbackGameServer& server_;
  LoopbackWallet& wallet_;
  std::map<int, int> chestsOpened_;  // by player
};

}  // namespace testsupport
