/*
 * Picks the equipment list a seat shows, giving back the same shared list while the own player's
 * pieces stay the same, so that a view comparing pointers redraws only on a real change.
 */
#include "table/seat/SeatEquipList.h"

#include <algorithm>

#include "services/ManagerRegistry.h"
#include "services/models/bag/BagManager.h"
#include "services/utils/LocalDataKeys.h"
#include "services/utils/VKData.h"

namespace mj {
namespace {

// The own player's worn pieces in slot order, in the wire form; none before the equipment answer.
std::optional<EquipDataArr> wornInSlots() {
  auto bag = gMgr().getBagManager();
  if (!bag->getDidInitEquip()) return std::nullopt;
  EquipDataArr pieces;
  for (int partId : BagManager::getAllPartId()) {
    const EquipDataPtr equip = bag->getEquipWithPartId(partId);
    if (equip && equip->getItemData()) pieces.push_back({{"partId", partId}, {"item", equip->getItemData()->toTable()}});
  }
  return pieces;
}

SeatEquipList::BagReader& bagReader() {
  static SeatEquipList::BagReader reader = wornInSlots;
  return reader;
}

// Order plays no part: held {A, B} covers fresh {B, A}. The test runs one way, so a piece taken
// off shows up only through the size comparison in resolve.
bool holdsEvery(const EquipDataArr& held, const EquipDataArr& fresh) {
  return std::all_of(fresh.begin(), fresh.end(), [&](const pf::Table& piece) {
    return std::find(held.begin(), held.end(), piece) != held.end();
  });
}

}  // namespace

void SeatEquipList::setBagReader(BagReader reader) { bagReader() = reader ? std::move(reader) : wornInSlots; }

bool SeatEquipList::isOwnUid(int uid) {
  const pf::Table& data = VKData();
  if (!data.is_object()) return false;
  auto it = data.find(kUid);
  return it != data.end() && it->is_number() && it->get<long long>() == uid;
}

EquipDataArrPtr SeatEquipList::resolve(int uid, EquipDataArrPtr& held) {
  if (!isOwnUid(uid)) return held;
  std::optional<EquipDataArr> fresh = bagReader() ? bagReader()() : std::nullopt;
  // A bag that has not answered counts as no pieces, so the own player gets an empty list here,
  // not a null pointer.
  EquipDataArr pieces = fresh.value_or(EquipDataArr{});
  if (!held || held->size() != pieces.size() || !holdsEvery(*held, pieces)) {
    held = std::make_shared<const EquipDataArr>(std::move(pieces));
  }
  return held;
}

}  // namespace mj
