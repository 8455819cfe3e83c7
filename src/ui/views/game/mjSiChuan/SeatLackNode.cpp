/*
 * Shows a seat's void-suit mark and plays a short flash when it first appears. setLack compares
 * the new suit with lack_ to choose between doing nothing, hiding, animating and merely swapping
 * the image. isAnimate_ tells it that a running fade-in still controls the opacity.
 */
#include "ui/views/game/mjSiChuan/SeatLackNode.h"

#include "ui/uikit/KitAtlas.h"
#include "ui/views/game/table/SeatLackArt.h"
#include "platform/engine/ActionInstant.h"
#include "platform/engine/ActionInterval.h"

namespace mj {
namespace {

constexpr const char* kAtlas = "res/texture/table_action.plist";
constexpr float kFadeIn = 0.01f;
constexpr float kBeforeFlash = 0.05f;
constexpr float kFlashShown = 0.1f;
constexpr float kFlashFade = 0.01f;

}  // namespace

std::shared_ptr<SeatLackNode> SeatLackNode::create() { return NodeBase::create<SeatLackNode>(); }

SeatLackNode::SeatLackNode() {
  KitAtlas::addPlist(kAtlas);
  setContentSize(pf::Size(kSide, kSide));
  lackFlag_ = pf::Sprite::create();
  lackFlag_->setPosition(kSide / 2, kSide / 2);
  lackFlag_->setOpacity(0);
  // Above the flash images, which use z 2 and 3, so the glow stays behind the mark.
  addChild(lackFlag_, 4);
}

void SeatLackNode::setLack(std::optional<int> suit) {
  if (suit == lack_) return;
  // True only for a change from no suit to a suit; going from one suit to another swaps the image
  // without a flash.
  const bool firstAppearance = suit && !lack_;
  lack_ = suit;
  const auto image = SeatLackArt::smallMark(suit);
  if (!image) return clear();
  // The sprite is made only to obtain the frame for the image name; the mark itself stays the same
  // node, so a running action goes on.
  auto replacement = pf::Sprite::create(*image);
  lackFlag_->setSpriteFrame(replacement->getSpriteFrame());
  if (firstAppearance) {
    isAnimate_ = true;
    lackFlag_->stopAllActions();
    lackFlag_->setOpacity(0);
    lackFlag_->runAction(pf::Sequence::create({pf::FadeIn::create(kFadeIn), pf::DelayTime::create(kBeforeFlash),
                                               pf::CallFunc::create([this] {
                                                 playBaoGuangAction();
                                                 isAnimate_ = false;
                                               })}));
  } else if (!isAnimate_) {
    lackFlag_->setOpacity(255);
  }
}

void SeatLackNode::clear() {
  lackFlag_->stopAllActions();
  // Reset by hand, because a stopped sequence never reaches the callback that would do it.
  isAnimate_ = false;
  lackFlag_->setOpacity(0);
}

// Adds two glow images that remove themselves after about 0.11 s, so nothing has to keep track of
// them.
void SeatLackNode::playBaoGuangAction() {
  const std::pair<const char*, int> flashes[] = {{"#table_action_btn_dingque_grow_1.png", 3},
                                                 {"#table_action_btn_dingque_grow_2.png", 2}};
  for (const auto& [image, z] : flashes) {
    auto sprite = pf::Sprite::create(image);
    sprite->setPosition(kSide / 2, kSide / 2);
    addChild(sprite, z);
    sprite->runAction(pf::Sequence::create(
        {pf::DelayTime::create(kFlashShown), pf::FadeOut::create(kFlashFade), pf::RemoveSelf::create()}));
  }
}

}  // namespace mj
