/*
 * Declares a card group that is put together in two steps, a constructor and then the virtual
 * initLayout(), so that a variant's overrides of the protected factory methods are the ones used.
 * The group listens to its detail through PlayerSettleDetailNodeCallback and reports to its own
 * target through SettleCellGroupCallback.
 */
#pragma once
#include <functional>
#include <memory>
#include <string>

#include "ui/views/game/settle/PlayerSettleDetailNodeBase.h"
#include "ui/views/game/settle/SettleCell.h"
#include "ui/views/game/settle/SettleCellGameUINode.h"

namespace mj {

class SettleCellGroup;

// What a card group tells its target (the settlement screen).
struct SettleCellGroupCallback : public virtual ViewTarget {
  // Does nothing by default, so a target need not override it.
  virtual void settleCellOnClicked(SettleCellGroup& group, pf::Node* sender) {
    (void)group;
    (void)sender;
  }
};

// One player's place on the settlement screen: the card, the variant's part over it and, once
// opened, the detail beside it. Each rule variant derives its group to pick its card part and
// detail.
class SettleCellGroup : public NodeBase, public PlayerSettleDetailNodeCallback {
 public:
  static constexpr float kDetailGap = 10;
  static constexpr float kDetailRaise = 12;
  static inline const pf::Size kDetailSize{750, 410};

  struct Params {
    SeatLocalSettlePlayerDataPtr data;
    // Passed on to the card as its 1-based place; 1 gives the head its glow.
    int index = 0;
    // A name nobody registered falls back to the base card.
    std::string settleCellName = "SettleCell";
  };

  // Self names the variant to build; it needs a constructor that takes Params.
  template <class Self = SettleCellGroup>
  static std::shared_ptr<Self> create(const Params& params) {
    auto group = std::make_shared<Self>(params);
    group->initLayout(params);
    return group;
  }
  // Loads the card atlases.
  explicit SettleCellGroup(const Params& params);

  const SeatLocalSettlePlayerDataPtr& getData() const { return data_; }
  const SettleCellPtr& getSettleCell() const { return settleCell_; }
  // Null until the first showDetail(), then the same node for later calls.
  const std::shared_ptr<PlayerSettleDetailNodeBase>& getDetailNode() const { return detailNode_; }
  // Null when the card has no game type panel or the factory returned none.
  const std::shared_ptr<SettleCellGameUINode>& getGameUINode() const { return gameUINode_; }

  // Only this version sets the private settleCell_, so an override has to call it before the card
  // is used.
  virtual void initLayout(const Params& params);
  void cellOnClicked(pf::Node* sender);
  void playSettleGoldAnim();
  void settleDetailOnClosed(pf::Node* sender) override;
  void cellOnClicked(PlayerSettleDetailNodeBase& detail, pf::Node* sender) override;
  void showDetail(std::function<void()> done);
  void hideDetail(std::function<void()> done);

 protected:
  // May return null, and the group then goes without a variant part. The other two factories must
  // return an object, since their result is used unchecked.
  virtual std::shared_ptr<SettleCellGameUINode> newGameUINode(const SeatLocalSettlePlayerDataPtr& row,
                                                              const pf::NodePtr& specialPanel,
                                                              const pf::NodePtr& winActionPanel);
  virtual SettleCellPtr newSettleCell(const std::string& className, const SeatLocalSettlePlayerDataPtr& data, int index);
  virtual std::shared_ptr<PlayerSettleDetailNodeBase> newPlayerSettleDetailNode(
      const PlayerSettleDetailNodeBase::Params& params);

 private:
  SeatLocalSettlePlayerDataPtr data_;
  SettleCellPtr settleCell_;
  std::shared_ptr<SettleCellGameUINode> gameUINode_;
  std::shared_ptr<PlayerSettleDetailNodeBase> detailNode_;
};

using SettleCellGroupPtr = std::shared_ptr<SettleCellGroup>;

}  // namespace mj
