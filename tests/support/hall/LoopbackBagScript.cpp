/*
 * Answers the seven bag requests of the loopback server from two per-player maps, item counts and
 * equipment slots. The constructor registers each handler through on(), whose wrapper settles a
 * missing login and a planned failure first, so a handler starts with a known uid. Merge and the
 * two sales check the stock, change the totals with setCount and then push them to the player;
 * installing and uninstalling push nothing.
 */
#include "support/hall/LoopbackBagScript.h"

#include "services/configs/ItemIdConfig.h"
#include "services/network/ProtoConfig.h"
#include "platform/base/TableReader.h"

namespace testsupport {
namespace {

using pf::TableReader;
using Received = LoopbackGameServer::Received;

pf::Table code(int value) { return {{"code", value}}; }
pf::Table line(int id, long long count) { return {{"id", id}, {"count", count}}; }

}  // namespace

LoopbackBagScript::LoopbackBagScript(LoopbackGameServer& server) : server_(server) {
  on(mj::REQUEST_BAG_INFO, &LoopbackBagScript::bagInfo);
  on(mj::REQUEST_BAG_EQUIP_INFO, &LoopbackBagScript::equipInfo);
  on(mj::REQUEST_BAG_INSTALL_EQUIP, &LoopbackBagScript::install);
  on(mj::REQUEST_BAG_UNISTALL_EQUIP, &LoopbackBagScript::uninstall);
  on(mj::REQUEST_BAG_MERGE_FRAGMENT, &LoopbackBagScript::merge);
  on(mj::REQUEST_BAG_SALE_ITEM, &LoopbackBagScript::sale);
  on(mj::REQUEST_BAG_SALE_TIME_ITEM, &LoopbackBagScript::saleTime);
}

void LoopbackBagScript::on(const char* name, Handler handler) {
  // The closure owns its copy of the name for the failNext_ lookup and holds `this`, so the script
  // must live as long as the server may call its answerers.
  server_.setAnswerer(name, [this, name = std::string(name), handler](const Received& request) {
    // Checked before the planned failure, so a request without a login gets 401 and leaves that
    // failure for the next logged-in one.
    if (!request.uid) return code(kNotLoggedIn);
    const auto failing = failNext_.find(name);
    if (failing != failNext_.end()) {
      // The code is read before the erase, which invalidates the iterator; erasing limits the
      // failure to one answer.
      const int value = failing->second;
      failNext_.erase(failing);
      return code(value);
    }
    return (this->*handler)(static_cast<int>(*request.uid), request.record);
  });
}

void LoopbackBagScript::dropAnswers(const std::string& name, bool drop) {
  server_.setMode(name, drop ? LoopbackGameServer::Mode::Drop : LoopbackGameServer::Mode::Answer);
}

// Replaces the total and does not add to it. Zero removes the entry, which keeps empty lines out
// of bagOf and the bag answer.
void LoopbackBagScript::setCount(int uid, int itemId, long long count) {
  if (count == 0) {
    bags_[uid].erase(itemId);
  } else {
    bags_[uid][itemId] = count;
  }
}

// Looks up with find, so asking about an unknown player gives 0 and creates no bag for him.
long long LoopbackBagScript::count(int uid, int itemId) const {
  const auto bag = bags_.find(uid);
  if (bag == bags_.end()) return 0;
  const auto it = bag->second.find(itemId);
  return it == bag->second.end() ? 0 : it->second;
}

// Does not look in the bag, unlike install, so a slot can hold an item the player has no count of.
void LoopbackBagScript::setSlot(int uid, int partId, int itemId) {
  if (itemId == 0) {
    slots_[uid].erase(partId);
  } else {
    slots_[uid][partId] = itemId;
  }
}

pf::Table LoopbackBagScript::bagInfo(int uid, const pf::Table&) {
  pf::Table items = pf::Table::array();
  for (const auto& [id, count] : bags_[uid]) items.push_back(line(id, count));
  return {{"code", 200}, {"items", items}};
}

pf::Table LoopbackBagScript::equipInfo(int uid, const pf::Table& record) {
  // Any player's equipment may be asked for; the answer is of the player named.
  const int whose = TableReader::fieldOr(record, "uid", uid);
  pf::Table equips = pf::Table::array();
  for (const auto& [partId, itemId] : slots_[whose]) {
    // The count is the one in the bag of the player asked about, and is 0 for a slot whose item is
    // not in it.
    equips.push_back({{"partId", partId}, {"item", line(itemId, count(whose, itemId))}});
  }
  return {{"code", 200}, {"equips", equips}};
}

pf::Table LoopbackBagScript::install(int uid, const pf::Table& record) {
  const pf::Table& equip = TableReader::field(record, "equip");
  const int partId = TableReader::fieldOr(equip, "partId", 0);
  const int itemId = TableReader::fieldOr(equip, "itemId", 0);
  // Fields the request lacks read as 0, so a request without a part is refused with the same code
  // as missing stock. Installing takes nothing out of the bag; the slot only names the item.
  if (partId == 0 || count(uid, itemId) <= 0) return code(kNotEnough);
  slots_[uid][partId] = itemId;
  return code(200);
}

pf::Table LoopbackBagScript::uninstall(int uid, const pf::Table& record) {
  // Erasing an absent slot does nothing, so emptying an empty one also answers 200.
  slots_[uid].erase(TableReader::fieldOr(TableReader::field(record, "equip"), "partId", 0));
  return code(200);
}

pf::Table LoopbackBagScript::merge(int uid, const pf::Table& record) {
  const pf::Table& fragment = TableReader::field(record, "fragment");
  const pf::Table& merged = TableReader::field(record, "merge");
  const int fragmentId = TableReader::fieldOr(fragment, "id", 0);
  const long long used = TableReader::fieldOr(fragment, "count", 0LL);
  const int mergedId = TableReader::fieldOr(merged, "id", 0);
  const long long made = TableReader::fieldOr(merged, "count", 0LL);
  // Everything is checked before the first change: with 7 fragments held and 10 to use, the bag
  // stays at 7.
  if (used <= 0 || count(uid, fragmentId) < used) return code(kNotEnough);
  setCount(uid, fragmentId, count(uid, fragmentId) - used);
  // The count is read again after the subtraction, so the result holds even if both ids are the
  // same: 10 held, 5 used and 1 made leave 6.
  setCount(uid, mergedId, count(uid, mergedId) + made);
  pushTotals(uid, {fragmentId, mergedId});
  // The answer carries the amount made, the push the new total: with 2 held and 1 made, the answer
  // says 1 and the push 3.
  return {{"code", 200}, {"items", pf::Table::array({line(mergedId, made)})}};
}

pf::Table LoopbackBagScript::sale(int uid, const pf::Table& record) {
  const pf::Table& item = TableReader::field(record, "item");
  const int itemId = TableReader::fieldOr(item, "id", 0);
  const long long sold = TableReader::fieldOr(item, "num", 0LL);
  const long long price = TableReader::fieldOr(item, "price", kSaleGold);
  if (sold <= 0 || count(uid, itemId) < sold) return code(kNotEnough);
  setCount(uid, itemId, count(uid, itemId) - sold);
  // The request's price counts when it names one; otherwise 3 units bring 3 * 100 = 300 gold.
  setCount(uid, mj::ItemId::kGold, count(uid, mj::ItemId::kGold) + sold * price);
  pushTotals(uid, {itemId, mj::ItemId::kGold});
  return code(200);
}

// A timed item goes whole, with the days it had left; its slot is emptied.
pf::Table LoopbackBagScript::saleTime(int uid, const pf::Table& record) {
  const pf::Table& item = TableReader::field(record, "item");
  const int itemId = TableReader::fieldOr(item, "id", 0);
  if (count(uid, itemId) <= 0) return code(kNotEnough);
  setCount(uid, itemId, 0);
  std::erase_if(slots_[uid], [itemId](const auto& slot) { return slot.second == itemId; });
  // The gold comes from the request's `total`, not from a price per unit; without that field the
  // sale pays 0.
  setCount(uid, mj::ItemId::kGold, count(uid, mj::ItemId::kGold) + TableReader::fieldOr(item, "total", 0LL));
  pushTotals(uid, {itemId, mj::ItemId::kGold});
  return code(200);
}

// Reads the totals as they stand now, so it must be called after the last setCount. An item that
// is used up is still listed, with count 0. Without a connection nothing is sent, and the bag
// keeps its change.
void LoopbackBagScript::pushTotals(int uid, const std::set<int>& itemIds) {
  const auto connection = server_.connectionOf(uid);
  if (!connection) return;
  pf::Table items = pf::Table::array();
  for (int id : itemIds) items.push_back(line(id, count(uid, id)));
  server_.pushTo(*connection, mj::ON_USER_ITEMS, {{"uid", uid}, {"items", items}});
}

}  // namespace testsupport
