/*
 * Maps each game type to its seat variant: a name, a factory, the starting player cards and the
 * tile ids. Lookups and registrations go through loaded(), which enters the built-in variants once
 * before the first use.
 */
#include "app/models/seat/SeatVariantRegistry.h"

#include <map>

#include "app/models/seat/mahjongLogic/GuoBiaoCardIdConfig.h"
#include "app/models/seat/mahjongLogic/MjCardId.h"
#include "app/models/seat/mahjongLogic/MjGameType.h"

namespace mj {

namespace {

std::map<int, SeatVariant>& variants() {
  static std::map<int, SeatVariant> table;
  return table;
}

// Every seat starts ready, not on auto-play and without a ready hand.
pf::Table createPlayerCards(const pf::Table& players) {
  pf::Table list = pf::Table::array();
  if (!players.is_array()) return list;
  for (const pf::Table& player : players) {
    pf::Table seat = {{"host", false}, {"ready", true}, {"ting", false}};
    if (player.is_object()) {
      if (player.contains("uid")) seat["uid"] = player["uid"];
      if (player.contains("isRobot")) seat["isRobot"] = player["isRobot"];
    }
    list.push_back(std::move(seat));
  }
  return list;
}

// The two-player game adds its doubling: none yet, three at most.
pf::Table createErRenPlayerCards(const pf::Table& players) {
  pf::Table list = createPlayerCards(players);
  for (pf::Table& seat : list) {
    seat["double"] = 0;
    seat["maxDouble"] = 3;
  }
  return list;
}

std::vector<int> guoBiaoCardIds() { return {GuoBiaoCardIdConfig.begin(), GuoBiaoCardIdConfig.end()}; }

// Characters and honours only.
std::vector<int> erRenCardIds() {
  std::vector<int> ids;
  for (int id = WAN_1; id <= WAN_9; ++id) ids.push_back(id);
  for (int id = ZI_DONG; id <= ZI_BAI; ++id) ids.push_back(id);
  return ids;
}

// Writes through variants() and not loaded(), because loaded() calls this while its own static is
// still being initialised. Both built-ins start with a null factory, so createSeatData returns
// null for them until registerVariant replaces the entry.
void registerBuiltIns() {
  variants()[kGuoBiaoDaZhongGame] = {kGuoBiaoDaZhongGame, "DaZhongSeatData", nullptr, createPlayerCards,
                                     guoBiaoCardIds};
  variants()[kGuoBiaoErRenGame] = {kGuoBiaoErRenGame, "ErRenSeatData", nullptr, createErRenPlayerCards,
                                   erRenCardIds};
}

std::map<int, SeatVariant>& loaded() {
  static const bool once = (registerBuiltIns(), true);
  (void)once;
  return variants();
}

}  // namespace

// The type is copied out before the variant is moved from; an existing entry of the same type is
// replaced, built-in or not.
void SeatVariantRegistry::registerVariant(SeatVariant variant) {
  const int type = variant.gameType;
  loaded()[type] = std::move(variant);
}

// The pointer refers into the map: it survives later registrations of other types, but reset()
// makes it dangle.
const SeatVariant* SeatVariantRegistry::find(int gameType) {
  auto& table = loaded();
  auto it = table.find(gameType);
  return it == table.end() ? nullptr : &it->second;
}

std::shared_ptr<SeatData> SeatVariantRegistry::createSeatData(int gameType, const pf::Table& seatTable) {
  const SeatVariant* variant = find(gameType);
  if (!variant || !variant->create) return nullptr;
  return variant->create(seatTable);
}

// The static in loaded() runs only once, so the built-ins must be entered again by hand after
// clearing.
void SeatVariantRegistry::reset() {
  loaded().clear();
  registerBuiltIns();
}

}  // namespace mj
