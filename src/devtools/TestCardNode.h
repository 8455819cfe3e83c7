#pragma once
#include <memory>
#include <vector>

#include "ui/views/game/seat/CardNode.h"
#include "devtools/TestLayerBase.h"

namespace mj {

// One tile view in each of the 28 display states of the four table sides, each of its own random
// tile, with the grey-number, ready-hand and win marks where the table shows them: the top row
// (grey numbers), the bottom row above it, the left group near the left edge and its mirror at the
// right edge. The seven discard columns of a row are stacked so that the middle one lies on top.
class TestCardNode : public TestLayerBase {
 public:
  static constexpr float kColumnStep = 50;
  static constexpr float kSideStepDown = 35;
  static constexpr float kSideStepAside = 5;

  static std::shared_ptr<TestCardNode> create();
  TestCardNode();

  const std::vector<CardNodePtr>& getCards() const { return cards_; }

 protected:
  void buildContent() override;

 private:
  CardNodePtr addCard(int state, const pf::Vec2& at, int z = 1);
  void buildRow(int firstHandState, int firstColumnState, float y, bool topSide);
  void buildSide(int firstHandState, int discardState, bool leftSide);

  std::vector<CardNodePtr> cards_;
};

}  // namespace mj
