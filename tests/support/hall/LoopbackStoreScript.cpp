/*
 * Sells goods against the diamonds in the shared bag: buy() finds the goods through goodsOf,
 * checks the price, moves diamonds and items in the bag, and pushes the new totals to the buyer's
 * connection if there is one. The checks come before the first change to the bag, so a refused
 * purchase leaves it as it was.
 */
#include "support/hall/LoopbackStoreScript.h"

#include <set>
#include <utility>

#include "platform/base/TableReader.h"
#include "services/configs/ItemIdConfig.h"
#include "services/configs/fromExcel/GoodsClientConfig.h"
#include "services/network/ProtoConfig.h"

namespace testsupport {

using pf::TableReader;

LoopbackStoreScript::LoopbackStoreScript(LoopbackGameServer& server, LoopbackBagScript& bag) : server_(server), bag_(bag) {
  server.setAnswerer("shopping_buy_goods", [this](const LoopbackGameServer::Received& r) { return buy(r); });
}

void LoopbackStoreScript::setGoods(int goodsId, long long diamonds, const pf::Table& items) {
  goods_[goodsId] = {diamonds, items};
}

const LoopbackStoreScript::Goods* LoopbackStoreScript::goodsOf(int goodsId) {
  if (!loaded_) {
    loaded_ = true;
    for (const pf::Table& row : mj::GoodsClientConfig().get().rows()) {
      const int id = TableReader::fieldOr(row, "id", 0);
      // Goods a test set before the first lookup are kept, and of rows with the same id the first
      // one counts.
      if (goods_.count(id)) continue;
      goods_[id] = {static_cast<long long>(TableReader::fieldOr(row, "diamond", 0.0)),
                    row.value("items", pf::Table::array())};
    }
  }
  const auto found = goods_.find(goodsId);
  return found == goods_.end() ? nullptr : &found->second;
}

pf::Table LoopbackStoreScript::buy(const LoopbackGameServer::Received& request) {
  const int uid = static_cast<int>(request.uid.value_or(TableReader::fieldOr(request.record, "uid", std::int64_t{0})));
  const int goodsId = TableReader::fieldOr(request.record, "goodsId", 0);
  // The exchange clears the code, so one failure is served and the next purchase runs normally.
  if (failNext_) return {{"code", std::exchange(failNext_, 0)}};
  const Goods* goods = goodsOf(goodsId);
  if (!goods) return {{"code", kNoGoods}};
  const long long diamonds = bag_.count(uid, mj::ItemId::kDiamond);
  if (diamonds < goods->diamonds) return {{"code", kNotEnough}};
  bag_.setCount(uid, mj::ItemId::kDiamond, diamonds - goods->diamonds);
  std::set<int> changed = {mj::ItemId::kDiamond};
  for (const pf::Table& line : goods->items) {
    const int itemId = TableReader::fieldOr(line, "id", 0);
    // The count is read after the price was taken and anew for each line, so repeated ids add up:
    // 100 diamonds, a price of 30 and a line of 10 diamonds end at 80.
    bag_.setCount(uid, itemId, bag_.count(uid, itemId) + TableReader::fieldOr(line, "count", 0LL));
    changed.insert(itemId);
  }
  ++purchases_;
  if (const auto connection = server_.connectionOf(uid)) {
    pf::Table totals = pf::Table::array();
    for (int id : changed) totals.push_back({{"id", id}, {"count", bag_.count(uid, id)}});
    server_.pushTo(*connection, mj::ON_USER_ITEMS, {{"uid", uid}, {"items", totals}});
  }
  return {{"code", 200}, {"id", goodsId}, {"items", goods->items}};
}

}  // namespace testsupport
