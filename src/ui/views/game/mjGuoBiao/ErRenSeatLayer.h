#pragma once
#include "ui/views/game/mjGuoBiao/ErRenSeatTaskNode.h"
#include "ui/views/game/table/GameSeatLayerBase.h"

namespace mj {

// The seat layer of the two-player national-standard table: the common table with the hand-task
// panel, the doubling marks by the heads and its own settlement screen.
class ErRenSeatLayer : public GameSeatLayerBase {
 public:
  static constexpr int kTaskNodeZ = 2;
  // From the table's centre to the panel's.
  static constexpr float kTaskOffsetX = -300;
  static constexpr float kTaskOffsetY = 80;

  using GameSeatLayerBase::GameSeatLayerBase;
  std::optional<int> getGameType() const override;
  // The common layout, then the task panel, hidden; called once by createFor.
  void initLayout() override;

  // The panel shows the round's task and a flag for each seat that has met it.
  void resetTaskData(const std::shared_ptr<SeatData>& seatData);
  const std::shared_ptr<ErRenSeatTaskNode>& getTaskNode() const { return taskNode_; }

 protected:
  void resetSeatData(const std::shared_ptr<SeatData>& seatData, bool isDealing) override;
  std::shared_ptr<SeatManagerPlayerLayer> newManagerPlayerLayer() override;
  std::shared_ptr<AlertLayerBase> newSettleLayer(const SeatLocalSettleDataPtr& settleData) override;
  virtual std::shared_ptr<ErRenSeatTaskNode> newTaskNode(const pf::Table& params);

 private:
  std::shared_ptr<ErRenSeatTaskNode> taskNode_;
};

}  // namespace mj
