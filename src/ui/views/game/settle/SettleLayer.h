#pragma once
#include <memory>
#include <string>
#include <vector>

#include "table/seat/SeatLocalSettleData.h"
#include "ui/uikit/AlertLayerBase.h"
#include "ui/uikit/VKButton.h"
#include "ui/views/game/settle/SettleCellGroup.h"

namespace mj {

class SettleLayer;

// What the settlement screen's buttons tell its target (the seat layer).
struct SettleLayerCallback : public virtual ViewTarget {
  virtual void settleLayerDidClickedShare(SettleLayer& screen) { (void)screen; }
  virtual void settleLayerDidClickedContinue(SettleLayer& screen) { (void)screen; }
  virtual void settleLayerDidClickedBack(SettleLayer& screen) { (void)screen; }
};

// The settlement screen that closes a hand: one card per player flying in from the right, then a
// bar with continue (and share when sharing is on) rising from below. Holding a finger on the dim
// background fades the screen away to show the table; tapping a card opens its detail beside it.
// Parameters: `settleCellName` (the card class, "SettleCell" when absent); the record is passed
// as an object. Once the cards are in, an online round asks its controller for the level-up check.
// Rule variants derive their screen for their own card groups.
class SettleLayer : public AlertLayerBase, public SettleCellGroupCallback {
 public:
  static constexpr float kMargin = 26, kTwoPlayerMargin = 70, kTwoPlayerGap = 150;
  static constexpr float kCardRaise = 30;
  static constexpr float kFlyInterval = 0.25f, kFlyTime = 0.3f, kFlyInTotal = 1.8f;
  static constexpr float kMoveTime = 0.3f;
  static constexpr float kButtonOffset = 206;
  static constexpr float kOpenCardLeft = 50;

  template <class Self = SettleLayer>
  static std::shared_ptr<Self> create(const pf::Table& params, SeatLocalSettleDataPtr settleData) {
    auto screen = LayerBase::create<Self>(params, std::move(settleData));
    screen->initLayout(params);
    return screen;
  }
  SettleLayer(const pf::Table& params, SeatLocalSettleDataPtr settleData);

  const SeatLocalSettleDataPtr& getSettleData() const { return settleData_; }
  void setSettleData(SeatLocalSettleDataPtr data) { settleData_ = std::move(data); }
  const VKButtonPtr& getContinuePlayBtn() const { return continueButton_; }
  const VKButtonPtr& getShareButton() const { return shareButton_; }
  const pf::NodePtr& getBottomNode() const { return bottomNode_; }
  const pf::NodePtr& getFingerNode() const { return fingerNode_; }
  const pf::NodePtr& getGameUINode() const { return gameUINode_; }
  const SettleCellGroupPtr& getClickedCell() const { return clickedCell_; }
  const std::vector<SettleCellGroupPtr>& getCellGroups() const { return groups_; }
  // The resting position of the card of the 1-based player index (x is its right edge).
  pf::Vec2 getCellRestPosition(int index) const { return cellInfo_.at(index - 1); }
  bool getIsFlyIning() const { return flyIning_; }
  bool getIsMoveing() const { return moveing_; }
  bool getIsBottomMoving() const { return bottomMoving_; }
  bool getIsLayerShow() const { return isLayerShow_; }

  virtual void initLayout(const pf::Table& params);
  void showSettleCell();
  void hideSettleLayer();
  void showSettleLayer();
  void showSettleBtn();
  void settleCellOnClicked(SettleCellGroup& group, pf::Node* sender) override;
  void shareOnClicked();
  void continueOnClicked();
  void backOnClicked();
  void close(pf::Node* sender = nullptr) override;
  void blockLayerDidClicked(BlockLayer& layer) override;
  void blockLayerDidLongClicked(BlockLayer& layer) override { (void)layer; }
  void blockLayerTouchEnd(BlockLayer& layer) override;

 protected:
  virtual SettleCellGroupPtr newSettleCellGroup(const SettleCellGroup::Params& params);
  // The variant's extra node, kept and faded with the cards; none by default.
  virtual pf::NodePtr newGameUI(const pf::Table& params) {
    (void)params;
    return nullptr;
  }
  virtual void showGameUI() {}

 private:
  void addCellGroups(const std::string& settleCellName);
  void addBottomBar();
  void addFinger();
  bool canHold() const;
  // Outside single play, the controller's level-up check (SettleLevelUpTarget) when it has one.
  void checkLevelUp();
  // The nodes that fade with a hold: the groups, the bar and the variant's extra.
  std::vector<pf::NodePtr> fadingNodes() const;
  void closeOpenCell(SettleCellGroup& group);
  void openCell(SettleCellGroup& group);

  SeatLocalSettleDataPtr settleData_;
  VKButtonPtr continueButton_;
  VKButtonPtr shareButton_;
  pf::NodePtr bottomNode_;
  pf::NodePtr fingerNode_;
  pf::NodePtr gameUINode_;
  SettleCellGroupPtr clickedCell_;
  std::vector<SettleCellGroupPtr> groups_;
  std::vector<pf::Vec2> cellInfo_;
  float paddingX_ = 0;
  bool flyIning_ = false;
  bool moveing_ = false;
  bool bottomMoving_ = false;
  bool isLayerShow_ = false;
};

}  // namespace mj
