#pragma once
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "services/models/bag/CardBackgroundData.h"
#include "rules/mahjongLogic/PairData.h"
#include "ui/uikit/NodeBase.h"
#include "services/utils/BusPayload.h"
#include "ui/views/game/seat/PairNode.h"

namespace mj {

// A seat's row of four meld views, refilled from the seat's melds on every reload, and the meld
// effect played behind the meld just laid. A side's subclass places the four melds and names its
// meld class; create<Side>() builds the row after the side's constructor has run.
class PairListNode : public NodeBase {
 public:
  static constexpr int kPairCount = 4;
  static constexpr const char* kShowShangPaiAnim = "show_shangpai_anim";
  using PairNodeClass = std::function<PairNodePtr()>;

  template <class Self, class... Args>
  static std::shared_ptr<Self> create(Args&&... args) {
    auto row = std::make_shared<Self>(std::forward<Args>(args)...);
    row->build();
    return row;
  }
  // No meld class: the plain PairNode (and a log line).
  explicit PairListNode(PairNodeClass pairNodeClass = nullptr);

  int getDirection() const { return direction_; }
  void setDirection(int direction) { direction_ = direction; }
  const std::vector<PairNodePtr>& getPairNodeArr() const { return pairNodeArr_; }
  float getAnimRotation() const { return animRotation_; }
  void setAnimRotation(float degrees) { animRotation_ = degrees; }
  const std::array<PairNode::SlotRecord, kPairCount>& getInfoList() const { return infoList_; }

  // Melds past the fourth are not shown.
  void setPairCardDataArr(const PairDataArr& pairs);
  void setCardBackground(const std::optional<CardBackgroundData>& record);
  void clear() { setPairCardDataArr({}); }
  void handleShowShangPaiAnim(const BusPayload& event);
  void onEnterTransitionFinish() override;
  void onExitTransitionStart() override;

 protected:
  void initConfig();
  virtual void initPosInfo() {}
  virtual void initScaleInfo() {}
  virtual void initZorderInfo() {}
  void initLayout();
  // A variant names its own meld class before the row is built.
  void setPairNodeClass(PairNodeClass pairNodeClass) { pairNodeClass_ = std::move(pairNodeClass); }

  std::array<PairNode::SlotRecord, kPairCount> infoList_{};

 private:
  void build();
  void playShangPaiAnim(int card);

  int direction_ = 0;
  float animRotation_ = 0;
  PairNodeClass pairNodeClass_;
  std::vector<PairNodePtr> pairNodeArr_;
};

}  // namespace mj
