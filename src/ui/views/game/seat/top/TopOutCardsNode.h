#pragma once
#include "ui/views/game/seat/OutCardsNodeBase.h"

namespace mj {

// The top discard area: the own area seen from across the table, 30 slots in three rows of seven
// from the viewer's right and a block of three by three to their left, the nearest row largest.
// Made with OutCardsNodeBase::create<TopOutCardsNode>().
class TopOutCardsNode : public OutCardsNodeBase {
 public:
  static constexpr int kSlotCount = 30;
  static constexpr float kRowScale = 0.7f;

  TopOutCardsNode();
  std::shared_ptr<HandNodeBase> getHandNodeCardAnim() override;
  void resetData(const OutDataArr& outs, const CardDataArr& wins, std::optional<int> breakpoint, bool isBeWin) override;

 protected:
  void initConfig() override { makeRecords(kSlotCount); }
  void initState() override;
  void initPosInfo() override;
  void getResetInfoList(int d, int w, std::optional<int> breakpoint) override { assignAlongBreakpoint(d, w, breakpoint); }
};

}  // namespace mj
