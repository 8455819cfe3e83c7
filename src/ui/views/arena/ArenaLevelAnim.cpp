#include "ui/views/arena/ArenaLevelAnim.h"

#include "services/configs/ColorConfig.h"
#include "ui/uikit/BlockLayer.h"
#include "platform/engine/Director.h"
#include "platform/ui/LayoutReader.h"

namespace mj {

ArenaLevelAnim::ArenaLevelAnim(const std::string& layoutFile) {
  const pf::Size visible = pf::Director::getInstance().getVisibleSize();
  setContentSize(visible);
  // A block layer without a target: its taps do nothing, and nothing below is touched.
  auto block = std::make_shared<BlockLayer>();
  block->color(kAlertBgColor.r, kAlertBgColor.g, kAlertBgColor.b, static_cast<std::uint8_t>(kAlertBgColor.a));
  addChild(block, 0);
  resourceNode_ = pf::LayoutReader::createNode(layoutFile);
  timeline_ = pf::LayoutReader::createTimeline(layoutFile);
  if (!resourceNode_) return;
  resourceNode_->setPosition(visible.width / 2, visible.height / 2);
  addChild(resourceNode_, 1);
  if (!timeline_) return;
  timeline_->setFrameEventCallFunc([this](const std::string& event, int) {
    if (event != kEndEvent || !endCallback_) return;
    const auto keep = shared_from_this();  // the callback usually removes the animation
    endCallback_();
  });
  resourceNode_->runAction(timeline_);
  timeline_->gotoFrameAndPlay(0, timeline_->getDuration(), false);
}

}  // namespace mj
