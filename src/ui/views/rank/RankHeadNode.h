#pragma once
#include <memory>
#include <string>

#include "ui/views/public/HeadButtonNode.h"
#include "ui/views/public/VipIconNode.h"

namespace mj {

class RankHeadNode;
using RankHeadNodePtr = std::shared_ptr<RankHeadNode>;

// The round head of a leaderboard row: the picture cut to a circle, the frame and the VIP badge under
// it. It takes no touches, so a touch on it is the row's.
class RankHeadNode : public HeadButtonNode {
 public:
  static constexpr float kSize = 86;
  static constexpr int kRadius = 42;

  static RankHeadNodePtr make();
  explicit RankHeadNode(const pf::Table& params = pf::Table::object()) : HeadButtonNode(params) {}

  // A level above 0 shows the badge with the level's digits and the crown "#" + icon.
  void setVipInfo(int level, const std::string& icon);
  void setVipIconVisible(bool visible);
  void setGrayIcon(bool gray);
  const std::shared_ptr<VipIconNode>& getVipIconNode() const { return vipIcon_; }

 protected:
  pf::Size getSize() const override { return pf::Size(kSize, kSize); }
  pf::NodePtr getMarkSprite() override;
  pf::NodePtr getFrameSprite() override;

 private:
  std::shared_ptr<VipIconNode> vipIcon_;
};

// The ranked-match rows show the same head.
using RankmatchHeadNode = RankHeadNode;

}  // namespace mj
