#pragma once
#include <memory>
#include <vector>

#include "ui/views/game/seat/OutCardsNodeBase.h"
#include "devtools/TestLayerBase.h"

namespace mj {

// One table side's discard area (the top side's window: all four) on the table background, reset
// with fixed data: 13 discards of the 3 of bamboo, 14 won tiles of the 2 of characters and the
// row break after 12. Each area places itself where the table shows it.
class TestOutCardsNode : public TestLayerBase {
 public:
  static constexpr const char* kAtlas = "res/texture/table_public.plist";
  static constexpr int kDiscards = 13;
  static constexpr int kDiscardTile = 12;
  static constexpr int kWins = 14;
  static constexpr int kWinTile = 2;
  static constexpr int kBreakpoint = 12;

  static std::shared_ptr<TestOutCardsNode> create(int direction);
  explicit TestOutCardsNode(int direction);

  int getDirection() const { return direction_; }
  // In the order made: the side's own area, or top, right, left and bottom for the top window.
  const std::vector<std::shared_ptr<OutCardsNodeBase>>& getAreas() const { return areas_; }

 protected:
  void buildContent() override;

 private:
  void addArea(int direction);

  int direction_;
  std::vector<std::shared_ptr<OutCardsNodeBase>> areas_;
};

}  // namespace mj
