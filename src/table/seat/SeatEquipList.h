#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/base/Table.h"

namespace mj {

// The equipment a seat shows: one plain table per installed piece, as the equipment lists carry
// them. A view tells a change by the identity of the list it is given.
using EquipDataArr = std::vector<pf::Table>;
using EquipDataArrPtr = std::shared_ptr<const EquipDataArr>;

class SeatEquipList {
 public:
  // The own player's installed equipment; none before the bag has loaded. By default the bag's
  // slots are read; none given puts that reader back.
  using BagReader = std::function<std::optional<EquipDataArr>()>;
  static void setBagReader(BagReader reader);

  // Whether the uid is the logged-in player's (the persisted own uid).
  static bool isOwnUid(int uid);
  // For the own player the bag's list, read on every call; `held` stays when it has the same
  // length and holds every piece of it, else the new list replaces it. Other players keep `held`.
  static EquipDataArrPtr resolve(int uid, EquipDataArrPtr& held);
};

}  // namespace mj
