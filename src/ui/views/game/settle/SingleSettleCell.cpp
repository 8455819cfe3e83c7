/*
 * Registers a factory for the single-play card and gives a card with a record its count label and,
 * where due, its flag.
 */
#include "ui/views/game/settle/SingleSettleCell.h"

namespace mj {

void SingleSettleCell::registerClass() {
  registerCell(kClassName, [](SeatLocalSettlePlayerDataPtr data, int index) -> SettleCellPtr {
    return create<SingleSettleCell>(std::move(data), index);
  });
}

void SingleSettleCell::newModeUi() {
  if (!getData()) return;
  addGoldLabel();
  if (getData()->getBeClear()) addClearFlag();
}

}  // namespace mj
