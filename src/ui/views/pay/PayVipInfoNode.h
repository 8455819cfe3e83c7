#pragma once
#include <memory>

#include "platform/engine/Timer.h"
#include "platform/render/Sprite.h"
#include "services/models/goods/GoodsData.h"
#include "ui/uikit/NodeBase.h"
#include "ui/uikit/RichLabel.h"
#include "ui/views/pay/VipExpProgressNode.h"

namespace mj {

class VipIconNode;

// The VIP part of the pay dialogs: the player's VIP badge on its plate, the line announcing the
// VIP points the purchase gives (ten a yuan), and the points bar. In pay state 1 the dialog starts
// the gain animation; when the bar's fill has moved the badge glows, and a pending level rise flips
// the badge to the new level (once: the VIP manager's flag is cleared by the glow that shows it).
class PayVipInfoNode : public NodeBase {
 public:
  static constexpr float kWidth = 460;
  static constexpr float kHeight = 100;
  static constexpr float kBarWidth = kWidth - 90;
  static constexpr const char* kBadgeAtlas = "texture/pay.plist";
  static constexpr const char* kDigitAtlas = "texture/vip_num.plist";
  static constexpr const char* kGlowAtlas = "res/anims/vip_glow.plist";

  PayVipInfoNode(std::shared_ptr<const GoodsData> goods, int payState);

  // The gain animation of the bar.
  void playAddExpAnim();
  // Rebuilds the badge for the old level (level 1 in grey for none); with levelUp also flips it
  // over to the current level.
  void updateVipIcon(bool levelUp);
  // The glow on the badge, called by the bar when its fill has stopped.
  void playActionParent();

  const pf::NodePtr& getIconNode() const { return iconNode_; }
  const std::shared_ptr<VipExpProgressNode>& getVipExpProgressNode() const { return progress_; }
  const std::shared_ptr<const GoodsData>& getGoodsData() const { return goods_; }
  const RichLabelPtr& getPointsLine() const { return pointsLine_; }
  // The badge in front, its plate, and the glow while it plays.
  const std::shared_ptr<VipIconNode>& getVipIcon() const { return vipIcon_; }
  const pf::SpritePtr& getFloor() const { return floor_; }
  const pf::SpritePtr& getGlow() const { return glow_; }

  // The VIP points a purchase of that many yuan gives.
  static long long pointsForPrice(double yuan);

 private:
  std::shared_ptr<VipIconNode> makeBadge(int level, const std::string& icon, bool grey);
  void flipBadge();
  void glowTick(int endCount, bool squash, int firstFrame, int lastFrame);
  void stopGlow();

  std::shared_ptr<const GoodsData> goods_;
  int payState_ = 0;
  pf::NodePtr iconNode_;
  std::shared_ptr<VipIconNode> vipIcon_;
  pf::SpritePtr floor_;
  RichLabelPtr pointsLine_;
  std::shared_ptr<VipExpProgressNode> progress_;
  pf::SpritePtr glow_;
  pf::Timer glowTimer_;
  int glowCount_ = 0;
};

}  // namespace mj
