#include "devtools/TestListLayerBase.h"

#include "platform/engine/Director.h"

namespace mj {

pf::Size TestListLayerBase::rowSize() {
  const pf::Size screen = pf::Director::getInstance().getWinSize();
  return {screen.width - 40, kRowHeight};
}

void TestListLayerBase::buildList() {
  const pf::Size screen = pf::Director::getInstance().getWinSize();
  grid_ = NodeBase::create<GridViewLayer>();
  grid_->setColumn(1);
  grid_->setCellSize(rowSize());
  grid_->setCellPaddingSize(pf::Size(0, kRowGap));
  grid_->setIsFillTopDown(true);
  grid_->setOnceUpdateCellCount(-1);
  grid_->setContentSize(pf::Size(rowSize().width, screen.height - kTopBand));
  grid_->setPosition((screen.width - rowSize().width) / 2, 0);
  addChild(grid_, 2);
}

void TestListLayerBase::reloadList(int count) {
  grid_->setTarget(std::dynamic_pointer_cast<ViewTarget>(shared_from_this()));
  grid_->setCellNumber(count);
  grid_->reloadView(std::nullopt, false);
}

}  // namespace mj
