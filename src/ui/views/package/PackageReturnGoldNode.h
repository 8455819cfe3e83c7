#pragma once
#include <memory>
#include <vector>

#include "ui/uikit/GridViewLayer.h"
#include "ui/uikit/ItemNode.h"
#include "ui/uikit/NodeBase.h"
#include "ui/uikit/VKButton.h"

namespace mj {

// What the returning player's pages ask of their host: an item icon was tapped.
class PackageReturnPageTarget : public virtual ViewTarget {
 public:
  virtual void onCellClickItem(VKButton& button, ItemNode& itemNode) = 0;
};

// The returning player's login-gold page: a banner, one cell per event day with the day's gold
// (greyed and stamped once claimed, glowing while claimable) and the claim button for today.
class PackageReturnGoldNode : public NodeBase, public GridViewDelegate {
 public:
  static constexpr float kWidth = 600, kHeight = 440;

  // {huiGuiInfo}: the returning-player record.
  explicit PackageReturnGoldNode(const pf::Table& params);
  static std::shared_ptr<PackageReturnGoldNode> create(const pf::Table& params);

  void updateAwardInfo(const pf::Table& data);
  void didShow() {}
  const VKButtonPtr& getClaimButton() const { return claimButton_; }
  const std::vector<pf::NodePtr>& getDayCells() const { return cells_; }
  pf::NodePtr gridCellAtIndex(GridViewLayer& grid, int index) override;

 private:
  void build();
  void claimOnClicked(VKButton& button);
  void markClaimed(const pf::NodePtr& cell);

  int today_ = 0;
  pf::Table days_;
  pf::Table sign_;
  GridViewLayerPtr grid_;
  std::vector<pf::NodePtr> cells_;
  VKButtonPtr claimButton_;
};

}  // namespace mj
