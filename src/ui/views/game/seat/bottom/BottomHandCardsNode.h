#pragma once
#include <memory>
#include <optional>

#include "table/seat/SeatPlayerCardsData.h"
#include "ui/views/game/seat/HandCardsNodeBase.h"
#include "platform/engine/EventListener.h"

namespace mj {

class BottomHandCardsNode;

// What the own hand row tells its target.
struct BottomHandCardsNodeCallback : public virtual ViewTarget {
  virtual void handCardsNodeDidSelectedCard(BottomHandCardsNode& row, const CardNodePtr& view) { (void)row, (void)view; }
  virtual void handCardsNodeDidClickedCard(BottomHandCardsNode& row, const CardNodePtr& view) { (void)row, (void)view; }
  virtual void handCardsNodeDidSelectedDiscard(BottomHandCardsNode& row, const CardNodePtr& view) { (void)row, (void)view; }
  virtual void handCardsNodeDidClickedTing(BottomHandCardsNode& row) { (void)row; }
};

// The own hand row, the only one that takes touches: the tile under the finger lifts, a second tap
// (or a single one, by the clickDiscard setting) hands a discard to the target under a 1 s guard,
// ready marks and masks guide the choice of a ready discard, the row locks after a ready
// declaration, and a discard closes its gap at once without waiting for the model.
// Made with HandCardsNodeBase::create<BottomHandCardsNode>().
class BottomHandCardsNode : public HandCardsNodeBase {
 public:
  static constexpr float kLift = 25;
  static constexpr float kDiscardGuard = 1.0f;
  static constexpr float kCloseGapDelay = 0.2f;
  static constexpr float kTouchLineY = 50;

  struct OwnResetParams : ResetParams {
    SeatPlayerCardsData::TingDict tingDict{};
  };

  BottomHandCardsNode();
  ~BottomHandCardsNode() override;

  void setSelfInSeat(bool flag) override;
  void setIsPause(bool flag) override;
  void resetData(const ResetParams& params) override;
  virtual void resetData(const OwnResetParams& params);
  void setHandCardDataArr(const CardDataArr& tiles) override;
  void setTingState(const SeatPlayerCardsData::TingDict& tingDict);
  void showTingTips();
  void hideTingTips();
  const CardNodePtr& getSelectedCardNode() const { return selected_; }
  void setSelectedCardNode(const CardNodePtr& view);
  const CardNodePtr& getOldClickedCardNode() const { return oldClicked_; }
  void setOldClickedCardNode(const CardNodePtr& view) { oldClicked_ = view; }
  const CardNodePtr& getLastLackCardNode() const { return lastLack_; }
  void setLastLackCardNode(const CardNodePtr& view) { lastLack_ = view; }
  bool getEnableTouch() const { return enableTouch_; }
  void setEnableTouch(bool flag);
  bool getTingGroupMode() const { return tingGroupMode_; }
  void setTingGroupMode(bool flag) { tingGroupMode_ = flag; }
  bool getIsShowTingTips() const { return isShowTingTips_; }
  void discardWithCardNode(const CardNodePtr& view);
  void tingWithCardNode(const CardNodePtr& view) { discardWithCardNode(view); }
  CardNodePtr getAutoDiscardCardNode(const CardDataPtr& tile) const;
  bool compareCardData(const CardDataPtr& a, const CardDataPtr& b) const;
  CardNodePtr getEnableTouchCardNodeWithWorldPoint(const pf::Vec2& point) const;
  bool onTouchBegan(const pf::Vec2& point);
  void onTouchMove(const pf::Vec2& point);
  void onTouchEnded(const pf::Vec2& point);
  void cardOnClicked(const CardNodePtr& view);
  bool didSelectedDiscard(const CardNodePtr& view);
  void tingOnClicked();
  static bool isSingleClickMode();
  void setWhiteState();
  void setFallState() override;
  void playDealAction(const CardDataArr& tiles, int order = 0) override;
  void clear() override;

 protected:
  void initPosInfo() override;
  void initScaleInfo() override;
  void initZorderInfo() override;
  // Whether a drag stops at a masked tile (the lift leaves the row there) or carries on over it.
  virtual bool maskBlocksDrag() const { return true; }

 private:
  void setDrawStates(bool seatedAndRunning);
  // The tile under a world point, with its y moved onto the touch line; none outside the row.
  CardNodePtr lookupAt(const pf::Vec2& point, bool maskBlocks = true);
  float getTouchY();
  void closeGap();

  CardNodePtr selected_, oldClicked_, lastLack_;
  bool enableTouch_ = false;
  bool tingGroupMode_ = false;
  bool isShowTingTips_ = false;
  bool discardDelay_ = false;
  std::optional<float> touchY_;
  pf::TouchListenerPtr listener_;
};

}  // namespace mj
