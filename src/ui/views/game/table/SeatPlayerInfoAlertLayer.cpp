#include "ui/views/game/table/SeatPlayerInfoAlertLayer.h"

#include "services/ManagerRegistry.h"
#include "services/models/friend/FriendManager.h"
#include "table/seat/SeatPlayerData.h"

namespace mj {

namespace {

// The player record as the card reads it: the seat's own keys plus what the seat keeps apart, the
// equipment shown at the seat (the own player's from the bag) and the intimacy.
pf::Table recordTable(SeatPlayerData& player) {
  pf::Table record = player.toTable();
  pf::Table equips = pf::Table::array();
  if (const EquipDataArrPtr shown = player.getEquipDataArr()) {
    for (const pf::Table& entry : *shown) equips.push_back(entry);
  }
  if (!equips.empty()) record["equips"] = std::move(equips);
  record["intimacy"] = player.getIntimacy();
  if (const auto arena = player.getArenaLv()) record["arenaLv"] = *arena;
  return record;
}

}  // namespace

SeatPlayerInfoAlertLayer::SeatPlayerInfoAlertLayer(const pf::Table& params, std::shared_ptr<SeatPlayerData> player)
    : PlayerInfoAlertLayer(params, nullptr), player_(std::move(player)) {}

std::shared_ptr<SeatPlayerInfoAlertLayer> SeatPlayerInfoAlertLayer::create(std::shared_ptr<SeatPlayerData> player, bool single,
                                                                           Backdrop backdrop) {
  if (!player) return nullptr;
  const pf::Table params = paramsFor(*player, single, backdrop);
  auto card = LayerBase::create<SeatPlayerInfoAlertLayer>(params, std::move(player));
  card->build();
  return card;
}

pf::Table SeatPlayerInfoAlertLayer::paramsFor(SeatPlayerData& player, bool single, Backdrop backdrop) {
  const bool isFriend = gMgr().getFriendManager()->isFriend(player.getUid());
  pf::Table params{{"playerData", recordTable(player)},
                   {"isSelf", player.isSelf()},
                   {"isSingle", single},
                   {"isNeedAddFriendBtn", !isFriend},
                   {"isNeedDelFriendBtn", isFriend},
                   {"isNeedCloseBtn", true},
                   {"isNeedBlockLayer", true},
                   {"isOutsideBack", true}};
  // At the table the block layer only catches the touch outside; the table stays in full view.
  if (backdrop == Backdrop::kClear) params["blockColor"] = {{"r", 255}, {"g", 255}, {"b", 255}, {"a", 0}};
  return params;
}

}  // namespace mj
