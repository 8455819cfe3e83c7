/*
 * Names the fields of a buff row with their types and defaults, which the getters and setters in
 * the header reach by name.
 */
#include "services/models/equip/EquipBuffData.h"

namespace mj {

const ModelBase::Schema& EquipBuffData::schema() {
  // A function-local static is built once, on the first call, and then shared.
  static const Schema fields = {{"id", "number", 0},
                                {"buffDetail", "string", nullptr},
                                {"settleExpAddPer", "number", 0},
                                {"settleWinGoldAddPer", "number", 0},
                                {"seatDiamondPer", "number", 0},
                                {"drawWinPer", "number", 0},
                                {"addMaxDoubleTimes", "number", 0},
                                {"enableShowWinHint", "boolean", false}};
  return fields;
}

}  // namespace mj
