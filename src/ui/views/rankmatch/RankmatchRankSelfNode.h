#pragma once
#include <memory>

#include "services/models/rankmatch/RankmatchRankConfigData.h"
#include "services/models/rankmatch/RankmatchRankData.h"
#include "ui/views/rank/RankSelfNode.h"

namespace mj {

class RankmatchRankSelfNode;

// What the ranked-match own row tells the content view.
struct RankmatchRankSelfNodeTarget : public virtual ViewTarget {
  virtual void rankmatchRankSelfNodeClickedAward(RankmatchRankSelfNode& row, VKButton& button) = 0;
  virtual void rankmatchRankSelfNodeClickedSignup(RankmatchRankSelfNode& row, VKButton& button) = 0;
  virtual void rankmatchRankSelfNodeClickedEnter(RankmatchRankSelfNode& row, VKButton& button) = 0;
};

// The player's own row of a ranked-match round: sign-up or enter while the round runs, the prize of
// the own tier once it has ended and on the total board.
class RankmatchRankSelfNode : public RankSelfNode {
 public:
  // {size}.
  static std::shared_ptr<RankmatchRankSelfNode> create(const pf::Size& size);
  using RankSelfNode::RankSelfNode;

  void initLayout() override;
  using RankSelfNode::resetData;
  void resetData(const RankmatchRankDataPtr& row, const RankmatchRankConfigDataPtr& tier, bool signedUp, bool showAward);
  void awardOnClicked(VKButton& button) override;

  const RankmatchRankDataPtr& getRowData() const { return row_; }
  const RankmatchRankConfigDataPtr& getRankConfigData() const { return tier_; }
  const VKButtonPtr& getSignupButton() const { return signup_; }
  const VKButtonPtr& getEnterButton() const { return enter_; }
  const pf::LabelPtr& getScoreLabel() const { return score_; }

 protected:
  pf::NodePtr newValueNode() override;

 private:
  RankmatchRankDataPtr row_;
  RankmatchRankConfigDataPtr tier_;
  VKButtonPtr signup_;
  VKButtonPtr enter_;
  pf::LabelPtr score_;
};

}  // namespace mj
