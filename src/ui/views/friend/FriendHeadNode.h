#pragma once
#include <memory>
#include <string>

#include "ui/views/public/HeadButtonNode.h"
#include "ui/views/public/VipIconNode.h"

namespace mj {

// The round avatar of the friend, applicant and search cells: the picture cut to a circle under
// "public_head_frame.png", with the VIP badge below the centre. It takes no touches; the cell does.
class FriendHeadNode : public HeadButtonNode {
 public:
  static constexpr float kSize = 98;
  static constexpr int kStencilRadius = 46;
  static constexpr float kVipScale = 0.3f;

  static std::shared_ptr<FriendHeadNode> create();
  explicit FriendHeadNode(const pf::Table& params = pf::Table::object());

  // A level above 0 shows the badge with the level's digits and the crown "#" + frame name.
  void setVipInfo(int level, const std::string& icon);
  void setVipIconVisible(bool visible);
  // Offline friends are greyed: the picture and the badge, also a badge filled in afterwards.
  void setGrayIcon(bool gray);
  bool isGrayIcon() const { return gray_; }
  const std::shared_ptr<VipIconNode>& getVipIconNode() const { return vipIcon_; }

 protected:
  pf::Size getSize() const override { return pf::Size(kSize, kSize); }
  pf::NodePtr getMarkSprite() override;
  pf::NodePtr getFrameSprite() override;

 private:
  std::shared_ptr<VipIconNode> vipIcon_;
  bool gray_ = false;
};

using FriendHeadNodePtr = std::shared_ptr<FriendHeadNode>;

}  // namespace mj
