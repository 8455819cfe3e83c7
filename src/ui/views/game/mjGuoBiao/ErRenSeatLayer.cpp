/*
 * Extends the common table for two players with the hand-task panel, a seat overlay that has
 * doubling marks, and its own settlement screen. Each seat reload runs the common update first and
 * then passes the round's task and the seats' done states to the panel. The panel is created in
 * initLayout and used without a null check afterwards, so the layout must come before any seat
 * data.
 */
#include "ui/views/game/mjGuoBiao/ErRenSeatLayer.h"

#include "services/configs/DisplayConfig.h"
#include "services/configs/IdConfig.h"
#include "table/seat/SeatData.h"
#include "table/seat/SeatPlayerCardsData.h"
#include "rules/mahjongLogic/MjGameType.h"
#include "ui/views/game/mjGuoBiao/ErRenSettleLayer.h"
#include "ui/views/game/mjGuoBiao/ERSeatManagerPlayerLayer.h"

namespace mj {

std::optional<int> ErRenSeatLayer::getGameType() const { return kGuoBiaoErRenGame; }

void ErRenSeatLayer::initLayout() {
  GameSeatLayerBase::initLayout();
  taskNode_ = newTaskNode(pf::Table::object());
  taskNode_->setVisible(false);
  // The position is derived from the display centre: with a centre of (640, 360) the panel stands
  // at (340, 440).
  taskNode_->setPosition(static_cast<float>(displayTable.cx) + kTaskOffsetX,
                         static_cast<float>(displayTable.cy) + kTaskOffsetY);
  getBottomLayer()->addChild(taskNode_, kTaskNodeZ);
}

void ErRenSeatLayer::resetSeatData(const std::shared_ptr<SeatData>& seatData, bool isDealing) {
  GameSeatLayerBase::resetSeatData(seatData, isDealing);
  resetTaskData(seatData);
}

void ErRenSeatLayer::resetTaskData(const std::shared_ptr<SeatData>& seatData) {
  // Without seat data the panel drops its task, multiple and flags together.
  if (!seatData) return taskNode_->clear();
  taskNode_->resetData(seatData->getTaskData());
  for (const auto& hand : seatData->getPlayerCardsDataArr()) {
    if (!hand || !hand->getDoneTask()) continue;
    // The bottom seat lights the B flag, placed at the panel's lower edge; the other seat lights
    // the A flag at the upper edge.
    if (hand->getDirection() == kBottomIndex) {
      taskNode_->showBDoneFlag();
    } else {
      taskNode_->showADoneFlag();
    }
  }
}

std::shared_ptr<SeatManagerPlayerLayer> ErRenSeatLayer::newManagerPlayerLayer() {
  return SeatManagerPlayerLayer::createFor<ERSeatManagerPlayerLayer>(
      {.playerCount = getPlayerCount(), .isSingle = getIsSingle(), .bottomLayer = getBottomLayer(),
       .middleLayer = getMiddleLayer(), .topLayer = getTopLayer()});
}

std::shared_ptr<AlertLayerBase> ErRenSeatLayer::newSettleLayer(const SeatLocalSettleDataPtr& settleData) {
  return SettleLayer::create<ErRenSettleLayer>(pf::Table{{"settleCellName", getSettleCellName()}}, settleData);
}

std::shared_ptr<ErRenSeatTaskNode> ErRenSeatLayer::newTaskNode(const pf::Table& /*params*/) {
  return ErRenSeatTaskNode::create();
}

}  // namespace mj
