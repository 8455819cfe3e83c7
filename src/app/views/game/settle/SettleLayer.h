#pragma once
#include <memory>

#include "app/models/seat/SeatLocalSettleData.h"
#include "app/uikit/StandInAlertLayer.h"
#include "app/uikit/VKButton.h"

namespace mj {

class SettleLayer;

// What the settlement screen's buttons tell its target (the seat layer).
struct SettleLayerCallback : public virtual ViewTarget {
  virtual void settleLayerDidClickedShare(SettleLayer& screen) { (void)screen; }
  virtual void settleLayerDidClickedContinue(SettleLayer& screen) { (void)screen; }
  virtual void settleLayerDidClickedBack(SettleLayer& screen) { (void)screen; }
};

// The settlement screen of a hand. Until its cards are drawn it is a plain frame that lists its
// parameters, with a continue button; its close button is the back button. Parameters:
// `seatSettleData` (the hand's settlement, kept as an object) and `settleCellName`.
class SettleLayer : public StandInAlertLayer {
 public:
  static constexpr float kButtonWidth = 160, kButtonHeight = 56;

  static std::shared_ptr<SettleLayer> create(const pf::Table& params, SeatLocalSettleDataPtr settleData);
  SettleLayer(const pf::Table& params, SeatLocalSettleDataPtr settleData);

  const SeatLocalSettleDataPtr& getSettleData() const { return settleData_; }
  const VKButtonPtr& getContinueButton() const { return continueButton_; }
  void continueOnClicked();
  void backOnClicked();
  void frameNodeDidClickedClose(NodeBase& frame) override;

 private:
  void addContinueButton();

  SeatLocalSettleDataPtr settleData_;
  VKButtonPtr continueButton_;
};

}  // namespace mj
