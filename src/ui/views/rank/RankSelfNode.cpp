/*
 * Builds the own row: a stretched background, an inset area over it, and the shared row pieces
 * laid out in that area. Each piece comes from a small factory method, and the texts that depend
 * on the player start empty. initLayout must run once, after a shared_ptr owns the node, since it
 * calls shared_from_this and adds children each time. Taps on the award travel through
 * awardOnClicked to the node's target.
 */
#include "ui/views/rank/RankSelfNode.h"

#include "platform/base/TableReader.h"
#include "platform/render/SpriteFrameCache.h"
#include "services/configs/ImageResConfig.h"
#include "ui/uikit/extensions/CompatDisplay.h"
#include "ui/views/rank/RankArt.h"

namespace mj {

RankSelfNode::RankSelfNode(const pf::Table& params) : NodeBase(params) {
  const pf::Table& size = pf::TableReader::field(params, "size");
  setContentSize(pf::Size(pf::TableReader::fieldOr(size, "width", 662.f), pf::TableReader::fieldOr(size, "height", kHeight)));
  RankArt::load();
}

void RankSelfNode::initLayout() {
  const pf::Size size = getContentSize();
  // The 1 by 1 centre at (10, 10) is the part that stretches, so the corners keep their shape.
  auto frame = CompatDisplay::newScale9Sprite(ImageResConfig::ALERT_FRAME_19_PNG, pf::Vec2(size.width / 2, size.height / 2),
                                              size, pf::Rect(10, 10, 1, 1));
  addChild(frame, 0);
  area_ = pf::Node::create();
  // layOut below gets this same reduced width. The two must stay equal, or the score and the
  // award, which are measured from the right, leave their places in the area.
  area_->setContentSize(pf::Size(size.width - kInset, size.height));
  area_->setPosition(kInsetLeft, 0);
  addChild(area_, 1);
  parts_.rank = newRankLabel();
  // This caption is not one of the shared pieces, so it is placed here, in the column of the place
  // number but on the lower line.
  auto myRank = newMyRankLabel();
  myRank->setPosition(RankRowParts::kRankX, kLowerY);
  area_->addChild(myRank, 2);
  parts_.head = newHeadNode();
  parts_.nickname = newNicknameLabel();
  parts_.sexBackground = CompatDisplay::newSprite(ImageResConfig::PUBLIC_SEX_BG_PNG);
  parts_.sexIcon = newSexIcon();
  parts_.levelPre = newLevelPreLabel();
  parts_.level = newLevelLabel();
  parts_.regionIcon = CompatDisplay::newSprite(ImageResConfig::PROFILE_ICON_DIQU_PNG);
  parts_.region = newLocalLabel();
  parts_.value = newValueNode();
  parts_.award = newAwardNode();
  // The award button is held by this node and holds the listener, so a strong capture would be a
  // cycle that never frees the row.
  std::weak_ptr<RankSelfNode> weak = std::static_pointer_cast<RankSelfNode>(shared_from_this());
  parts_.award->setClickedListener([weak](VKButton& button, bool) {
    if (auto self = weak.lock()) self->awardOnClicked(button);
  });
  // The place label gets the upper line's height, level with the nickname, which leaves the lower
  // line to the caption.
  parts_.layOut(*area_, size.width - kInset, kUpperY, kUpperY, kLowerY, scoreFrameFile());
}

void RankSelfNode::awardOnClicked(VKButton& button) {
  // A target that is unset or does not implement the interface makes the tap do nothing.
  if (auto target = target_.as<RankSelfNodeTarget>()) target->rankRankSelfNodeClickedAward(*this, button);
}

RichLabelPtr RankSelfNode::newRankLabel() { return RichLabel::create({{"fontSize", 24}, {"fontColor", "#783C14"}}); }
pf::LabelPtr RankSelfNode::newMyRankLabel() { return newRowLabel("我的名次", 19); }
RankHeadNodePtr RankSelfNode::newHeadNode() { return RankHeadNode::make(); }
pf::LabelPtr RankSelfNode::newNicknameLabel() { return newRowLabel("", 24); }
pf::SpritePtr RankSelfNode::newSexIcon() {
  // Only a starting frame, since fillPlayer sets the one for the player's sex. The placeholder
  // stands in when the cache does not hold the name.
  return pf::Sprite::createWithSpriteFrame(
      pf::SpriteFrameCache::getInstance().getSpriteFrameOrPlaceholder(ImageResConfig::PUBLIC_SEX_LADY_PNG));
}
pf::LabelPtr RankSelfNode::newLevelPreLabel() { return newRowLabel("等级:", 19); }
pf::LabelPtr RankSelfNode::newLevelLabel() { return newRowLabel("", 19); }
pf::LabelPtr RankSelfNode::newLocalLabel() { return newRowLabel("", 19); }
// An empty node: layOut positions the value piece unchecked, so there has to be one even with
// nothing to draw.
pf::NodePtr RankSelfNode::newValueNode() { return pf::Node::create(); }
RankAwardNodePtr RankSelfNode::newAwardNode() {
  return RankAwardNode::create({{"size", {{"width", RankAwardNode::kSide}, {"height", RankAwardNode::kSide}}}});
}
const char* RankSelfNode::scoreFrameFile() const { return ImageResConfig::ALERT_FRAME_10_2_PNG; }

}  // namespace mj
