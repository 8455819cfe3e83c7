#pragma once
#include <memory>
#include <string>

#include "platform/render/Sprite.h"
#include "services/models/rankarena/RankarenaSeasonAwardData.h"
#include "services/models/rankarena/RankarenaSeasonPlayerData.h"
#include "ui/views/rank/RankSelfNode.h"

namespace mj {

class RankarenaRankSelfNode;

struct RankarenaRankSelfNodeTarget : public virtual ViewTarget {
  virtual void rankarenaRankSelfNodeClickedEnter(RankarenaRankSelfNode& row, VKButton& button) = 0;
};

// The player's own row of the arena season board: the enter button while the season runs, the prize of
// the own tier once it has ended.
class RankarenaRankSelfNode : public RankSelfNode {
 public:
  static std::shared_ptr<RankarenaRankSelfNode> create(const pf::Size& size);
  using RankSelfNode::RankSelfNode;

  void initLayout() override;
  using RankSelfNode::resetData;
  void resetData(int seasonId, const RankarenaSeasonPlayerDataPtr& row, bool ended, const std::string& valueFormat);

  const RankarenaSeasonAwardDataPtr& getAwardData() const { return tier_; }
  const VKButtonPtr& getEnterButton() const { return enter_; }
  const pf::LabelPtr& getPointsLabel() const { return points_; }

 protected:
  pf::NodePtr newValueNode() override;

 private:
  RankarenaSeasonAwardDataPtr tier_;
  VKButtonPtr enter_;
  pf::SpritePtr titleIcon_;
  pf::LabelPtr points_;
};

}  // namespace mj
