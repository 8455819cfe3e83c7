#pragma once
#include "ui/views/game/seat/OutCardsNodeBase.h"

namespace mj {

// The own discard area: 30 slots in three rows of seven with three overflow columns to the right,
// the far row smaller. Discards spill into the overflow columns of the far rows before the rest of
// the near row when the seat's breakpoint is below 21; won tiles fill from the last slot backwards.
// Made with OutCardsNodeBase::create<BottomOutCardsNode>().
class BottomOutCardsNode : public OutCardsNodeBase {
 public:
  static constexpr int kSlotCount = 30;
  static constexpr int kRowLength = 7;
  static constexpr float kTileStep = 48.5f;
  static constexpr float kRowScale = 0.95f;
  static constexpr float kRowShrink = 0.9638888888888889f;
  static constexpr float kRowHeight = 49;

  BottomOutCardsNode();
  std::shared_ptr<HandNodeBase> getHandNodeCardAnim() override;
  void resetData(const OutDataArr& outs, const CardDataArr& wins, std::optional<int> breakpoint, bool isBeWin) override;

  // Row (1 far .. 3 near) and column (1..10) of a slot.
  static int rowOf(int slot);
  static int columnOf(int slot);
  static float scaleOfRow(int row);

 protected:
  void initConfig() override { makeRecords(kSlotCount); }
  void initState() override;
  void initPosInfo() override;
  void getResetInfoList(int d, int w, std::optional<int> breakpoint) override;
};

}  // namespace mj
