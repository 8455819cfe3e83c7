/*
 * Plays named timelines of one layout on a single node. Each play replaces the last, and the
 * opening hands over to its looped end state through a frame event.
 */
#include "ui/views/package/FudaiAnim.h"

#include "platform/engine/ActionInstant.h"
#include "platform/ui/LayoutReader.h"

namespace mj {

FudaiAnim::FudaiAnim() {
  resourceNode_ = pf::LayoutReader::createNode(kLayoutFile);
  if (!resourceNode_) resourceNode_ = pf::Node::create();
  addChild(resourceNode_);
  playCloseAnim();
}

void FudaiAnim::playCloseAnim() { play("close", true); }

void FudaiAnim::playOpenAnim() { play("open", false); }

void FudaiAnim::play(const std::string& name, bool loop) {
  resourceNode_->stopAllActions();
  auto timeline = pf::LayoutReader::createTimeline(kLayoutFile);
  if (!timeline || !timeline->IsAnimationInfoExists(name)) return;
  playing_ = name;
  const int run = ++runs_;
  timeline->setFrameEventCallFunc([this, run](const std::string& event, int) {
    // The running timeline calls this: it is replaced only after its step.
    if (event != kOpenFinishEvent) return;
    runAction(pf::CallFunc::create([this, run] {
      // If another play began between the event and this deferred action, runs_ has moved past the
      // captured number and the switch is dropped.
      if (run == runs_) play("opened", true);
    }));
  });
  resourceNode_->runAction(timeline);
  timeline->play(name, loop);
}

}  // namespace mj
