/*
 * Answers the bag's use request on a loopback game server. The constructor registers the handler,
 * which passes a logged-in player's request to use(): this checks the wallet, asks awardOf() what
 * the item's table row gives, books cost and award in the wallet and returns the award. The
 * handler captures this object, which must outlive its use.
 */
#include "support/hall/LoopbackItemUse.h"

#include <regex>
#include <string>
#include <vector>

#include "platform/base/TableReader.h"
#include "services/configs/ItemIdConfig.h"
#include "services/configs/fromExcel/ItemTableConfig.h"
#include "services/network/ProtoConfig.h"

namespace testsupport {

using pf::TableReader;

namespace {

// Item types of the client's item table.
constexpr int kExperienceCard = 10;
constexpr int kFirstFragment = 50;
constexpr int kLastFragment = 59;
constexpr int kNewPlayerPack = 70;
constexpr int kLevelPack = 71;
constexpr int kFragmentChest = 72;
// An item id, where the constants above are types: it picks the larger fragment count among the
// chests of type 72.
constexpr int kHighChest = 7203;
// A gift pack: the newcomer's, or a level pack per level it asks.
constexpr long long kPackGold = 5000;
constexpr long long kPackGoldPerLevel = 1000;
constexpr long long kPackDiamonds = 10;

pf::Table line(int id, long long count) { return {{"id", id}, {"count", count}}; }

// "使用后立即获得500点经验": the points the card's row names.
long long experienceOf(const pf::Table& row) {
  static const std::regex points(R"((\d+)点经验)");
  std::smatch found;
  const std::string detail = TableReader::fieldOr(row, "detail", std::string());
  if (std::regex_search(detail, found, points)) return std::stoll(found[1]);
  // A detail that names no points falls back to a name starting with them, such as "500经验" for
  // 500; neither gives 0, which awardOf() turns into no award.
  const std::string name = TableReader::fieldOr(row, "name", std::string());
  static const std::regex named(R"(^(\d+)经验)");
  return std::regex_search(name, found, named) ? std::stoll(found[1]) : 0;
}

std::vector<int> fragmentIds() {
  std::vector<int> ids;
  for (const pf::Table& row : mj::ItemConfig().get().rows()) {
    const int type = TableReader::wholeOr(row, "type", 0);
    if (type >= kFirstFragment && type <= kLastFragment) ids.push_back(TableReader::wholeOr(row, "id", 0));
  }
  return ids;
}

}  // namespace

LoopbackItemUse::LoopbackItemUse(LoopbackGameServer& server, LoopbackWallet& wallet) : server_(server), wallet_(wallet) {
  server_.setAnswerer(mj::REQUEST_BAG_USE_ITEM, [this](const LoopbackGameServer::Received& request) {
    if (!request.uid) return pf::Table{{"code", kNotLoggedIn}};
    return use(static_cast<int>(*request.uid), request.record);
  });
}

pf::Table LoopbackItemUse::awardOf(int uid, int itemId) {
  const pf::Table* row = mj::ItemConfig().get().find(itemId);
  if (!row || !TableReader::fieldOr(*row, "enableUse", false)) return pf::Table::array();
  const int type = TableReader::wholeOr(*row, "type", 0);
  if (type == kExperienceCard) {
    const long long points = experienceOf(*row);
    return points > 0 ? pf::Table::array({line(mj::ItemId::kExp, points)}) : pf::Table::array();
  }
  if (type == kFragmentChest) {
    const std::vector<int> fragments = fragmentIds();
    // An empty list must leave here, since its size is the divisor below.
    if (fragments.empty()) return pf::Table::array();
    // Steps on with each call, also one made without use(). With 4 fragment rows a player's first
    // chest takes index 0, and so does his fifth.
    const int opened = chestsOpened_[uid]++;
    const long long count = itemId == kHighChest ? kHighChestFragments : kMiddleChestFragments;
    return pf::Table::array({line(fragments[static_cast<std::size_t>(opened) % fragments.size()], count)});
  }
  if (type == kNewPlayerPack || type == kLevelPack) {
    // A level pack of level 5 gives 1000 * 5 = 5000 gold, as much as the newcomer's pack.
    const long long level = TableReader::fieldOr(*row, "level", 0LL);
    const long long gold = type == kLevelPack ? kPackGoldPerLevel * level : kPackGold;
    return pf::Table::array({line(mj::ItemId::kGold, gold), line(mj::ItemId::kDiamond, kPackDiamonds)});
  }
  return pf::Table::array();
}

pf::Table LoopbackItemUse::use(int uid, const pf::Table& record) {
  const int itemId = TableReader::fieldOr(record, "id", 0);
  // Checked before awardOf(), so that a use refused for lack of the item does not move the
  // player's chest turn on.
  if (wallet_.count(uid, itemId) <= 0) return {{"code", kNotEnough}};
  const pf::Table award = awardOf(uid, itemId);
  if (award.empty()) return {{"code", kNotUsable}};
  // One list carries the cost and the gain, so a single add() books both.
  pf::Table changes = pf::Table::array({line(itemId, -1)});
  for (const pf::Table& gained : award) changes.push_back(gained);
  wallet_.add(uid, changes);
  return {{"code", 200}, {"items", award}};
}

}  // namespace testsupport
