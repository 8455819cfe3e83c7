#include "app/views/game/seat/SeatAnimBase.h"

#include "platform/engine/ActionInstant.h"
#include "platform/engine/ActionInterval.h"
#include "platform/ui/ActionTimeline.h"
#include "platform/ui/LayoutReader.h"

namespace mj {

namespace {
constexpr float kTimelineFramesPerSecond = 60;
}

SeatAnimBase::SeatAnimBase(std::string resourceFilename) : resourceFilename_(std::move(resourceFilename)) {}

bool SeatAnimBase::ctor() {
  resourceNode_ = pf::LayoutReader::createNode(resourceFilename_);
  if (!resourceNode_) return false;
  addChild(resourceNode_);
  playTimelineOfFrame(0, false);
  return true;
}

void SeatAnimBase::playTimelineOfFrame(int frame, bool loop) {
  auto timeline = pf::LayoutReader::createTimeline(resourceFilename_);
  if (!timeline) return;
  resourceNode_->stopAllActions();
  resourceNode_->runAction(timeline);
  timeline->gotoFrameAndPlay(frame, loop);
  if (loop) return;
  runAction(pf::Sequence::create({pf::DelayTime::create(timeline->getDuration() / kTimelineFramesPerSecond),
                                  pf::RemoveSelf::create()}));
}

}  // namespace mj
