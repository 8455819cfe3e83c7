#pragma once
#include "ui/views/game/seat/OutCardsNodeBase.h"

namespace mj {

// A side neighbour's discard area: 28 slots in four columns of seven beside the side's hand, the
// columns leaning toward the table as they rise. Each side lays the places out as its own mirror.
class SideOutCardsNode : public OutCardsNodeBase {
 protected:
  // Every slot of the area shows its tiles in `fallState`.
  SideOutCardsNode(int direction, int fallState);
  void initState() override;

  // Seven places a column, each kPlaceRatio the size of the one below it.
  static constexpr int kColumnLength = 7;
  static constexpr float kPlaceRatio = 36.0f / 37;
  static constexpr float kPlaceHeight = 30;
  // Drawing depth of each column, the one nearest the hand first.
  static constexpr int kColumnDepth[] = {40, 30, 20, 10};
  static constexpr float kColumnPitch = 54;
  static constexpr float kNearColumn = 140;
  static constexpr float kAreaY = 268;

 private:
  int fallState_;
};

}  // namespace mj
