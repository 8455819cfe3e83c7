#include "devtools/TestOutCardsNode.h"

#include "services/configs/IdConfig.h"
#include "table/seat/SeatOutData.h"
#include "ui/uikit/KitAtlas.h"
#include "ui/uikit/ViewRegistry.h"
#include "ui/views/game/seat/OutCardsNodeBase.h"
#include "ui/views/game/seat/SeatSideViews.h"
#include "devtools/TestTableArt.h"

namespace mj {

std::shared_ptr<TestOutCardsNode> TestOutCardsNode::create(int direction) {
  return TestLayerBase::make<TestOutCardsNode>(direction);
}

TestOutCardsNode::TestOutCardsNode(int direction) : direction_(direction) {}

void TestOutCardsNode::buildContent() {
  KitAtlas::addPlist(kAtlas);
  TestTableArt::addTableBackground(*this, 1);
  if (direction_ != kTopIndex) return addArea(direction_);
  for (int side : {kTopIndex, kRightIndex, kLeftIndex, kBottomIndex}) addArea(side);
}

void TestOutCardsNode::addArea(int direction) {
  auto area = std::static_pointer_cast<OutCardsNodeBase>(ViewRegistry::createView(SeatSideViews::outViewName(direction)));
  OutCardsNodeBase::OutDataArr outs;
  for (int i = 0; i < kDiscards; ++i) outs.push_back(std::make_shared<SeatOutData>(kDiscardTile, 0));
  area->resetData(outs, CardData::createArr(std::vector<int>(kWins, kWinTile)), kBreakpoint, false);
  addChild(area, 2);
  areas_.push_back(area);
}

}  // namespace mj
