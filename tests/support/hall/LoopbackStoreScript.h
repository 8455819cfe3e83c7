#pragma once
#include <map>
#include <string>

#include "platform/base/Table.h"
#include "support/hall/LoopbackBagScript.h"
#include "support/hall/LoopbackGameServer.h"

namespace testsupport {

// The store side of the loopback game server: "shopping_buy_goods" takes the goods' diamond price
// from the buyer's bag and gives its items, answers with those items, and right after the answer
// pushes the new totals of the diamonds and the items ("on_user_items"), as the real server
// changes balances only by that push. Goods and prices come from the goods table, or from a test.
// A purchase the bag cannot pay answers kNotEnough, an unknown goods kNoGoods; both change nothing.
class LoopbackStoreScript {
 public:
  static constexpr int kNotEnough = 501;
  static constexpr int kNoGoods = 404;

  LoopbackStoreScript(LoopbackGameServer& server, LoopbackBagScript& bag);

  // A goods of that diamond price giving the item lines ([{id, count}]); replaces the table's row.
  void setGoods(int goodsId, long long diamonds, const pf::Table& items);
  // The next answer carries this code and changes nothing.
  void failNext(int code) { failNext_ = code; }
  int purchases() const { return purchases_; }

 private:
  struct Goods {
    long long diamonds = 0;
    pf::Table items = pf::Table::array();
  };
  pf::Table buy(const LoopbackGameServer::Received& request);
  const Goods* goodsOf(int goodsId);

  LoopbackGameServer& server_;
  LoopbackBagScript& bag_;
  std::map<int, Goods> goods_;
  bool loaded_ = false;
  int failNext_ = 0;
  int purchases_ = 0;
};

}  // namespace testsupport
