/*
 * Loads the chest's layout, with an empty node standing in when that fails, and loops its timeline
 * until stopAnim stops and hides it.
 */
#include "ui/views/package/HongFuBaoXiangCloseAnim.h"

#include "platform/ui/LayoutReader.h"

namespace mj {

HongFuBaoXiangCloseAnim::HongFuBaoXiangCloseAnim() {
  resourceNode_ = pf::LayoutReader::createNode(kLayoutFile);
  if (!resourceNode_) resourceNode_ = pf::Node::create();
  addChild(resourceNode_);
  playAnim();
}

void HongFuBaoXiangCloseAnim::playAnim() {
  // Ends an earlier run first, so that repeated calls do not stack timelines.
  resourceNode_->stopAllActions();
  setVisible(true);
  auto timeline = pf::LayoutReader::createTimeline(kLayoutFile);
  if (!timeline) return;
  resourceNode_->runAction(timeline);
  timeline->gotoFrameAndPlay(0, true);
  playing_ = true;
}

void HongFuBaoXiangCloseAnim::stopAnim() {
  resourceNode_->stopAllActions();
  setVisible(false);
  playing_ = false;
}

}  // namespace mj
