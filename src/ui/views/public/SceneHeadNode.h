#pragma once
#include <memory>
#include <string>

#include "ui/views/public/HeadButtonNode.h"
#include "ui/views/public/VipIconNode.h"

namespace mj {

// The round head of the top bar: the picture cut to a circle, a frame and the VIP badge under it.
class SceneHeadNode : public HeadButtonNode {
 public:
  static constexpr float kSize = 95;
  static constexpr int kStencilRadius = 47;

  explicit SceneHeadNode(const pf::Table& params = pf::Table::object()) : HeadButtonNode(params) {}

  // A level above 0 shows the badge with the level's digits and the crown "#" + frame name.
  void setVipInfo(int vipLevel, const std::string& crownFrame);
  void setVipIconVisible(bool visible);
  const std::shared_ptr<VipIconNode>& getVipIconNode() const { return vipIcon_; }

  // The badge's level markup.
  static std::string vipLevelMarkup(int vipLevel);

 protected:
  pf::Size getSize() const override { return pf::Size(kSize, kSize); }
  pf::NodePtr getMarkSprite() override;
  pf::NodePtr getFrameSprite() override;

 private:
  std::shared_ptr<VipIconNode> vipIcon_;
};

}  // namespace mj
