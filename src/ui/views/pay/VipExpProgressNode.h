#pragma once
#include <memory>
#include <optional>

#include "platform/engine/Timer.h"
#include "platform/render/Scale9Sprite.h"
#include "platform/ui/ParticleSystem.h"
#include "services/models/goods/GoodsData.h"
#include "ui/uikit/NodeBase.h"
#include "ui/uikit/NumberLabelNode.h"

namespace mj {

// The VIP points bar of the pay dialogs: a track, a fill whose width is the share of the level's
// points reached, the caption "进度" and points/threshold in sprite digits. Before a payment
// (pay state 0) it shows the player's present points and never moves; after one (pay state 1) it
// starts at the points before the purchase, and the gain animation flies a meteor along it, then
// grows or shrinks the fill to the points after, and asks its parent to glow.
//
// A threshold of 0 (a level table without points) draws a full bar.
class VipExpProgressNode : public NodeBase {
 public:
  static constexpr float kDefaultWidth = 300;
  static constexpr float kHeight = 36;
  // Any fill between 0 and this is drawn this wide, so a small share stays visible.
  static constexpr float kMinFill = 35;
  static constexpr float kFillTick = 0.05f;
  static constexpr const char* kMeteorParticle = "particle/vip_point_meteor.plist";
  static constexpr const char* kLightParticle = "particle/vip_point_light.plist";

  // Params: `width` (300 when absent), `payState` (0 when absent).
  explicit VipExpProgressNode(const pf::Table& params = pf::Table::object());

  // The gain animation; the amounts come from the VIP manager, the goods are not read.
  void setGoodsAddExp(const std::shared_ptr<const GoodsData>& goods);
  // Animate 0 draws the bar at once; above 0 flies the meteor, then runs the fill animation.
  // The level is not read.
  void resetExp(long long points, std::optional<int> level, long long threshold, int animate);
  // resetExp with the VIP manager's old points, level and threshold; the amount is not read.
  void updateVipExpLayer(long long amount, int animate);
  // The fill animation toward the new points.
  void updateProgressEffec(long long points, long long threshold);
  void setExpLabelNomber(long long points, long long threshold);

  float getBarWidth() const { return width_; }
  int getPayState() const { return payState_; }
  const pf::Scale9SpritePtr& getTrack() const { return track_; }
  const pf::Scale9SpritePtr& getFill() const { return fill_; }
  const std::shared_ptr<NumberLabelNode>& getExpLabel() const { return expLabel_; }
  // The moving light of the fill animation, while there is one.
  const pf::ParticleSystemPtr& getLight() const { return light_; }
  const pf::ParticleSystemPtr& getMeteor() const { return meteor_; }

  // The fill width for points of a threshold: the share of the bar, at least 35 when above 0.
  static float fillWidthOf(long long points, long long threshold, float barWidth);

 private:
  void buildBar();
  void flyMeteor(float fillWidth);
  void endFill(float width);
  void placeLight(float x);

  float width_ = kDefaultWidth;
  int payState_ = 0;
  pf::Scale9SpritePtr track_;
  pf::Scale9SpritePtr fill_;
  std::shared_ptr<NumberLabelNode> expLabel_;
  pf::ParticleSystemPtr meteor_;
  pf::ParticleSystemPtr light_;
  pf::Timer fillTimer_;
};

}  // namespace mj
